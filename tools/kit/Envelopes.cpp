/*
 * Amplitude envelopes over time in seconds. AttackDecay rises linearly and then decays
 * exponentially. AttackHoldRelease multiplies a cosine rise by a cosine fall, and is zero outside
 * 0 to length.
 */
#include "Envelopes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double SmoothRamp(double t) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
}

}  // namespace

double AttackDecay(double time, double attack, double decay) {
  if (time < 0.0) return 0.0;
  if (time < attack) return time / attack;
  return std::exp(-(time - attack) / decay);
}

double AttackHoldRelease(double time, double attack, double release, double length) {
  if (time < 0.0 || time > length) return 0.0;
  return SmoothRamp(time / attack) * SmoothRamp((length - time) / release);
}
