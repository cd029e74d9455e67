// Walk orders from the hunting screen: in the field a left click walks the
// hunter to a tile, another button turns him in place, and the pointer shows
// where he can go; on the map a left click walks him to the tile it shows.
#pragma once

#include "platform/Platform.h"

struct GameState;

// A press at (x, y) of the field view.
void FieldViewPress(GameState& game, int button, float x, float y);
// A press at (x, y) of the map view; true when it ordered a walk.
bool MapViewPress(GameState& game, int button, float x, float y);
// The pointer over (x, y) of the field view: boot prints over open ground,
// no entry over blocked ground, `current` off the map, the arrow off the
// field.
Pointer FieldPointer(const GameState& game, float x, float y, Pointer current);

// Plans a walk from the hunter's tile to (x, y) the way a click does, without
// the walking sound; false when the tile cannot be ordered.
bool OrderWalk(GameState& game, int x, int y);
