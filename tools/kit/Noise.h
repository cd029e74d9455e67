// Smooth value noise for painted textures: wood grain, leather, parchment,
// ground and haze. Lattice values come from hashing the cell and the seed, so
// the noise needs no tables and any point can be sampled in any order.
#pragma once

#include <cstdint>

// Smoothly interpolated noise in [0, 1], one lattice cell per unit.
double ValueNoise(double x, double y, uint32_t seed);

// Several octaves of value noise, each twice as fine and `gain` times as
// strong as the one before, scaled back into [0, 1].
double FractalNoise(double x, double y, uint32_t seed, int octaves, double gain = 0.5);
