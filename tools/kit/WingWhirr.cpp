#include "WingWhirr.h"

#include <cmath>
#include <numbers>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"
#include "Random.h"
#include "SweptFilter.h"

namespace {

// The hiss of the feathers starts here; below it lies the thrum.
constexpr double kHissLowEdge = 320.0;
// The thrum: the air each downstroke shoves, a dull beat below 500 Hz.
constexpr double kThrumLow = 70.0;
constexpr double kThrumTop = 380.0;
// Low-passed noise is quieter than the band above it; this brings the
// thrum up to carry about a third of the whirr's energy close by.
constexpr double kThrumGain = 2.0;
// While gliding the wings are held still: only a soft rush of air.
constexpr double kGlideLevel = 0.22;

// A downstroke: a swell once per cycle with a little air left between
// strokes; `sharpness` makes some strokes snap and others push.
double Stroke(double phase, double sharpness) {
  double swell = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase);
  return 0.12 + 0.88 * std::pow(swell, sharpness);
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

// A bird climbs out of cover beating hardest and fastest, then settles into
// bursts of beats between short glides, never two beats quite alike.
struct Flight {
  double phase = 0.0;
  double rate = 0.0;       // beats per second of the beat under way
  double strength = 1.0;   // of the beat under way
  double sharpness = 3.0;  // of the beat under way
  int beatsLeft = 0;       // in this burst
  double glideLeft = 0.0;  // seconds of gliding still to come
};

Flight TakeOff(const Wingbeats& bird, Random& random) {
  Flight flight;
  flight.phase = NextUnit(random) * 0.2;
  flight.rate = bird.rate * 1.12;
  flight.beatsLeft = NextInt(random, 9, 14);
  return flight;
}

// The next beat: faster just after take-off, each a little early or late,
// stronger or weaker; after the last of a burst the wings set for a glide.
void NextBeat(Flight& flight, const Wingbeats& bird, double time, Random& random) {
  flight.phase -= 1.0;
  double climbing = 1.0 + 0.12 * std::exp(-time / 0.25);
  flight.rate = bird.rate * climbing * NextBetween(random, 0.9, 1.1);
  flight.strength = NextBetween(random, 0.5, 1.0);
  flight.sharpness = NextBetween(random, 1.5, 4.0);
  if (--flight.beatsLeft > 0) return;
  flight.glideLeft = NextBetween(random, 0.08, 0.16);
  flight.beatsLeft = NextInt(random, 5, 9);
}

// How hard the wings drive the air at this sample.
double WingDrive(Flight& flight, const Wingbeats& bird, double time, Random& random) {
  if (flight.glideLeft > 0.0) {
    flight.glideLeft -= 1.0 / kSampleRate;
    return kGlideLevel;
  }
  flight.phase += flight.rate / kSampleRate;
  if (flight.phase >= 1.0) NextBeat(flight, bird, time, random);
  return Stroke(flight.phase, flight.sharpness) * flight.strength;
}

struct WhirrFilters {
  Biquad top;
  Biquad steeper;
  OnePole lowCut;
  OnePole steeperLowCut;
  Biquad thrum;
  Biquad thrumSteeper;
  OnePole thrumLowCut;
};

WhirrFilters MakeWhirrFilters(const Wingbeats& bird) {
  // Two stages for steep edges: wings hiss, they do not fizz, and the thrum
  // stays a thrum.
  Biquad top = MakeLowPassBiquad(bird.top, 0.7);
  Biquad thrum = MakeLowPassBiquad(kThrumTop, 0.7);
  return {top, top, OnePole{}, OnePole{}, thrum, thrum, OnePole{}};
}

double Hiss(WhirrFilters& filters, Random& random) {
  double noise = HighPass(filters.steeperLowCut,
                          HighPass(filters.lowCut, WhiteNoise(random), kHissLowEdge), kHissLowEdge);
  return Filter(filters.steeper, Filter(filters.top, noise));
}

double Thrum(WhirrFilters& filters, Random& random) {
  double noise = HighPass(filters.thrumLowCut, WhiteNoise(random), kThrumLow);
  return Filter(filters.thrumSteeper, Filter(filters.thrum, noise)) * kThrumGain;
}

}  // namespace

Sound SynthesiseWingbeats(const Wingbeats& bird) {
  Random random = MakeRandom(bird.seed);
  Sound whirr = MakeSilence(bird.length);
  WhirrFilters filters = MakeWhirrFilters(bird);
  Flight flight = TakeOff(bird, random);
  for (size_t i = 0; i < whirr.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    if (i % 32 == 0) {
      Retune(filters.top, MakeLowPassBiquad(Top(time, bird), 0.7));
      Retune(filters.steeper, MakeLowPassBiquad(Top(time, bird), 0.7));
    }
    double drive = WingDrive(flight, bird, time, random);
    // The thrum carries only close by: distance takes it first.
    double near = std::exp(-time / (bird.length * 0.5));
    double sound = Hiss(filters, random) + Thrum(filters, random) * near;
    whirr.samples[i] = sound * drive * Distance(time, bird.length) * bird.loudness;
  }
  return whirr;
}
