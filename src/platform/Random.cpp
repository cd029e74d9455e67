#include "platform/Random.h"

#include <chrono>
#include <optional>
#include <random>

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(1);
  return generator;
}

}  // namespace

float Rnd() {
  // 24 random bits give every float in [0, 1) that is a multiple of 2^-24,
  // never 1.
  const uint32_t bits = Generator()() >> 8;
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void SeedRandom(uint32_t seed) {
  Generator().seed(seed);
}

namespace {

std::optional<uint32_t>& FixedSeed() {
  static std::optional<uint32_t> seed;
  return seed;
}

}  // namespace

void SetFixedRandomSeed(uint32_t seed) {
  FixedSeed() = seed;
}

void SeedRandomAtStartUp() {
  if (FixedSeed()) {
    SeedRandom(*FixedSeed());
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  SeedRandom(uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}
