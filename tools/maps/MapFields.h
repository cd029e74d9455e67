// Values over the whole map grid (one per cell, in the grid's order) that the
// area makers threshold into ground: smooth noise for the lie of the land and
// distances to drawn lines such as washes, creeks and shelterbelts.
#pragma once

#include <cstdint>
#include <vector>

#include "MapGrid.h"

namespace maps {

using Field = std::vector<double>;

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// Fractal value noise, features about `scale` cells across.
Field NoiseField(double scale, uint32_t seed, int octaves = 3);

// Each cell's distance (between cell centres) to the nearest point of a line.
Field DistanceField(const std::vector<Point>& line);

// Per cell, the smaller of two distance fields.
Field Nearest(const Field& first, const Field& second);

// The level that `share` (0..1) of the open square's cells lie above, so a
// threshold asks for an amount of ground rather than a noise value.
double LevelAbove(const Field& field, double share);

inline double ValueAt(const Field& field, int x, int y) {
  return field[CellIndex(x, y)];
}

}  // namespace maps
