// The hunter's orders from the hunting screen: a left click walks him to a
// tile, another button turns him in place, and the pointer shows where he can
// go.
#pragma once

struct GameState;

void picPlay_MouseDown(GameState& game, int button, int shift, float x, float y);
void picPlay_MouseMove(GameState& game, int button, int shift, float x, float y);

// Plans a walk from the hunter's tile to (x, y) the way a click does, without
// the walking sound; false when the tile cannot be ordered.
bool OrderWalk(GameState& game, int x, int y);
