/*
 * Synthesises the click of an action. Each Tick becomes a RingingTick: decaying sines at the
 * ratios in kModeRatios plus a brief burst of high-passed noise. SynthesiseActionClick mixes the
 * strike, the spring and any rattle ticks at their times into silence of the voice's length, then
 * trims the result and fades its edges. A single Random is drawn from in sequence across all the
 * ticks.
 */
#include "ActionClick.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"
#include "Random.h"

namespace {

// Small steel parts ring at inharmonic modes, the higher ones dying first.
constexpr double kModeRatios[] = {1.0, 1.63, 2.37, 3.11, 4.05};

// A tick lasts seven time constants: a decay of 0.01 s gives 70 ms. Modes at or above 0.45 of the
// sample rate are skipped. Mode k decays over decay / (1 + 0.5k) and is weighted by 1/√(1 + k), so
// mode 2 dies in half the time at about 0.58 of the amplitude.
Sound RingingTick(const Tick& tick, Random& random) {
  Sound sound = MakeSilence(tick.decay * 7.0);
  Oscillator modes[std::size(kModeRatios)];
  OnePole bite;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double ring = 0.0;
    for (size_t mode = 0; mode < std::size(kModeRatios); ++mode) {
      double frequency = tick.pitch * kModeRatios[mode];
      if (frequency >= kSampleRate * 0.45) continue;
      double decay = tick.decay / (1.0 + 0.5 * static_cast<double>(mode));
      ring += NextSine(modes[mode], frequency) * std::exp(-time / decay) /
              std::sqrt(1.0 + static_cast<double>(mode));
    }
    // The impact itself: a fraction of a millisecond of bright noise.
    double impact = HighPass(bite, WhiteNoise(random), 2000.0) * AttackDecay(time, 0.0001, 0.0004);
    sound.samples[i] = (0.6 * ring + 1.2 * impact) * tick.loudness;
  }
  return sound;
}

}  // namespace

Sound SynthesiseActionClick(const ActionClickVoice& voice) {
  Random random = MakeRandom(voice.seed);
  Sound click = MakeSilence(voice.length);
  MixInto(click, RingingTick(voice.strike, random), voice.strike.at, 1.0);
  MixInto(click, RingingTick(voice.spring, random), voice.spring.at, 1.0);
  // Each rattle lands 5–9 ms after the one before it, starting from the spring. Its pitch is
  // 1.2–1.6 times the spring's, its decay is 2 ms, and its loudness is 0.6 / (1 + n) of the
  // spring's: the third rattle (n = 2) is at 0.2.
  double at = voice.spring.at;
  for (int rattle = 0; rattle < voice.rattles; ++rattle) {
    at += NextBetween(random, 0.005, 0.009);
    Tick loose = {at, voice.spring.pitch * NextBetween(random, 1.2, 1.6), 0.002,
                  voice.spring.loudness * 0.6 / (1.0 + rattle)};
    MixInto(click, RingingTick(loose, random), at, 1.0);
  }
  // Sets the click to exactly SampleCount(voice.length) samples, cutting anything past that and
  // zero-filling if it is short.
  click.samples.resize(static_cast<size_t>(SampleCount(voice.length)), 0.0);
  FadeEdges(click, 0.0002, 0.008);
  return click;
}
