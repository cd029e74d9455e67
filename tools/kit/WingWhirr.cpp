#include "WingWhirr.h"

#include <cmath>
#include <numbers>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"
#include "Random.h"
#include "SweptFilter.h"

namespace {

// Wings make no rumble: nothing below this, which also keeps the whirr
// clear of the wind and footsteps of the field.
constexpr double kLowEdge = 320.0;

// A downstroke: a short, sharp swell once per cycle with a little air left
// between strokes.
double Stroke(double phase) {
  double swell = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase);
  return 0.12 + 0.88 * swell * swell * swell;
}

// Loud within a few hundredths of a second, then fading with distance.
double Distance(double time, double length) {
  return AttackDecay(time, 0.025, length * 0.35) *
         AttackHoldRelease(time, 0.01, length * 0.4, length);
}

// The air soaks up the top of the sound as the bird gets further away.
double Top(double time, const Wingbeats& bird) {
  return bird.top * (0.4 + 0.6 * std::exp(-time / (bird.length * 0.45)));
}

}  // namespace

Sound SynthesiseWingbeats(const Wingbeats& bird) {
  Random random = MakeRandom(bird.seed);
  Sound whirr = MakeSilence(bird.length);
  // Two low-pass stages for a steep upper edge: wings hiss, they do not fizz.
  Biquad top = MakeLowPassBiquad(bird.top, 0.7);
  Biquad steeper = top;
  OnePole lowCut;
  OnePole steeperLowCut;
  double phase = NextUnit(random) * 0.2;
  double beatLevel = 1.0;
  double rate = bird.rate;
  for (size_t i = 0; i < whirr.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    phase += rate / kSampleRate;
    if (phase >= 1.0) {
      // Each beat a little different in strength and timing.
      phase -= 1.0;
      beatLevel = NextBetween(random, 0.75, 1.0);
      rate = bird.rate * NextBetween(random, 0.96, 1.04);
    }
    if (i % 32 == 0) {
      Retune(top, MakeLowPassBiquad(Top(time, bird), 0.7));
      Retune(steeper, MakeLowPassBiquad(Top(time, bird), 0.7));
    }
    double noise =
        HighPass(steeperLowCut, HighPass(lowCut, WhiteNoise(random), kLowEdge), kLowEdge);
    double band = Filter(steeper, Filter(top, noise));
    whirr.samples[i] =
        band * Stroke(phase) * beatLevel * Distance(time, bird.length) * bird.loudness;
  }
  return whirr;
}
