/*
 * Value noise, fractal noise and cellular noise that repeat, made by wrapping every lattice
 * coordinate modulo a period before hashing it, so that cell `period` hashes exactly like cell 0.
 * TileableFractal stacks TileableNoise octaves. TileableCells reuses LatticeHash to place one
 * point in each cell.
 */
#include "TileableNoise.h"

#include <cmath>
#include <limits>

namespace {

int Wrap(int64_t value, int period) {
  // The C++ remainder keeps the dividend's sign, so -1 % 4 is -1; adding the period turns it into
  // 3.
  int64_t wrapped = value % period;
  return static_cast<int>(wrapped < 0 ? wrapped + period : wrapped);
}

double SmoothStep(double t) {
  // The curve runs from 0 to 1 and is flat at both ends, so the blend between cells leaves no
  // creases at the lattice lines.
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double LatticeHash(int64_t x, int64_t y, uint32_t seed) {
  uint64_t hash = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL;
  hash ^= static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL;
  hash ^= static_cast<uint64_t>(seed) * 0x165667B19E3779F9ULL;
  hash ^= hash >> 29u;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32u;
  // The hash's top 53 bits, scaled into [0, 1).
  return static_cast<double>(hash >> 11u) * (1.0 / 9007199254740992.0);
}

double TileableNoise(double x, double y, int period, uint32_t seed) {
  double cellX = std::floor(x);
  double cellY = std::floor(y);
  auto left = static_cast<int64_t>(cellX);
  auto top = static_cast<int64_t>(cellY);
  int x0 = Wrap(left, period);
  // Each corner wraps on its own. With left = period - 1, x1 becomes 0, so the last cell blends
  // into the first.
  int x1 = Wrap(left + 1, period);
  int y0 = Wrap(top, period);
  int y1 = Wrap(top + 1, period);
  double u = SmoothStep(x - cellX);
  double v = SmoothStep(y - cellY);
  double upper = LatticeHash(x0, y0, seed) * (1.0 - u) + LatticeHash(x1, y0, seed) * u;
  double lower = LatticeHash(x0, y1, seed) * (1.0 - u) + LatticeHash(x1, y1, seed) * u;
  return upper * (1.0 - v) + lower * v;
}

double TileableFractal(double x, double y, int size, int cells, uint32_t seed, int octaves,
                       double gain) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  int period = cells;
  for (int octave = 0; octave < octaves; ++octave) {
    // Scaling by period / size makes `size` pixels span exactly `period` cells. For example, with
    // size 32 and cells 4, octave 0 has scale 0.125 and period 4, and octave 1 has scale 0.25 and
    // period 8.
    double scale = static_cast<double>(period) / size;
    sum +=
        TileableNoise(x * scale, y * scale, period, seed + static_cast<uint32_t>(octave) * 7919u) *
        weight;
    total += weight;
    weight *= gain;
    period *= 2;
  }
  // Dividing by the summed weights keeps the result in [0, 1]. With three octaves at gain 0.5 the
  // weights are 1, 0.5 and 0.25, so the sum is divided by 1.75.
  return sum / total;
}

CellDistances TileableCells(double x, double y, int period, uint32_t seed) {
  auto cellX = static_cast<int64_t>(std::floor(x));
  auto cellY = static_cast<int64_t>(std::floor(y));
  CellDistances result{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
  for (int64_t dy = -1; dy <= 1; ++dy) {
    for (int64_t dx = -1; dx <= 1; ++dx) {
      int wrappedX = Wrap(cellX + dx, period);
      int wrappedY = Wrap(cellY + dy, period);
      // The point sits at the unwrapped cell position, so distances stay continuous across the
      // seam. Its offset comes from the wrapped cell, so a cell and its wrapped copy place their
      // points alike. Seeds `seed` and `seed + 1` give the point's x and y offsets independently.
      double pointX = cellX + dx + LatticeHash(wrappedX, wrappedY, seed);
      double pointY = cellY + dy + LatticeHash(wrappedX, wrappedY, seed + 1);
      double distance = std::hypot(pointX - x, pointY - y);
      if (distance < result.nearest) {
        result.second = result.nearest;
        result.nearest = distance;
        // The id comes from the wrapped coordinates, so a cell seen across the seam keeps its id.
        result.cell = static_cast<uint32_t>(wrappedY * period + wrappedX);
      } else if (distance < result.second) {
        result.second = distance;
      }
    }
  }
  return result;
}
