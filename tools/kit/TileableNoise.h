// Noise that repeats itself: every pattern here joins seamlessly to copies
// of itself placed beside it, which is what lets ground tiles be laid side
// by side in any order without seams.
#pragma once

#include <cstdint>

// Smooth value noise in [0, 1], one lattice cell per unit, repeating every
// `period` cells in both directions.
double TileableNoise(double x, double y, int period, uint32_t seed);

// Octaves of tileable noise over a square of `size` pixels (x and y in
// pixels): the coarsest octave has `cells` lattice cells across the square,
// each further one twice as many and `gain` times as strong. The result,
// in [0, 1], repeats every `size` pixels.
double TileableFractal(double x, double y, int size, int cells, uint32_t seed, int octaves,
                       double gain = 0.5);

// Cellular pattern: distances from a point to the nearest and the second
// nearest of one random point per lattice cell, repeating every `period`
// cells. `second - nearest` is small along the borders between cells, which
// gives cracks, slabs and packed stones; `cell` tells the cells apart.
struct CellDistances {
  double nearest = 0.0;
  double second = 0.0;
  uint32_t cell = 0;
};

CellDistances TileableCells(double x, double y, int period, uint32_t seed);

// A hash of a lattice point in [0, 1), for picking per-cell tones.
double LatticeHash(int64_t x, int64_t y, uint32_t seed);
