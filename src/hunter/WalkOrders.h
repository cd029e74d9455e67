// The hunting screen's mouse: in the field a left click walks the hunter to
// a tile, another button turns him in place, and the pointer shows where he
// can go; in the shooting scene the mouse aims and fires.
#pragma once

struct GameState;

void picPlay_MouseDown(GameState& game, int button, int shift, float x, float y);
void picPlay_MouseMove(GameState& game, int button, int shift, float x, float y);

// Plans a walk from the hunter's tile to (x, y) the way a click does, without
// the walking sound; false when the tile cannot be ordered.
bool OrderWalk(GameState& game, int x, int y);
