// A small deterministic random source (PCG32). Every picture and sound seeds
// its own, so the generator writes the same bytes on every run and adding a
// new picture never changes an old one.
#pragma once

#include <cstdint>

struct Random {
  uint64_t state = 0;
  uint64_t increment = 1;
};

Random MakeRandom(uint64_t seed);

uint32_t NextBits(Random& random);

// Uniform in [0, 1).
double NextUnit(Random& random);

// Uniform in [low, high).
double NextBetween(Random& random, double low, double high);

// Uniform whole number from low to high, both included.
int NextInt(Random& random, int low, int high);
