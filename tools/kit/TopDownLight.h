// Small geometry shared by everything painted seen from straight above,
// where the afternoon sun stands to the upper left.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Shapes.h"

// How much a surface whose outward direction is (dx, dy) faces the sun:
// 1 towards the upper left, 0 towards the lower right.
inline double SunFacing(double dx, double dy) {
  double length = std::hypot(dx, dy);
  if (length < 1e-9) return 0.5;
  return std::clamp(0.5 - 0.5 * (dx + dy) / (length * std::numbers::sqrt2), 0.0, 1.0);
}

// The point `distance` away from `from` in the direction `angle`.
inline Spot Towards(Spot from, double angle, double distance) {
  return Spot{from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance};
}
