// The sounds of the intro and of leaving: audio/db1.wav, a hunting-horn call
// answered by a distant shot echoing off the hills, and audio/wdead.wav, the
// soft settling step that ends the walking sound and plays at exit.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Envelopes.h"
#include "Filters.h"
#include "LevelledWav.h"
#include "Oscillators.h"
#include "Random.h"
#include "Sound.h"
#include "SoundLevels.h"

namespace {

struct Note {
  double start;
  double length;
  double frequency;
};

// A natural horn: harmonic partials that brighten as the note swells, a
// little scoop up to pitch at the start, a late gentle vibrato and breath.
Sound HornNote(double frequency, double length, Random& random) {
  Sound note = MakeSilence(length);
  Oscillator tone;
  Biquad breath = MakeBandPassBiquad(frequency * 3.0, 2.0);
  for (size_t i = 0; i < note.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double swell =
        AttackHoldRelease(time, 0.035, 0.09, length) * (1.0 + 0.12 * std::exp(-time / 0.05));
    double scoop = 1.0 - 0.02 * std::exp(-time / 0.03);
    double vibrato =
        1.0 + 0.004 * std::sin(2.0 * std::numbers::pi * 5.0 * time) * std::min(1.0, time / 0.4);
    double pitch = frequency * scoop * vibrato;
    double brightness = 0.25 + 0.3 * std::min(swell, 1.0);
    note.samples[i] = NextHarmonics(tone, pitch, 14, brightness) * swell +
                      Filter(breath, WhiteNoise(random)) * 0.025 * swell;
  }
  return note;
}

Sound HornCall(Random& random) {
  // A rising call on the horn's natural notes, C, F, A, settling on F.
  const std::vector<Note> kCall = {
      {0.00, 0.19, 261.6}, {0.21, 0.19, 349.2}, {0.42, 0.24, 440.0}, {0.68, 0.7, 349.2}};
  Sound call = MakeSilence(1.4);
  for (const Note& note : kCall)
    MixInto(call, HornNote(note.frequency, note.length, random), note.start, 1.0);
  // Take the edge off the upper partials: mellow, not brassy.
  OnePole mellow;
  for (double& sample : call.samples) sample = LowPass(mellow, sample, 3200.0);
  Sound outdoors = AddOpenAirReflections(call, 0.021, 0.22);
  return AddEchoes(outdoors, 0.31, 0.28, 2, 1500.0);
}

// A shot heard from far off: no crack left, only a dull boom and the roll
// of its echoes.
Sound DistantShot(Random& random) {
  Sound shot = MakeSilence(0.55);
  Biquad body = MakeLowPassBiquad(850.0, 0.7);
  Oscillator boom;
  for (size_t i = 0; i < shot.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double noise = Filter(body, WhiteNoise(random)) * AttackDecay(time, 0.003, 0.11);
    double thump =
        NextSine(boom, 48.0 + 30.0 * std::exp(-time / 0.05)) * AttackDecay(time, 0.005, 0.13);
    shot.samples[i] = noise * 1.6 + thump * 0.7;
  }
  NormalisePeak(shot, 1.0);
  return AddEchoes(shot, 0.38, 0.36, 2, 600.0);
}

bool MakeIntroCall(const std::filesystem::path& outputDir) {
  Random random = MakeRandom(2001);
  Sound intro = HornCall(random);
  NormalisePeak(intro, 1.0);
  Sound shot = DistantShot(random);
  MixInto(intro, shot, 1.5, 0.55);
  FadeEdges(intro, 0.005, 0.25);
  return WriteLevelled(intro, kIntroLoudness, AudioFile(outputDir, "db1.wav"));
}

// A boot settling into grass: a muffled low thump, a woody knock and a
// short rustle.
bool MakeSettleStep(const std::filesystem::path& outputDir) {
  Random random = MakeRandom(2002);
  Sound step = MakeSilence(0.32);
  Oscillator thump;
  Biquad knock = MakeBandPassBiquad(430.0, 5.0);
  Biquad rustle = MakeLowPassBiquad(1900.0, 0.7);
  OnePole muffle;
  for (size_t i = 0; i < step.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double low = NextSine(thump, 105.0 * (1.0 + 0.35 * std::exp(-time / 0.02))) *
                 AttackDecay(time, 0.004, 0.045);
    double wood = Filter(knock, WhiteNoise(random)) * AttackDecay(time, 0.002, 0.05) * 2.2;
    double grass = Filter(rustle, WhiteNoise(random)) * AttackDecay(time - 0.01, 0.015, 0.08) * 0.3;
    step.samples[i] = LowPass(muffle, low + wood + grass, 2400.0);
  }
  FadeEdges(step, 0.002, 0.08);
  return WriteLevelled(step, kStepLoudness, AudioFile(outputDir, "wdead.wav"));
}

}  // namespace

bool MakeIntroSounds(const std::filesystem::path& outputDir) {
  bool made = MakeIntroCall(outputDir);
  made = MakeSettleStep(outputDir) && made;
  return made;
}
