// A hunter who walks up to a covey flushes it himself. The dog's scent search
// shares the scan, the turn and the marking of the found covey.
#pragma once

#include <cstdint>

struct GameState;

// Looks at the hunter's tile and the eight around it, west column first and
// north first within a column, for a covey with birds. The first one found is
// marked found, its birds get their marker spots, the hunter turns towards it,
// the walk stops where he stands and the flush becomes due.
void HunterSearchForCovey(GameState& game);

constexpr int kNoCovey = -1;

// The first covey with birds on the tile (x, y) or the eight around it: the
// west column first, north first within a column, lower index first on a
// tile. Its Found flag does not matter. kNoCovey when there is none.
int FirstCoveyBeside(const GameState& game, int x, int y);

// Marks covey `covey` as the one found and gives its birds 1 to Count their
// marker spots inside the covey's tile, X drawn before Y.
void MarkCoveyFound(GameState& game, int covey);

// The facing (0 north, clockwise to 7 north-west) from a tile towards the
// neighbour at (dx, dy), each -1, 0 or 1; `unchanged` for the tile itself.
int16_t FacingTowards(int dx, int dy, int16_t unchanged);
