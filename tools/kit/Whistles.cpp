#include "Whistles.h"

#include <cmath>
#include <numbers>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"

namespace {

constexpr double kToneAttack = 0.014;
constexpr double kBreathAttack = 0.006;
constexpr double kRelease = 0.035;
// The pitch drops this fraction as the breath dies away.
constexpr double kSag = 0.05;

double GlidingPitch(const WhistleBlast& blast, double time) {
  double glide = blast.endFrequency +
                 (blast.startFrequency - blast.endFrequency) * std::exp(-time / blast.glideTime);
  double releaseStart = blast.length - kRelease;
  double sag = time > releaseStart ? kSag * (time - releaseStart) / kRelease : 0.0;
  double trill = blast.trillDepth * std::sin(2.0 * std::numbers::pi * blast.trillRate * time);
  return glide * (1.0 - sag) * (1.0 + trill);
}

// A rolled tongue nearly stops the air between the warble's peaks.
double TrillSwell(const WhistleBlast& blast, double time) {
  if (blast.trillRate <= 0.0) return 1.0;
  return 0.55 + 0.45 * std::cos(2.0 * std::numbers::pi * blast.trillRate * time);
}

}  // namespace

Sound BlowWhistle(const WhistleBlast& blast, Random& random) {
  Sound sound = MakeSilence(blast.length);
  Oscillator tone;
  OnePole wander;
  double middle = 0.5 * (blast.startFrequency + blast.endFrequency);
  // Two band-passes in a row keep the breath close around the note.
  Biquad breathBand = MakeBandPassBiquad(middle, 2.0);
  Biquad breathNarrow = MakeBandPassBiquad(middle, 2.0);
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double drift = 0.3 * LowPass(wander, WhiteNoise(random), 8.0);
    double pitch = GlidingPitch(blast, time) * (1.0 + drift);
    double swell = TrillSwell(blast, time);
    double toneLevel = AttackHoldRelease(time, kToneAttack, kRelease, blast.length) * swell;
    // The breath leads the tone in and puffs at the onset (the "chiff").
    double breathLevel = AttackHoldRelease(time, kBreathAttack, kRelease, blast.length) * swell *
                         blast.breath * (1.0 + 1.5 * std::exp(-time / 0.02));
    sound.samples[i] = NextHarmonics(tone, pitch, 3, 0.05) * toneLevel +
                       Filter(breathNarrow, Filter(breathBand, WhiteNoise(random))) * breathLevel;
  }
  return sound;
}
