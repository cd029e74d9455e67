// The game's random source: uniform numbers in [0, 1), drawn in the order the
// game asks for them. The game state holds the one the game draws from, so a
// test seeds it on the state.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class RandomSource {
 public:
  // The next number, a multiple of 2^-24 in [0, 1).
  float Next();
  void Seed(uint32_t seed);

  // A repeatable run: SeedAtStartUp uses `seed` instead of the time.
  void SetFixedSeed(uint32_t seed) { fixedSeed_ = seed; }
  // Seeds from the time of day, or from the fixed seed when one was set.
  // Called once by start-up.
  void SeedAtStartUp();

 private:
  std::mt19937 generator_{1};
  std::optional<uint32_t> fixedSeed_;
};
