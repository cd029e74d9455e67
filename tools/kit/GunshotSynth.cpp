#include "GunshotSynth.h"

#include <algorithm>
#include <cmath>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"
#include "Random.h"
#include "SweptFilter.h"

namespace {

// The roar lasts this long before the echoes are added.
constexpr double kRoarLength = 0.6;
// Filtered noise is much quieter than the raw noise it comes from; these
// bring the rumble and the ring up to the crack's level (the roar is
// brought up by the voice's charge).
constexpr double kRumbleGain = 8.0;
constexpr double kRingGain = 1.5;
constexpr double kBodyCeiling = 0.8;

// The muzzle blast: a pressure wave that jumps up, swings below zero and
// returns (an N-wave), roughened by a burst of fine crackle.
double Crack(double time, double length, Random& random) {
  if (time >= length) return 0.0;
  double position = time / length;
  double rise = std::min(1.0, time / 0.00015);
  double wave = rise * (1.0 - 2.0 * position);
  double crackle = WhiteNoise(random) * std::exp(-time / 0.0006);
  return wave + 0.6 * crackle;
}

// Dense noise that starts bright and dulls as the gas cloud spreads: a
// short loud burst over a longer fading roar.
double RoarLevel(double time, const GunshotVoice& voice) {
  return 0.55 * AttackDecay(time, 0.0008, voice.blastDecay) +
         0.45 * AttackDecay(time, 0.002, voice.roarDecay);
}

double RoarCutoff(double time, double cutoff) {
  return cutoff * (0.45 + 0.55 * std::exp(-time / 0.06));
}

// The thump of the charge: a low sine that drops quickly to its pitch.
double BoomPitch(double time, double frequency) {
  return frequency * (1.0 + 1.5 * std::exp(-time / 0.008));
}

struct ShotFilters {
  Biquad roar;
  Biquad rumble;
  Biquad ring;
  Oscillator boom;
  OnePole blocker;
};

ShotFilters MakeShotFilters(const GunshotVoice& voice) {
  double ring = voice.ringFrequency > 0.0 ? voice.ringFrequency : 1000.0;
  return {MakeLowPassBiquad(voice.roarCutoff, 0.75),
          MakeLowPassBiquad(voice.boomFrequency * 3.0, 0.7), MakeBandPassBiquad(ring, 14.0),
          Oscillator{}, OnePole{}};
}

double ShotSample(const GunshotVoice& voice, ShotFilters& filters, double time, Random& random) {
  double noise = WhiteNoise(random);
  double roar = Filter(filters.roar, noise) * RoarLevel(time, voice);
  // The boom: the low end of the roar carrying longer, led by a short thump.
  double rumble = Filter(filters.rumble, noise) * AttackDecay(time, 0.002, voice.roarDecay * 0.9);
  double thump = NextSine(filters.boom, BoomPitch(time, voice.boomFrequency)) *
                 AttackDecay(time, 0.001, 0.025);
  double boom = (kRumbleGain * rumble + 0.5 * thump) * voice.boomWeight;
  double metal = voice.ringFrequency > 0.0
                     ? Filter(filters.ring, noise) * AttackDecay(time, 0.001, 0.08) * kRingGain
                     : 0.0;
  // The body saturates like a close recording, so the crack always stands
  // out above it as the loudest moment.
  double body = kBodyCeiling * std::tanh((voice.charge * roar + boom) / kBodyCeiling);
  double sample = 1.4 * Crack(time, voice.crackLength, random) + body + metal;
  // Nothing below the boom: keeps the echoes from drifting off zero.
  return HighPass(filters.blocker, sample, 25.0);
}

Sound CloseShot(const GunshotVoice& voice, Random& random) {
  Sound shot = MakeSilence(kRoarLength);
  ShotFilters filters = MakeShotFilters(voice);
  for (size_t i = 0; i < shot.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    if (i % 16 == 0)
      Retune(filters.roar, MakeLowPassBiquad(RoarCutoff(time, voice.roarCutoff), 0.75));
    shot.samples[i] = ShotSample(voice, filters, time, random);
  }
  return shot;
}

}  // namespace

Sound SynthesiseGunshot(const GunshotVoice& voice) {
  Random random = MakeRandom(voice.seed);
  Sound shot = AddOpenAirReflections(CloseShot(voice, random), 0.011, 0.3);
  shot = AddEchoes(shot, voice.echoDelay, 0.25, 2, 900.0);
  shot.samples.resize(static_cast<size_t>(SampleCount(voice.length)), 0.0);
  FadeEdges(shot, 0.0001, 0.25);
  return shot;
}
