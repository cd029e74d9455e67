// The hunt loop's frames: the idle frame with the flush it runs when one is
// due, and the walk.
#pragma once

struct GameState;

// One frame while the hunter stands: the ground, the dog's turn, the rest of
// the field and, when a flush is due, the shooting scene and the game bag.
void DrawFieldMap(GameState& game);

// Walks the route marked in PathMark until the hunter stands on his goal,
// handling events between steps, then plays the stop sound and ends the walk.
// Stops before the next step when the hunt has been left.
void MovePlayer(GameState& game);
