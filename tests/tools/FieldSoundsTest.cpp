// The field's sounds as the content generator writes them: the walking
// loops audio/w1..w4.wav, the whistled dog commands dc0..dc4.wav and the
// ambient sounds am1..am3.wav. Each is a game WAV that starts and ends in
// silence (its loudness is held by the plan's own test); the loops step at a
// walker's pace with body, over a faint bed of their ground, each ground its
// own colour, and join seamlessly; every command whistles its own pattern in
// the whistle band; the wind is a dark rush in slow gusts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"
#include "tools/SoundMeasures.h"

namespace {

using measure::BandShare;
using measure::Centroid;
using measure::Decibels;
using measure::kRate;
using measure::Percentile;
using measure::Wav;

// The build's sound `name`.
Wav ReadWav(const std::string& name) {
  return measure::LoadAudio(name);
}

double Seconds(const Wav& wav) {
  return static_cast<double>(wav.samples.size()) / kRate;
}

double Peak(const std::vector<double>& samples, size_t from, size_t to) {
  double peak = 0.0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// Root-mean-square level in frames of `frame` samples.
std::vector<double> Envelope(const std::vector<double>& samples, size_t frame) {
  return measure::FrameLevels(samples, static_cast<double>(frame) / kRate);
}

std::string Numbered(const char* stem, int number) {
  std::string name = stem;
  name += std::to_string(number);
  name += ".wav";
  return name;
}

struct Expected {
  std::string name;
  double shortest;
  double longest;
};

std::vector<Expected> FieldSoundFiles() {
  std::vector<Expected> files;
  for (int habitat = 1; habitat <= 4; ++habitat)
    files.push_back({Numbered("w", habitat), 2.2, 4.5});
  const double commandLengths[][2] = {{0.8, 1.2}, {0.4, 0.7}, {0.6, 1.0}, {0.5, 0.9}, {0.4, 0.7}};
  for (int command = 0; command <= 4; ++command)
    files.push_back(
        {Numbered("dc", command), commandLengths[command][0], commandLengths[command][1]});
  const double ambientLengths[][2] = {{1.2, 2.5}, {3.0, 4.0}, {1.5, 3.0}};
  for (int ambient = 1; ambient <= 3; ++ambient)
    files.push_back(
        {Numbered("am", ambient), ambientLengths[ambient - 1][0], ambientLengths[ambient - 1][1]});
  return files;
}

TEST(FieldSoundFiles, EveryFileIsAGameWavOfItsLength) {
  for (const Expected& expected : FieldSoundFiles()) {
    SCOPED_TRACE(expected.name);
    const Wav wav = ReadWav(expected.name);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, kRate);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_GE(Seconds(wav), expected.shortest);
    EXPECT_LE(Seconds(wav), expected.longest);
  }
}

TEST(FieldSoundFiles, EveryFilePeaksBelowFullScaleAndStartsAndEndsSilent) {
  for (const Expected& expected : FieldSoundFiles()) {
    SCOPED_TRACE(expected.name);
    const Wav wav = ReadWav(expected.name);
    ASSERT_GT(wav.samples.size(), 200u);
    EXPECT_LT(Peak(wav.samples, 0, wav.samples.size()), 0.95);
    EXPECT_EQ(wav.samples.front(), 0.0);
    EXPECT_EQ(wav.samples.back(), 0.0);
    // Faded in and out, never a jump at either end.
    const size_t edge = kRate / 1000;
    EXPECT_LT(Peak(wav.samples, 0, edge), 0.02);
    EXPECT_LT(Peak(wav.samples, wav.samples.size() - edge, wav.samples.size()), 0.02);
  }
}

TEST(WalkingLoopFiles, LoopPointFallsInTheQuietBetweenSteps) {
  for (int habitat = 1; habitat <= 4; ++habitat) {
    SCOPED_TRACE(habitat);
    const Wav loop = ReadWav(Numbered("w", habitat));
    ASSERT_GT(loop.samples.size(), static_cast<size_t>(kRate));
    // 10 ms either side of the join stay below -40 dB of full scale.
    const size_t quiet = kRate / 100;
    const size_t size = loop.samples.size();
    EXPECT_LT(Peak(loop.samples, 0, quiet), 0.01);
    EXPECT_LT(Peak(loop.samples, size - quiet, size), 0.01);
    EXPECT_NEAR(loop.samples.back(), loop.samples.front(), 0.001);
  }
}

// The lag, in seconds, at which the loop's level envelope best matches
// itself, searched over the plausible lengths of one step.
double StepPeriod(const std::vector<double>& samples) {
  constexpr size_t kFrame = kRate / 100;
  std::vector<double> levels = Envelope(samples, kFrame);
  double mean = 0.0;
  for (double level : levels) mean += level / levels.size();
  double bestMatch = -1e300;
  size_t bestLag = 0;
  for (size_t lag = 35; lag <= 80; ++lag) {
    // The loop repeats, so the envelope wraps around.
    double match = 0.0;
    for (size_t i = 0; i < levels.size(); ++i)
      match += (levels[i] - mean) * (levels[(i + lag) % levels.size()] - mean);
    if (match > bestMatch) {
      bestMatch = match;
      bestLag = lag;
    }
  }
  return static_cast<double>(bestLag * kFrame) / kRate;
}

TEST(WalkingLoopFiles, StepAboutOneAndAHalfToTwoTimesASecondAndHoldWholeSteps) {
  for (int habitat = 1; habitat <= 4; ++habitat) {
    SCOPED_TRACE(habitat);
    const Wav loop = ReadWav(Numbered("w", habitat));
    const double period = StepPeriod(loop.samples);
    EXPECT_GE(1.0 / period, 1.6);
    EXPECT_LE(1.0 / period, 2.0);
    const double steps = Seconds(loop) / period;
    EXPECT_NEAR(steps, std::round(steps), 0.1);
  }
}

// How long a footfall takes to swell from a tenth of its loudest to its
// loudest, in seconds, as the median over the loop's steps.
double MedianRise(const std::vector<double>& samples, double period) {
  constexpr size_t kFrame = kRate / 400;
  const std::vector<double> levels = Envelope(samples, kFrame);
  const size_t framesPerStep = static_cast<size_t>(period * kRate / kFrame);
  std::vector<double> rises;
  for (size_t start = 0; start + framesPerStep <= levels.size(); start += framesPerStep) {
    auto first = levels.begin() + start;
    auto loudest = std::max_element(first, first + framesPerStep);
    auto onset = std::find_if(first, loudest, [&](double level) { return level > *loudest / 10; });
    rises.push_back(static_cast<double>((loudest - onset) * kFrame) / kRate);
  }
  std::sort(rises.begin(), rises.end());
  return rises.empty() ? 0.0 : rises[rises.size() / 2];
}

TEST(WalkingLoopFiles, GroundsThatCrunchStrikeSharplyAndCoverSwishesIn) {
  struct Ground {
    int habitat;
    double shortestRise;
    double longestRise;
  };
  // Gravel and leaf litter crack at once under the heel; the leg swishes
  // through grass and drags through brush before the foot lands.
  const Ground grounds[] = {{1, 0.0, 0.02}, {2, 0.04, 0.2}, {3, 0.04, 0.2}, {4, 0.0, 0.02}};
  for (const Ground& ground : grounds) {
    SCOPED_TRACE(ground.habitat);
    const Wav loop = ReadWav(Numbered("w", ground.habitat));
    const double rise = MedianRise(loop.samples, StepPeriod(loop.samples));
    EXPECT_GE(rise, ground.shortestRise);
    EXPECT_LE(rise, ground.longestRise);
  }
}

// The weight of a step: a good share of each loop's energy lies at
// 250-1000 Hz, where a boot meets the ground, not only in a crackle above
// and a thump below.
TEST(WalkingLoopFiles, StepsHaveBodyAt250To1000Hz) {
  for (int habitat = 1; habitat <= 4; ++habitat) {
    SCOPED_TRACE(habitat);
    EXPECT_GE(BandShare(ReadWav(Numbered("w", habitat)).samples, 250.0, 1000.0), 0.2);
  }
}

// Between the steps the ground is faintly heard, never digital silence:
// the quietest hundredths of a second sit well above nothing but far under
// the steps.
TEST(WalkingLoopFiles, AFaintBedOfTheGroundLiesBetweenSteps) {
  for (int habitat = 1; habitat <= 4; ++habitat) {
    SCOPED_TRACE(habitat);
    const std::vector<double> levels =
        Envelope(ReadWav(Numbered("w", habitat)).samples, kRate / 100);
    const double floor = Decibels(Percentile(levels, 0.05));
    const double steps = Decibels(Percentile(levels, 0.95));
    EXPECT_GE(floor, -70.0);
    EXPECT_LE(floor, steps - 20.0);
  }
}

// Gravel crunches brightest, grass swishes lower, brush rustles lower
// still and the leaf litter and duff under trees are darkest: each ground
// a colour of its own, not only a shape of its own.
TEST(WalkingLoopFiles, EachGroundHasItsOwnColour) {
  const int brightestFirst[] = {1, 2, 3, 4};
  double brighter = 0.0;
  for (int habitat : brightestFirst) {
    SCOPED_TRACE(habitat);
    const double centroid = Centroid(ReadWav(Numbered("w", habitat)).samples);
    if (brighter > 0.0) {
      EXPECT_GE(brighter / centroid, 1.2);
    }
    brighter = centroid;
  }
}

// Whistle blasts: runs of 10 ms frames louder than half the loudest frame.
struct Blast {
  size_t first;  // sample index
  size_t end;
};

std::vector<Blast> Blasts(const std::vector<double>& samples) {
  constexpr size_t kFrame = kRate / 100;
  const std::vector<double> levels = Envelope(samples, kFrame);
  const double loudest = *std::max_element(levels.begin(), levels.end());
  std::vector<Blast> blasts;
  bool inBlast = false;
  for (size_t i = 0; i < levels.size(); ++i) {
    const bool loud = levels[i] > loudest / 2;
    if (loud && !inBlast) blasts.push_back({i * kFrame, 0});
    if (loud) blasts.back().end = (i + 1) * kFrame;
    inBlast = loud;
  }
  return blasts;
}

// The loudest frequency between 1 and 5 kHz in a Hann-windowed stretch of
// 512 samples centred on `centre`, to 10 Hz.
double Pitch(const std::vector<double>& samples, size_t centre) {
  constexpr size_t kWindow = 512;
  const size_t start = centre > kWindow / 2 ? centre - kWindow / 2 : 0;
  double bestPower = -1.0;
  double bestFrequency = 0.0;
  for (double frequency = 1000.0; frequency <= 5000.0; frequency += 10.0) {
    double re = 0.0;
    double im = 0.0;
    for (size_t i = 0; i < kWindow && start + i < samples.size(); ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kWindow);
      const double angle = 2.0 * std::numbers::pi * frequency * i / kRate;
      re += samples[start + i] * hann * std::cos(angle);
      im += samples[start + i] * hann * std::sin(angle);
    }
    if (re * re + im * im > bestPower) {
      bestPower = re * re + im * im;
      bestFrequency = frequency;
    }
  }
  return bestFrequency;
}

// A blast's pitch 20 ms after it starts, and 20 ms before it ends.
double OnsetPitch(const std::vector<double>& samples, const Blast& blast) {
  return Pitch(samples, blast.first + kRate / 50);
}

double EndPitch(const std::vector<double>& samples, const Blast& blast) {
  return Pitch(samples, blast.end - kRate / 50);
}

double MiddlePitch(const std::vector<double>& samples, const Blast& blast) {
  return Pitch(samples, (blast.first + blast.end) / 2);
}

TEST(DogWhistleFiles, StayIsOneLongSteadyBlast) {
  const Wav stay = ReadWav("dc0.wav");
  const std::vector<Blast> blasts = Blasts(stay.samples);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_GE(static_cast<double>(blasts[0].end - blasts[0].first) / kRate, 0.6);
  EXPECT_NEAR(EndPitch(stay.samples, blasts[0]) / OnsetPitch(stay.samples, blasts[0]), 1.0, 0.1);
}

TEST(DogWhistleFiles, HuntIsTwoShortBlastsOnOnePitch) {
  const Wav hunt = ReadWav("dc1.wav");
  const std::vector<Blast> blasts = Blasts(hunt.samples);
  ASSERT_EQ(blasts.size(), 2u);
  for (const Blast& blast : blasts)
    EXPECT_LE(static_cast<double>(blast.end - blast.first) / kRate, 0.25);
  EXPECT_NEAR(MiddlePitch(hunt.samples, blasts[1]) / MiddlePitch(hunt.samples, blasts[0]), 1.0,
              0.05);
}

TEST(DogWhistleFiles, ComeIsAFastTrill) {
  const Wav come = ReadWav("dc2.wav");
  const std::vector<Blast> pulses = Blasts(come.samples);
  ASSERT_GE(pulses.size(), 8u);
  const double span = static_cast<double>(pulses.back().first - pulses.front().first) / kRate;
  const double rate = (pulses.size() - 1) / span;
  EXPECT_GE(rate, 10.0);
  EXPECT_LE(rate, 30.0);
}

TEST(DogWhistleFiles, HeelFallsFromAHighNoteToALowerOne) {
  const Wav heel = ReadWav("dc3.wav");
  const std::vector<Blast> blasts = Blasts(heel.samples);
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_LT(MiddlePitch(heel.samples, blasts[1]), 0.9 * MiddlePitch(heel.samples, blasts[0]));
}

TEST(DogWhistleFiles, FlushIsTwoSharplyRisingBlasts) {
  const Wav flush = ReadWav("dc4.wav");
  const std::vector<Blast> blasts = Blasts(flush.samples);
  ASSERT_EQ(blasts.size(), 2u);
  for (const Blast& blast : blasts)
    EXPECT_GT(EndPitch(flush.samples, blast), 1.15 * OnsetPitch(flush.samples, blast));
}

TEST(DogWhistleFiles, EnergyLiesMostlyInTheWhistleBand) {
  for (int command = 0; command <= 4; ++command) {
    SCOPED_TRACE(command);
    EXPECT_GE(BandShare(ReadWav(Numbered("dc", command)).samples, 1500.0, 4000.0), 0.85);
  }
}

// Wind through grass is a dark rush: most of it below 500 Hz, rolling off
// above, and next to nothing left up where a hiss would be.
TEST(AmbientSoundFiles, WindRollsOffAbove500Hz) {
  const std::vector<double> wind = ReadWav("am2.wav").samples;
  EXPECT_GE(BandShare(wind, 0.0, 500.0), 0.75);
  EXPECT_LE(Decibels(std::sqrt(BandShare(wind, 1000.0, 2000.0))),
            Decibels(std::sqrt(BandShare(wind, 250.0, 500.0))) - 10.0);
  EXPECT_LE(BandShare(wind, 2000.0, kRate / 2.0), 0.02);
}

// Gusts: swells of the level that rise at least `depth` dB from the lull
// before them and fall as far again.
int Gusts(const std::vector<double>& levels, double depth) {
  int gusts = 0;
  bool rising = true;
  double lull = Decibels(levels.front());
  double crest = lull;
  for (double level : levels) {
    const double decibels = Decibels(level);
    if (rising) {
      lull = std::min(lull, decibels);
      if (decibels >= lull + depth) {
        rising = false;
        crest = decibels;
      }
    } else {
      crest = std::max(crest, decibels);
      if (decibels <= crest - depth) {
        ++gusts;
        rising = true;
        lull = decibels;
      }
    }
  }
  return gusts;
}

TEST(AmbientSoundFiles, WindBlowsInSlowGusts) {
  const std::vector<double> levels = Envelope(ReadWav("am2.wav").samples, kRate / 10);
  EXPECT_GE(Gusts(levels, 6.0), 3);
}

TEST(AmbientSoundFiles, SongFallsAndWindSwellsAndDies) {
  const Wav song = ReadWav("am1.wav");
  const std::vector<Blast> notes = Blasts(song.samples);
  ASSERT_GE(notes.size(), 5u);
  EXPECT_LT(MiddlePitch(song.samples, notes.back()), 0.8 * MiddlePitch(song.samples, notes[0]));

  const Wav wind = ReadWav("am2.wav");
  const std::vector<double> levels = Envelope(wind.samples, kRate / 10);
  const double loudest = *std::max_element(levels.begin(), levels.end());
  EXPECT_LT(levels.front(), loudest / 4);
  EXPECT_LT(levels.back(), loudest / 4);
  const size_t gust = std::max_element(levels.begin(), levels.end()) - levels.begin();
  EXPECT_GT(gust, levels.size() / 5);
  EXPECT_LT(gust, levels.size() * 4 / 5);
}

}  // namespace
