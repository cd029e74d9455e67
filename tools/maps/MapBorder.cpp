/*
 * Blocks a rim of noisy depth around the open square, filling it with whatever ground the rim
 * function gives for each cell.
 */
#include "MapBorder.h"

#include <algorithm>

#include "Noise.h"

namespace maps {

namespace {

int DistanceInsideOpenSquare(int x, int y) {
  return std::min({x - kFirstOpenCell, y - kFirstOpenCell, kLastOpenCell - x, kLastOpenCell - y});
}

}  // namespace

void PaintBorder(MapGrid& grid, uint32_t seed, RimGround rimGround) {
  for (int x = kFirstCell; x <= kLastCell; ++x) {
    for (int y = kFirstCell; y <= kLastCell; ++y) {
      double depth =
          std::clamp(1.5 + 12.0 * (FractalNoise(x / 9.0, y / 9.0, seed, 2) - 0.35), 1.5, 7.0);
      // Outside the square the distance is negative, so those cells are always blocked.
      if (DistanceInsideOpenSquare(x, y) < depth) SetGround(grid, x, y, rimGround(x, y));
    }
  }
}

}  // namespace maps
