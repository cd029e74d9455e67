// The field's background sounds, heard now and then during a hunt: a
// western meadowlark's flute-like song, wind gusting through grass, and a
// crow cawing far off with the hills answering.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ContentFiles.h"
#include "Envelopes.h"
#include "FieldSoundSets.h"
#include "Filters.h"
#include "LevelledWav.h"
#include "Oscillators.h"
#include "Random.h"
#include "Sound.h"
#include "SoundLevels.h"
#include "SweptFilter.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct SongNote {
  double start;
  double length;
  double fromFrequency;
  double toFrequency;
  double gurgleRate;   // Hz of the quick warble in the bubbling notes; 0 for a clear note
  double gurgleDepth;  // as a fraction of the pitch
  double gain;
};

// A clear, nearly pure note slurring smoothly from one pitch to another.
Sound SingNote(const SongNote& note) {
  Sound sound = MakeSilence(note.length);
  Oscillator voice;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double slur = 0.5 - 0.5 * std::cos(std::numbers::pi * time / note.length);
    double pitch = note.fromFrequency + (note.toFrequency - note.fromFrequency) * slur;
    pitch *= 1.0 + note.gurgleDepth * std::sin(kTwoPi * note.gurgleRate * time);
    double level = AttackHoldRelease(time, 0.012, 0.03, note.length) * note.gain;
    sound.samples[i] = NextHarmonics(voice, pitch, 2, 0.12) * level;
  }
  return sound;
}

// Two clear whistles slurring down, then a quick bubbling jumble that
// falls in pitch.
Sound MeadowlarkSong() {
  const std::vector<SongNote> kSong = {
      {0.00, 0.28, 3100, 2850, 0, 0, 1.0},      {0.34, 0.22, 3700, 2600, 0, 0, 0.95},
      {0.62, 0.07, 3400, 3100, 0, 0, 0.7},      {0.70, 0.07, 2500, 2800, 0, 0, 0.55},
      {0.78, 0.07, 3200, 2400, 0, 0, 0.8},      {0.86, 0.08, 2600, 2900, 0, 0, 0.6},
      {0.96, 0.09, 2900, 2100, 38, 0.03, 0.85}, {1.07, 0.10, 2300, 2500, 42, 0.04, 0.65},
      {1.19, 0.24, 2200, 1750, 36, 0.035, 0.8},
  };
  Sound song;
  for (const SongNote& note : kSong) MixInto(song, SingNote(note), 0.02 + note.start, 1.0);
  song.samples.resize(song.samples.size() + SampleCount(0.15), 0.0);
  return AddOpenAirReflections(song, 0.02, 0.18);
}

// A smooth bell-shaped swell around `centre`.
double Bump(double time, double centre, double width) {
  double distance = (time - centre) / width;
  return std::exp(-distance * distance);
}

// How hard the wind blows: slow gusts a second or so apart, the strongest
// in the middle, over a restless breath that never quite settles.
double GustStrength(double time, double wander) {
  return 0.1 + 0.7 * Bump(time, 0.8, 0.28) + Bump(time, 1.75, 0.35) + 0.75 * Bump(time, 2.8, 0.3) +
         0.08 * wander;
}

// Wind heard in open grass: a soft roar of moving air, dark above 500 Hz,
// opening up a little as each gust builds, with the grass's rustle low
// under it rather than a hiss on top.
Sound GrassWind(Random& random) {
  Sound wind = MakeSilence(3.6);
  Biquad rush;
  Biquad rushSteeper;
  Biquad rustle;
  OnePole rumbleCut;
  OnePole slow;
  OnePole toss;
  for (size_t i = 0; i < wind.samples.size(); ++i) {
    double wander = std::clamp(40.0 * LowPass(slow, WhiteNoise(random), 0.8), -1.0, 1.0);
    double gust = std::max(0.0, GustStrength(SampleTime(static_cast<int>(i)), wander));
    if (i % 16 == 0) {
      Biquad tuning = MakeLowPassBiquad(280.0 + 260.0 * gust, 0.6);
      Retune(rush, tuning);
      Retune(rushSteeper, tuning);
      Retune(rustle, MakeBandPassBiquad(700.0 + 300.0 * gust, 1.2));
    }
    double flutter = std::clamp(0.7 + 6.0 * LowPass(toss, WhiteNoise(random), 6.0), 0.3, 1.3);
    // Nothing much below 90 Hz: wind in grass is a rush, not a rumble.
    double air = Filter(rushSteeper, Filter(rush, HighPass(rumbleCut, WhiteNoise(random), 90.0)));
    double grass = Filter(rustle, WhiteNoise(random)) * gust * flutter;
    wind.samples[i] = (air + 0.12 * grass) * gust;
  }
  FadeEdges(wind, 0.4, 0.6);
  return wind;
}

// One hoarse caw: a buzzy voice rising a little and falling away, with a
// rough half-pitch growl, pressed through the throat's nasal resonances.
Sound Caw(double pitch, double length, Random& random) {
  Sound caw = MakeSilence(length);
  Oscillator voice;
  Oscillator growl;
  OnePole shake;
  Biquad throat = MakeBandPassBiquad(1300.0, 3.0);
  Biquad nose = MakeBandPassBiquad(2100.0, 4.0);
  Biquad rasp = MakeBandPassBiquad(1600.0, 1.5);
  for (size_t i = 0; i < caw.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double shape = time / length;
    double jitter = 1.0 + 0.6 * LowPass(shake, WhiteNoise(random), 60.0);
    double frequency = pitch * (1.0 + 0.15 * std::sin(std::numbers::pi * shape) - 0.08 * shape);
    double source = NextHarmonics(voice, frequency * jitter, 20, 0.8) *
                    (1.0 + 0.35 * NextSine(growl, frequency * 0.5));
    double voiced = Filter(throat, source) + 0.7 * Filter(nose, source) + 0.2 * source;
    double level = AttackHoldRelease(time, 0.03, 0.1, length);
    caw.samples[i] = (voiced + 0.3 * Filter(rasp, WhiteNoise(random))) * level;
  }
  return caw;
}

// Three caws from across the field: dulled by distance and echoed by the
// far slopes.
Sound DistantCrow(Random& random) {
  Sound calls;
  MixInto(calls, Caw(560.0, 0.34, random), 0.02, 1.0);
  MixInto(calls, Caw(590.0, 0.32, random), 0.50, 0.9);
  MixInto(calls, Caw(540.0, 0.38, random), 0.98, 1.0);
  OnePole dullOnce;
  OnePole dullTwice;
  for (double& sample : calls.samples)
    sample = LowPass(dullTwice, LowPass(dullOnce, sample, 2800.0), 2800.0);
  Sound outdoors = AddOpenAirReflections(calls, 0.025, 0.3);
  return AddEchoes(outdoors, 0.42, 0.3, 2, 1200.0);
}

bool WriteAmbient(Sound sound, const char* name, const std::filesystem::path& outputDir) {
  FadeEdges(sound, 0.005, 0.08);
  return WriteLevelled(sound, kAmbientLoudness, AudioFile(outputDir, name));
}

}  // namespace

bool MakeAmbientSounds(const std::filesystem::path& outputDir) {
  Random windRandom = MakeRandom(2302);
  Random crowRandom = MakeRandom(2303);
  bool made = WriteAmbient(MeadowlarkSong(), "am1.wav", outputDir);
  made = WriteAmbient(GrassWind(windRandom), "am2.wav", outputDir) && made;
  made = WriteAmbient(DistantCrow(crowRandom), "am3.wav", outputDir) && made;
  return made;
}
