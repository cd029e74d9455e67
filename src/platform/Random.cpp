#include <chrono>

#include "platform/Platform.h"

float RandomSource::Next() {
  // 24 random bits give every float in [0, 1) that is a multiple of 2^-24,
  // never 1.
  const uint32_t bits = generator_() >> 8;
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void RandomSource::Seed(uint32_t seed) {
  generator_.seed(seed);
}

void RandomSource::SeedAtStartUp() {
  if (fixedSeed_) {
    Seed(*fixedSeed_);
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  Seed(uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}
