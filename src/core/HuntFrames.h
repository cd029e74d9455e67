// The hunt loop's idle frame, and the flush it runs when one is due.
#pragma once

struct GameState;

// One frame while the hunter stands: the ground, the dog's turn, the rest of
// the field and, when a flush is due, the shooting scene and the game bag.
void DrawFieldMap(GameState& game);
