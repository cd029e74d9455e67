// The game bag: the birds shot in this hunt.
#pragma once

struct GameState;

// Shows the game bag until the phase leaves the game-bag phase.
void DrawGameBag(GameState& game);

// Shows the game bag for three seconds after a shooting scene.
void DrawGameBagForFive(GameState& game);
