// The game's numeric rules: floor for Int(), halves-to-even rounding for every
// real turned into a pixel, and 16-bit narrowing that saturates.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

inline int16_t ToBoolean(bool value) {
  return value ? kTrue : kFalse;
}

// Narrows a whole-numbered real to 16 bits, saturating at the type's limits.
inline int16_t SaturateToInt16(double value) {
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (value >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}

inline int32_t SaturateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// Rounded to the nearest whole number, halves to even (the default rounding
// mode of nearbyint), saturated to 32 bits.
inline int32_t RoundHalfEven(double value) {
  return SaturateToInt32(std::nearbyint(value));
}

inline int16_t RoundHalfEven16(double value) {
  return SaturateToInt16(std::nearbyint(value));
}

// Int(x): the floor, never a truncation toward zero.
inline int32_t FloorToInt(double value) {
  return SaturateToInt32(std::floor(value));
}

inline int16_t FloorToInt16(double value) {
  return SaturateToInt16(std::floor(value));
}
