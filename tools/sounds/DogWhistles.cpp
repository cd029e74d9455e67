// The dog commands, whistled: Stay one long blast, Hunt two short ones,
// Come a fast trill, Heel a falling two-note and Flush a sharp rising
// double. The game waits for a call to end, so each stays short.
#include <string>
#include <vector>

#include "ContentFiles.h"
#include "FieldSoundSets.h"
#include "LevelledWav.h"
#include "Random.h"
#include "Sound.h"
#include "SoundLevels.h"
#include "Whistles.h"

namespace {

struct TimedBlast {
  double start;
  WhistleBlast blast;
};

// A breath of quiet before the first blast.
constexpr double kLeadIn = 0.01;

std::vector<TimedBlast> StayCall() {
  return {{0.0, WhistleBlast{.length = 0.85,
                             .startFrequency = 2500.0,
                             .endFrequency = 2650.0,
                             .glideTime = 0.05,
                             .breath = 0.25}}};
}

std::vector<TimedBlast> HuntCall() {
  WhistleBlast pip{.length = 0.14,
                   .startFrequency = 2800.0,
                   .endFrequency = 3000.0,
                   .glideTime = 0.02,
                   .breath = 0.25};
  return {{0.0, pip}, {0.23, pip}};
}

std::vector<TimedBlast> ComeCall() {
  return {{0.0, WhistleBlast{.length = 0.75,
                             .startFrequency = 2600.0,
                             .endFrequency = 2750.0,
                             .glideTime = 0.03,
                             .trillRate = 17.0,
                             .trillDepth = 0.06,
                             .breath = 0.2}}};
}

std::vector<TimedBlast> HeelCall() {
  return {{0.0, WhistleBlast{.length = 0.22,
                             .startFrequency = 3100.0,
                             .endFrequency = 3250.0,
                             .glideTime = 0.02,
                             .breath = 0.25}},
          {0.27, WhistleBlast{.length = 0.34,
                              .startFrequency = 2500.0,
                              .endFrequency = 2350.0,
                              .glideTime = 0.08,
                              .breath = 0.25}}};
}

std::vector<TimedBlast> FlushCall() {
  WhistleBlast rise{.length = 0.15,
                    .startFrequency = 1950.0,
                    .endFrequency = 3450.0,
                    .glideTime = 0.055,
                    .breath = 0.3};
  return {{0.0, rise}, {0.22, rise}};
}

Sound Whistled(const std::vector<TimedBlast>& blasts, Random& random) {
  Sound call;
  for (const TimedBlast& timed : blasts)
    MixInto(call, BlowWhistle(timed.blast, random), kLeadIn + timed.start, 1.0);
  // Heard outdoors: a short bloom from the ground and the nearby cover.
  Sound outdoors = AddOpenAirReflections(call, 0.013, 0.14);
  FadeEdges(outdoors, 0.002, 0.01);
  return outdoors;
}

}  // namespace

bool MakeDogWhistles(const std::filesystem::path& outputDir) {
  const std::vector<std::vector<TimedBlast>> calls = {StayCall(), HuntCall(), ComeCall(),
                                                      HeelCall(), FlushCall()};
  bool made = true;
  for (size_t command = 0; command < calls.size(); ++command) {
    Random random = MakeRandom(2200 + command);
    // Built piece by piece: GCC 12 warns falsely about operator+ chains here.
    std::string name = "dc";
    name += std::to_string(command);
    name += ".wav";
    made = WriteLevelled(Whistled(calls[command], random), kWhistleLoudness,
                         AudioFile(outputDir, name.c_str())) &&
           made;
  }
  return made;
}
