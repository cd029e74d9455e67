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
// bring the burst, the rumble and the ring up to the roar's level (the roar
// is brought up by the voice's charge).
constexpr double kBurstGain = 3.0;
constexpr double kRumbleGain = 8.0;
constexpr double kRingGain = 1.5;
// The body, with the ground's first reflections, saturates like a close
// recording; the needle of the muzzle blast rides on top of it, so the
// crack is always the loudest moment but no lone spike above a thin body.
constexpr double kBodyCeiling = 0.7;
constexpr double kCrackHeight = 1.3;
constexpr double kCloseCeiling = 1.1;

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

// The bright half of the crack: the shock and the gas jet tearing the air,
// a few milliseconds of noise whose energy lies at 2-5 kHz, where the ear is
// keenest. It is what makes a shot sound sharp rather than a thump.
double BurstLevel(double time, const GunshotVoice& voice) {
  return AttackDecay(time, 0.0002, voice.crackDecay);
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
};

ShotFilters MakeShotFilters(const GunshotVoice& voice) {
  double ring = voice.ringFrequency > 0.0 ? voice.ringFrequency : 1000.0;
  return {MakeLowPassBiquad(voice.roarCutoff, 0.75),
          MakeLowPassBiquad(voice.boomFrequency * 3.0, 0.7), MakeBandPassBiquad(ring, 14.0),
          Oscillator{}};
}

// Everything but the needle of the blast, before it saturates.
double BodySample(const GunshotVoice& voice, ShotFilters& filters, double time, Random& random) {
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
  return voice.charge * roar + boom + metal;
}

Sound Body(const GunshotVoice& voice, Random& random) {
  Sound body = MakeSilence(kRoarLength);
  ShotFilters filters = MakeShotFilters(voice);
  for (size_t i = 0; i < body.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    if (i % 16 == 0)
      Retune(filters.roar, MakeLowPassBiquad(RoarCutoff(time, voice.roarCutoff), 0.75));
    body.samples[i] = BodySample(voice, filters, time, random);
  }
  return body;
}

// The crack: the needle of the blast and its bright burst.
Sound Blast(const GunshotVoice& voice, Random& random) {
  Sound blast = MakeSilence(voice.crackDecay * 8.0);
  // Two band-passes in a row keep the burst off the low end, which the roar
  // fills.
  Biquad burst = MakeBandPassBiquad(voice.crackPitch, 0.9);
  Biquad steeper = burst;
  for (size_t i = 0; i < blast.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double bright = Filter(steeper, Filter(burst, WhiteNoise(random))) * kBurstGain;
    blast.samples[i] =
        kCrackHeight * Crack(time, voice.crackLength, random) + bright * BurstLevel(time, voice);
  }
  return blast;
}

// The shot at the shoulder: the body and the ground's reflections of it
// saturated together, the crack on top.
Sound CloseShot(const GunshotVoice& voice, Random& random) {
  Sound shot = AddOpenAirReflections(Body(voice, random), 0.011, 0.3);
  for (double& sample : shot.samples) sample = kBodyCeiling * std::tanh(sample / kBodyCeiling);
  MixInto(shot, Blast(voice, random), 0.0, 1.0);
  // The microphone's own limit rounds the blast's highest peaks off.
  for (double& sample : shot.samples) sample = kCloseCeiling * std::tanh(sample / kCloseCeiling);
  // Nothing below the boom: keeps the echoes from drifting off zero.
  OnePole blocker;
  for (double& sample : shot.samples) sample = HighPass(blocker, sample, 25.0);
  return shot;
}

}  // namespace

Sound SynthesiseGunshot(const GunshotVoice& voice) {
  Random random = MakeRandom(voice.seed);
  Sound shot = AddEchoes(CloseShot(voice, random), voice.echoDelay, 0.25, 2, 900.0);
  shot.samples.resize(static_cast<size_t>(SampleCount(voice.length)), 0.0);
  FadeEdges(shot, 0.0001, 0.25);
  return shot;
}
