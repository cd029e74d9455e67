/*
 * Each call advances the 64-bit state by a multiply-add with an odd increment and returns 32 bits
 * shuffled from the old state by an xorshift and a rotation chosen by the state's top bits.
 */
#include "Random.h"

Random MakeRandom(uint64_t seed) {
  Random random;
  // The or keeps the increment odd for any seed.
  random.increment = (seed << 1u) | 1u;
  NextBits(random);
  random.state += 0x853c49e6748fea9bULL ^ seed;
  NextBits(random);
  return random;
}

uint32_t NextBits(Random& random) {
  uint64_t old = random.state;
  random.state = old * 6364136223846793005ULL + random.increment;
  auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  // Masking by 31 turns the 32-bit shift of a zero rotation into a shift of 0.
  return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

double NextUnit(Random& random) {
  return NextBits(random) * (1.0 / 4294967296.0);
}

double NextBetween(Random& random, double low, double high) {
  return low + (high - low) * NextUnit(random);
}

int NextInt(Random& random, int low, int high) {
  return low + static_cast<int>(NextUnit(random) * (high - low + 1));
}
