// The game's one random source: uniform numbers in [0, 1), drawn in the order
// the game asks for them.
#pragma once

#include <cstdint>

float Rnd();
void SeedRandom(uint32_t seed);

// Seeds from the clock, or from the fixed seed given for a repeatable run.
void SeedRandomAtStartUp();
void SetFixedRandomSeed(uint32_t seed);
