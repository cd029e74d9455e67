// The dogs of the kennel are numbered 1..4; DogChoice names one of them.
#pragma once

#include <cstdint>

constexpr int16_t kFirstDog = 1;
constexpr int16_t kLastDog = 4;

inline bool IsDogNumber(int value) {
  return value >= kFirstDog && value <= kLastDog;
}
