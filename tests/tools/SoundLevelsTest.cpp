// The loudness plan of the whole set of sounds, measured as the ear hears
// them: the loudest 100 ms of each file, A-weighted. The 12 gauge and the
// double are loudest, the smaller gauges follow in order, the flush comes
// close below the shots, the whistles and the intro's call clearly below
// the .410, the clicks are clear but small, and the walking and ambient
// sounds are softest. Every file of audio/ has its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"
#include "tools/SoundMeasures.h"

namespace {

using measure::kRate;
using measure::LoudestMoment;

using Group = std::vector<std::string>;

const Group kHeavyShots = {"s1.wav", "s6.wav"};
const Group kSixteenGauge = {"s2.wav"};
const Group kTwentyGauge = {"s3.wav"};
const Group kTwentyEightGauge = {"s4.wav"};
const Group kFourTen = {"s5.wav"};
const Group kFlushes = {"f1.wav", "f2.wav"};
const Group kWhistles = {"dc0.wav", "dc1.wav", "dc2.wav", "dc3.wav", "dc4.wav"};
const Group kIntro = {"db1.wav"};
const Group kClicks = {"k1.wav", "k2.wav", "k3.wav", "k4.wav", "k5.wav", "k6.wav"};
const Group kSteps = {"w1.wav", "w2.wav", "w3.wav", "w4.wav", "wdead.wav"};
const Group kAmbient = {"am1.wav", "am2.wav", "am3.wav"};

const std::vector<const Group*> kPlan = {
    &kHeavyShots, &kSixteenGauge, &kTwentyGauge, &kTwentyEightGauge,
    &kFourTen,    &kFlushes,      &kWhistles,    &kIntro,
    &kClicks,     &kSteps,        &kAmbient};

// Every file's loudness, measured once for all the tests here.
const std::map<std::string, double>& Loudness() {
  static const std::map<std::string, double> loudness = [] {
    std::map<std::string, double> measured;
    for (const auto& entry : std::filesystem::directory_iterator(BuildDirectory() / "audio")) {
      if (entry.path().extension() != ".wav") continue;
      measured[entry.path().filename().string()] =
          LoudestMoment(measure::ReadWav(entry.path()).samples);
    }
    return measured;
  }();
  return loudness;
}

double LoudnessOf(const std::string& name) {
  const auto found = Loudness().find(name);
  return found == Loudness().end() ? -200.0 : found->second;
}

double Loudest(const Group& group) {
  double loudest = -200.0;
  for (const std::string& name : group) loudest = std::max(loudest, LoudnessOf(name));
  return loudest;
}

double Softest(const Group& group) {
  double softest = 0.0;
  for (const std::string& name : group) softest = std::min(softest, LoudnessOf(name));
  return softest;
}

TEST(SoundLevelPlan, EveryFileHasItsPlaceInThePlan) {
  ASSERT_FALSE(Loudness().empty());
  for (const auto& [name, loudness] : Loudness()) {
    const bool planned = std::any_of(kPlan.begin(), kPlan.end(), [&](const Group* group) {
      return std::find(group->begin(), group->end(), name) != group->end();
    });
    EXPECT_TRUE(planned) << name << " has no place in the loudness plan";
    // The measured figures, for the test report.
    ::testing::Test::RecordProperty(name, std::to_string(loudness));
  }
  for (const Group* group : kPlan)
    for (const std::string& name : *group)
      EXPECT_TRUE(Loudness().count(name)) << name << " is missing";
}

// One group at least `margin` dB under another, and where `within` is set,
// no further under it than that.
struct Below {
  const char* what;
  const Group& louder;
  const Group& softer;
  double margin;
  double within;
};

TEST(SoundLevelPlan, EachKindSitsBelowTheOnesAboveIt) {
  constexpr double kNoLimit = 100.0;
  const Below plan[] = {
      {"the 16 gauge under the 12 and the double", kHeavyShots, kSixteenGauge, 0.5, kNoLimit},
      {"the 20 gauge under the 16", kSixteenGauge, kTwentyGauge, 0.5, kNoLimit},
      {"the 28 gauge under the 20", kTwentyGauge, kTwentyEightGauge, 0.5, kNoLimit},
      {"the .410 under the 28", kTwentyEightGauge, kFourTen, 0.5, kNoLimit},
      {"the flush close under the .410", kFourTen, kFlushes, 0.3, 3.0},
      {"the whistles well under the .410", kFourTen, kWhistles, 3.0, kNoLimit},
      {"the whistles under the flush", kFlushes, kWhistles, 0.5, kNoLimit},
      {"the intro's call well under the .410", kFourTen, kIntro, 3.0, kNoLimit},
      {"the clicks under the whistles", kWhistles, kClicks, 2.0, kNoLimit},
      {"the clicks under the intro", kIntro, kClicks, 2.0, kNoLimit},
      {"the steps under the clicks", kClicks, kSteps, 1.0, kNoLimit},
      {"the ambient sounds under the clicks", kClicks, kAmbient, 1.0, kNoLimit},
      {"the bird calls and wind well under the flush", kFlushes, kAmbient, 6.0, kNoLimit},
  };
  for (const Below& below : plan) {
    SCOPED_TRACE(below.what);
    const double gap = Softest(below.louder) - Loudest(below.softer);
    EXPECT_GE(gap, below.margin);
    EXPECT_LE(Loudest(below.louder) - Loudest(below.softer), below.within);
  }
}

// Sounds of one kind are matched, so that no whistle, click or ground
// jumps out of its set.
TEST(SoundLevelPlan, SoundsOfOneKindAreMatched) {
  for (const Group* group : {&kHeavyShots, &kFlushes, &kWhistles, &kClicks, &kSteps, &kAmbient}) {
    SCOPED_TRACE(group->front());
    EXPECT_LE(Loudest(*group) - Softest(*group), 2.0);
  }
}

// The set as a whole sits where a player's volume expects it: shots loud
// but not at the edge, the softest still heard.
TEST(SoundLevelPlan, TheSetSpansAUsableRange) {
  EXPECT_LE(Loudest(kHeavyShots), -8.0);
  EXPECT_GE(Softest(kHeavyShots), -14.0);
  EXPECT_GE(Softest(kAmbient), -32.0);
  EXPECT_GE(Softest(kSteps), -32.0);
}

// The measure itself, on sounds whose answer is known: the A-weighting at
// the standard's table frequencies, a full-scale sine and square, and a
// short burst counted against the whole window.
TEST(SoundLevelPlan, LoudnessMeasureFollowsTheStandardWeighting) {
  struct Point {
    double frequency;
    double decibels;  // from the standard's table
  };
  for (const Point& point :
       {Point{50.0, -30.2}, Point{100.0, -19.1}, Point{250.0, -8.6}, Point{1000.0, 0.0},
        Point{2000.0, 1.2}, Point{4000.0, 1.0}, Point{8000.0, -1.1}, Point{10000.0, -2.5}}) {
    EXPECT_NEAR(measure::AWeighting(point.frequency), point.decibels, 0.1) << point.frequency;
  }
}

std::vector<double> Sine(double frequency, double seconds, double amplitude) {
  std::vector<double> samples(measure::SampleAt(seconds));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2.0 * 3.141592653589793 * frequency * i / kRate);
  return samples;
}

TEST(SoundLevelPlan, LoudnessMeasureReadsKnownSounds) {
  struct Case {
    const char* what;
    std::vector<double> samples;
    double decibels;
  };
  const std::vector<double> square(measure::SampleAt(0.5), 1.0);
  const Case cases[] = {
      {"full-scale 1 kHz sine", Sine(1000.0, 0.5, 1.0), -3.0},
      {"half-scale 1 kHz sine", Sine(1000.0, 0.5, 0.5), -9.0},
      {"full-scale 100 Hz sine, weighted down", Sine(100.0, 0.5, 1.0), -3.0 - 19.1},
      {"50 ms of a 1 kHz sine, half the window", Sine(1000.0, 0.05, 1.0), -6.0},
  };
  for (const Case& test : cases)
    EXPECT_NEAR(LoudestMoment(test.samples), test.decibels, 0.25) << test.what;
}

}  // namespace
