/*
 * Value noise: hashing each lattice point with the seed gives it a value in [0, 1); ValueNoise
 * blends the four corners around a point and FractalNoise sums finer octaves.
 */
#include "Noise.h"

#include <cmath>

namespace {

double LatticeValue(int64_t x, int64_t y, uint32_t seed) {
  uint64_t hash = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL;
  hash ^= static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL;
  hash ^= static_cast<uint64_t>(seed) * 0x165667B19E3779F9ULL;
  hash ^= hash >> 29u;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32u;
  // The top 53 bits times 2^-53 give a value in [0, 1).
  return static_cast<double>(hash >> 11u) * (1.0 / 9007199254740992.0);
}

double SmoothStep(double t) {
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
  double cellX = std::floor(x);
  double cellY = std::floor(y);
  // Flooring before the cast puts negative points in the cell below: x = -0.3 is cell -1 at
  // fraction 0.7.
  auto left = static_cast<int64_t>(cellX);
  auto top = static_cast<int64_t>(cellY);
  double u = SmoothStep(x - cellX);
  double v = SmoothStep(y - cellY);
  double upper = LatticeValue(left, top, seed) * (1.0 - u) + LatticeValue(left + 1, top, seed) * u;
  double lower =
      LatticeValue(left, top + 1, seed) * (1.0 - u) + LatticeValue(left + 1, top + 1, seed) * u;
  return upper * (1.0 - v) + lower * v;
}

double FractalNoise(double x, double y, uint32_t seed, int octaves, double gain) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += ValueNoise(x, y, seed + static_cast<uint32_t>(octave) * 7919u) * weight;
    total += weight;
    weight *= gain;
    x *= 2.0;
    y *= 2.0;
  }
  // Dividing by the summed weights keeps the result in [0, 1]; three octaves at gain 0.5 sum to
  // 1.75.
  return sum / total;
}
