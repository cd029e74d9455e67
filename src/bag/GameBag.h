// The game bag: the birds shot in this hunt.
#pragma once

struct GameState;

// Shows the game bag for three seconds after a shooting scene.
void DrawGameBagForFive(GameState& game);
