// The swing of a limb through a walk cycle drawn in a few frames. A triangle
// wave rather than a sine: the foot moves the same distance between any two
// neighbouring frames, so the cycle has no frames where the figure seems to
// stop and none where it jumps.
#pragma once

#include <cmath>

// +1 at phase 0 (limb furthest forward), -1 at phase 0.5, 0 at 0.25 and
// 0.75 (passing under the body); one cycle per unit of phase.
inline double StrideSwing(double phase) {
  double fromWhole = std::abs(phase - std::floor(phase + 0.5));
  return 1.0 - 4.0 * fromWhole;
}
