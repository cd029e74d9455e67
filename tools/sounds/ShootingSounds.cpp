// The shooting scene's sounds: audio/f1.wav and f2.wav, a small and a large
// covey whirring up; s1.wav..s6.wav, each gun's shot; k1.wav..k6.wav, each
// gun's click on an empty chamber.
#include <string>
#include <vector>

#include "ActionClick.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "GunshotSynth.h"
#include "LevelledWav.h"
#include "Sound.h"
#include "SoundLevels.h"
#include "WingWhirr.h"
#include "scenery/guns/GunDesigns.h"

namespace {

constexpr int kGunCount = 6;

// Heavy to light, then the double: the 12 gauge's deep boom down to the
// .410's thin crack; the double close to a 12 but with its barrels' ring.
// Columns: crack, crack pitch, crack decay, roar cutoff, blast decay,
// charge, roar decay, boom, boom weight, ring, echo delay, length, seed.
const GunshotVoice kShots[kGunCount] = {
    {0.0026, 2700.0, 0.007, 1300.0, 0.035, 9.0, 0.11, 55.0, 0.65, 0.0, 0.29, 1.2, 3101},
    {0.0023, 2950.0, 0.0065, 1600.0, 0.028, 6.0, 0.10, 63.0, 0.7, 0.0, 0.31, 1.15, 3102},
    {0.0020, 3200.0, 0.006, 1850.0, 0.022, 5.0, 0.09, 74.0, 0.55, 0.0, 0.27, 1.05, 3103},
    {0.0017, 3500.0, 0.0055, 2300.0, 0.017, 4.0, 0.075, 88.0, 0.4, 0.0, 0.30, 1.0, 3104},
    {0.0014, 3900.0, 0.005, 2500.0, 0.009, 3.0, 0.065, 108.0, 0.25, 0.0, 0.28, 0.95, 3105},
    {0.0024, 2800.0, 0.007, 1450.0, 0.032, 10.0, 0.105, 58.0, 0.6, 1650.0, 0.33, 1.2, 3106},
};

// Heavier guns have heavier parts, which ring lower.
const double kPartScale[kGunCount] = {0.9, 0.95, 1.0, 1.07, 1.14, 0.96};

std::string NumberedName(char kind, int gun) {
  return std::string(1, kind) + std::to_string(gun) + ".wav";
}

bool WriteAudio(const Sound& sound, double loudness, const std::filesystem::path& outputDir,
                const std::string& name) {
  return WriteLevelled(sound, loudness, AudioFile(outputDir, name.c_str()));
}

Sound Flush(const std::vector<Wingbeats>& birds) {
  Sound flush;
  for (const Wingbeats& bird : birds) MixInto(flush, SynthesiseWingbeats(bird), bird.start, 1.0);
  FadeEdges(flush, 0.002, 0.05);
  return flush;
}

// Birds: start, wingbeat rate, length, loudness, upper edge, seed.
// One or two birds: the second a moment after the first.
Sound SmallFlush() {
  return Flush({{0.0, 19.5, 0.95, 1.0, 3800.0, 3201}, {0.13, 21.5, 0.85, 0.6, 3500.0, 3202}});
}

// A covey: birds going up one on another's heels, each at its own rate but
// all near twenty beats a second, so their whirrs run into one.
Sound BigFlush() {
  return Flush({{0.0, 18.5, 1.4, 1.0, 3800.0, 3211},
                {0.05, 20.0, 1.3, 0.8, 3600.0, 3212},
                {0.11, 19.0, 1.45, 0.85, 3900.0, 3213},
                {0.17, 21.0, 1.2, 0.7, 3400.0, 3214},
                {0.24, 19.5, 1.35, 0.75, 3700.0, 3215},
                {0.31, 18.0, 1.3, 0.6, 3500.0, 3216},
                {0.4, 20.5, 1.2, 0.55, 3600.0, 3217}});
}

// A pump's hammer, then the slide shifting on its bars with a rattle; an
// autoloader's crisp pin, then its spring pinging; the double's heavier
// hammer, then a faint trigger spring. Ticks: at, pitch, decay, loudness.
ActionClickVoice ClickVoice(int gun) {
  double scale = kPartScale[gun - 1];
  auto seed = static_cast<uint64_t>(3300 + gun);
  switch (GetGunDesign(gun).action) {
    case GunAction::Pump:
      return {
          {0.0, 2400.0 * scale, 0.006, 1.0}, {0.028, 1300.0 * scale, 0.008, 0.6}, 2, 0.07, seed};
    case GunAction::SemiAutomatic:
      return {
          {0.0, 3100.0 * scale, 0.0055, 1.0}, {0.016, 4200.0 * scale, 0.014, 0.5}, 0, 0.055, seed};
    case GunAction::Double:
      break;
  }
  return {{0.0, 1900.0 * scale, 0.008, 1.0}, {0.034, 2800.0 * scale, 0.006, 0.4}, 0, 0.065, seed};
}

}  // namespace

bool MakeShootingSounds(const std::filesystem::path& outputDir) {
  bool made = WriteAudio(SmallFlush(), kSmallFlushLoudness, outputDir, "f1.wav");
  made = WriteAudio(BigFlush(), kBigFlushLoudness, outputDir, "f2.wav") && made;
  for (int gun = 1; gun <= kGunCount; ++gun) {
    made = WriteAudio(SynthesiseGunshot(kShots[gun - 1]), kShotLoudness[gun - 1], outputDir,
                      NumberedName('s', gun)) &&
           made;
    made = WriteAudio(SynthesiseActionClick(ClickVoice(gun)), kClickLoudness, outputDir,
                      NumberedName('k', gun)) &&
           made;
  }
  return made;
}
