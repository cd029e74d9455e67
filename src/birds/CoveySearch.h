// Coveys found beside a tile: the scan the hunter's bump and the dog's scent
// share, the marking of the covey found and the turn towards it.
#pragma once

#include <cstdint>

struct GameState;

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
