// A hunter who walks up to a covey flushes it himself.
#pragma once

#include <cstdint>

struct GameState;

// Looks at the hunter's tile and the eight around it, west column first and
// north first within a column, for a covey with birds. The first one found is
// marked found, its birds get their marker spots, the hunter turns towards it,
// the walk stops where he stands and the flush becomes due.
void HunterSearchForCovey(GameState& game);

// The facing (0 north, clockwise to 7 north-west) from a tile towards the
// neighbour at (dx, dy), each -1, 0 or 1; `unchanged` for the tile itself.
int16_t FacingTowards(int dx, int dy, int16_t unchanged);
