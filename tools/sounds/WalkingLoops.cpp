// The hunter's walking sounds: each loop is a whole number of footfalls at
// a walker's pace, every footfall inside its own share of the loop, so the
// loop point falls in the quiet between two steps and repeats seamlessly.
#include <cmath>
#include <string>

#include "ContentFiles.h"
#include "FieldSoundSets.h"
#include "Footsteps.h"
#include "GroundBed.h"
#include "LevelledWav.h"
#include "Loudness.h"
#include "Random.h"
#include "Sound.h"
#include "SoundLevels.h"

namespace {

constexpr double kStepsPerSecond = 1.8;
// Three strides, so the small differences between steps do not repeat too
// quickly.
constexpr int kStepsPerLoop = 6;
// Quiet before each footfall; the loop starts and ends in it.
constexpr double kLeadIn = 0.03;
// The trailing foot lands a little lighter.
constexpr double kTrailingFoot = 0.86;
// The ground's own faint sound lies this many dB under the steps' loudest
// moment: heard in the gaps, never over a footfall.
constexpr double kBedBelowSteps = 30.0;

Sound WalkingLoop(int habitat, Random& random) {
  const int share = SampleCount(1.0 / kStepsPerSecond);
  Sound loop{std::vector<double>(static_cast<size_t>(share) * kStepsPerLoop, 0.0)};
  for (int step = 0; step < kStepsPerLoop; ++step) {
    double at = SampleTime(step * share) + kLeadIn + NextBetween(random, 0.0, 0.012);
    double foot = (step % 2 == 0 ? 1.0 : kTrailingFoot) * NextBetween(random, 0.88, 1.0);
    MixInto(loop, Footfall(habitat, step, random), at, foot);
  }
  const double bedLevel = std::pow(10.0, (LoudestMoment(loop) - kBedBelowSteps) / 20.0);
  MixInto(loop, GroundBed(habitat, static_cast<int>(loop.samples.size()), bedLevel, random), 0.0,
          1.0);
  return loop;
}

}  // namespace

bool MakeWalkingLoops(const std::filesystem::path& outputDir) {
  bool made = true;
  for (int habitat = 1; habitat <= 4; ++habitat) {
    Random random = MakeRandom(2100 + habitat);
    // Built piece by piece: GCC 12 warns falsely about operator+ chains here.
    std::string name = "w";
    name += std::to_string(habitat);
    name += ".wav";
    made = WriteLevelled(WalkingLoop(habitat, random), kStepLoudness,
                         AudioFile(outputDir, name.c_str())) &&
           made;
  }
  return made;
}
