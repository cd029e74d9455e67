// The shooting scene's sounds as the generator writes them: the covey's
// flush, each gun's shot and each gun's empty click are game WAV files with
// the length, loudness, colour and shape the scene relies on.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"
#include "tools/SoundMeasures.h"

namespace {

namespace fs = std::filesystem;

using measure::BandShare;
using measure::FrameLevels;
using measure::kRate;
using measure::LoadAudio;
using measure::LoudestMoment;
using measure::Opening;
using measure::Peak;
using measure::PeakSeconds;
using measure::Rms;
using measure::SampleAt;
using measure::Span;
using measure::Wav;

// Built piece by piece: GCC 12 warns falsely about operator+ chains here.
std::string NumberedName(char kind, int gun) {
  std::string name(1, kind);
  name += std::to_string(gun);
  name += ".wav";
  return name;
}

std::string Shot(int gun) {
  return NumberedName('s', gun);
}

std::string Click(int gun) {
  return NumberedName('k', gun);
}

std::vector<std::string> ShootingSoundNames() {
  std::vector<std::string> names = {"f1.wav", "f2.wav"};
  for (int gun = 1; gun <= 6; ++gun) {
    names.push_back(Shot(gun));
    names.push_back(Click(gun));
  }
  return names;
}

// Sign changes per second: rises with the pitch of a noise.
double ZeroCrossingRate(const std::vector<double>& samples) {
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    if ((samples[i - 1] < 0.0) != (samples[i] < 0.0)) ++crossings;
  return crossings * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

struct Periodicity {
  double rate = 0.0;      // Hz of the strongest repeat
  double strength = 0.0;  // normalised autocorrelation at that repeat
};

// The strongest amplitude modulation between 8 and 60 Hz: the rectified
// sound averaged per millisecond, its slow swell removed, autocorrelated.
Periodicity Modulation(const std::vector<double>& samples) {
  constexpr int kBlock = 22;  // about a millisecond
  constexpr double kBlockRate = static_cast<double>(kRate) / kBlock;
  std::vector<double> envelope;
  for (size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
    double sum = 0.0;
    for (int i = 0; i < kBlock; ++i) sum += std::abs(samples[at + static_cast<size_t>(i)]);
    envelope.push_back(sum / kBlock);
  }
  const int count = static_cast<int>(envelope.size());
  std::vector<double> detail(envelope.size());
  for (int i = 0; i < count; ++i) {
    int first = std::max(0, i - 50), last = std::min(count - 1, i + 50);
    double sum = 0.0;
    for (int j = first; j <= last; ++j) sum += envelope[static_cast<size_t>(j)];
    detail[static_cast<size_t>(i)] = envelope[static_cast<size_t>(i)] - sum / (last - first + 1);
  }
  double energy = 0.0;
  for (double value : detail) energy += value * value;
  Periodicity best;
  if (energy <= 0.0) return best;
  for (int lag = static_cast<int>(kBlockRate / 60.0); lag <= static_cast<int>(kBlockRate / 8.0);
       ++lag) {
    double sum = 0.0;
    for (int i = 0; i + lag < count; ++i)
      sum += detail[static_cast<size_t>(i)] * detail[static_cast<size_t>(i + lag)];
    if (sum / energy > best.strength) best = {kBlockRate / lag, sum / energy};
  }
  return best;
}

// How alike one beat is to the next: a whirr needs more than the floor; a
// machine, every stroke alike and on time, reaches the ceiling, a bird whose
// beats vary in strength, shape and timing and pause for glides does not.
constexpr double kWingbeatStrength = 0.35;
constexpr double kMachineStrength = 0.65;

TEST(ShootingSounds, EveryFileIsMonoSixteenBitPcmAt22050) {
  for (const std::string& name : ShootingSoundNames()) {
    const Wav wav = LoadAudio(name);
    EXPECT_EQ(wav.format, 1) << name;
    EXPECT_EQ(wav.channels, 1) << name;
    EXPECT_EQ(wav.rate, kRate) << name;
    EXPECT_EQ(wav.bits, 16) << name;
    EXPECT_FALSE(wav.samples.empty()) << name;
  }
}

TEST(ShootingSounds, EveryFileStartsAndEndsAtZeroBelowFullScale) {
  constexpr double kOneStep = 1.0 / 32768.0;
  for (const std::string& name : ShootingSoundNames()) {
    const Wav wav = LoadAudio(name);
    ASSERT_FALSE(wav.samples.empty()) << name;
    EXPECT_LE(std::abs(wav.samples.front()), kOneStep) << name;
    EXPECT_LE(std::abs(wav.samples.back()), kOneStep) << name;
    EXPECT_LT(Peak(wav.samples), 0.95) << name;
    EXPECT_GT(Peak(wav.samples), 0.2) << name << " is too faint to be heard";
  }
}

struct LengthRange {
  std::string name;
  double shortest;
  double longest;
};

TEST(ShootingSounds, LengthsFitTheirUse) {
  std::vector<LengthRange> ranges = {{"f1.wav", 0.8, 1.2}, {"f2.wav", 1.5, 2.0}};
  for (int gun = 1; gun <= 6; ++gun) {
    ranges.push_back({Shot(gun), 0.5, 1.5});
    ranges.push_back({Click(gun), 0.02, 0.08});
  }
  for (const LengthRange& range : ranges) {
    const double seconds = LoadAudio(range.name).Seconds();
    EXPECT_GE(seconds, range.shortest) << range.name;
    EXPECT_LT(seconds, range.longest) << range.name;
  }
}

TEST(ShootingSounds, BigCoveyFlushesLongerAndLouderThanOneOrTwoBirds) {
  const Wav small = LoadAudio("f1.wav");
  const Wav big = LoadAudio("f2.wav");
  EXPECT_GT(big.Seconds(), small.Seconds());
  EXPECT_GT(LoudestMoment(big.samples), LoudestMoment(small.samples));
  EXPECT_GT(Rms(big.samples), Rms(small.samples));
}

TEST(ShootingSounds, FlushesBurstUpAtOnceAndFadeAway) {
  for (const char* name : {"f1.wav", "f2.wav"}) {
    const std::vector<double> envelope = FrameLevels(LoadAudio(name).samples, 0.002);
    ASSERT_GT(envelope.size(), 100u) << name;
    const double loudest = *std::max_element(envelope.begin(), envelope.end());
    auto firstLoud = std::find_if(envelope.begin(), envelope.end(),
                                  [&](double level) { return level > 0.5 * loudest; });
    EXPECT_LT((firstLoud - envelope.begin()) * 0.002, 0.06) << name << " starts too slowly";
    const std::vector<double> tail(
        envelope.end() - static_cast<std::ptrdiff_t>(envelope.size() / 10), envelope.end());
    EXPECT_LT(*std::max_element(tail.begin(), tail.end()), 0.1 * loudest) << name;
  }
}

TEST(ShootingSounds, FlushesWhirrAtTheWingbeatRateButNotLikeAMachine) {
  for (const char* name : {"f1.wav", "f2.wav"}) {
    const Periodicity wings = Modulation(LoadAudio(name).samples);
    EXPECT_GE(wings.rate, 15.0) << name;
    EXPECT_LE(wings.rate, 25.0) << name;
    EXPECT_GT(wings.strength, kWingbeatStrength) << name;
    EXPECT_LT(wings.strength, kMachineStrength) << name;
  }
}

// Noise beating `rate` times a second (none if 0), each beat a little early
// or late by up to `wobble` of a beat, fading as a flush does.
std::vector<double> BeatingNoise(double rate, double wobble) {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> samples(SampleAt(1.0));
  double phase = 0.0;
  double beatRate = rate;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    phase += beatRate / kRate;
    if (phase >= 1.0) {
      phase -= 1.0;
      beatRate = rate * (1.0 + wobble * (2.0 * unit(engine) - 1.0));
    }
    const double beat = rate > 0.0 ? 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase) : 1.0;
    samples[i] = (2.0 * unit(engine) - 1.0) * std::exp(-time / 0.4) * beat;
  }
  return samples;
}

// The measure above finds a beat where there is one and none in plain
// fading noise, so the flush check cannot pass on any noise at all; and a
// machine's beat, every stroke alike and on time, stands out above the
// ceiling a bird's stays under.
TEST(ShootingSounds, WingbeatMeasureTellsBeatingFromSteadyNoiseAndFromAMachine) {
  struct Case {
    double beatRate;  // 0 for none
    double wobble;
    bool beating;
    bool machine;
  };
  for (const Case& test :
       {Case{20.0, 0.0, true, true}, Case{20.0, 0.04, true, true}, Case{0.0, 0.0, false, false}}) {
    const Periodicity found = Modulation(BeatingNoise(test.beatRate, test.wobble));
    EXPECT_EQ(found.strength > kWingbeatStrength, test.beating) << test.beatRate;
    EXPECT_EQ(found.strength >= kMachineStrength, test.machine) << test.beatRate;
    if (test.beating) {
      EXPECT_NEAR(found.rate, test.beatRate, 1.0);
    }
  }
}

// Wings beating close by push air as well as hiss: a thrum below 500 Hz.
TEST(ShootingSounds, FlushesThrumBelowTheirHiss) {
  for (const char* name : {"f1.wav", "f2.wav"}) {
    const std::vector<double> samples = LoadAudio(name).samples;
    EXPECT_GE(BandShare(samples, 0.0, 500.0), 0.15) << name;
    EXPECT_GE(BandShare(samples, 500.0, 5000.0), 0.5) << name << " lost its hiss";
  }
}

// A shot cracks: in its first 20 ms a good share of the energy lies at
// 2-5 kHz, where the ear is keenest, and some above 3 kHz lasts on into the
// roar, so no gun thumps like a door.
TEST(ShootingSounds, ShotsCrackBrightlyBeforeTheRoar) {
  for (int gun = 1; gun <= 6; ++gun) {
    const std::vector<double> samples = LoadAudio(Shot(gun)).samples;
    const std::vector<double> crack = Opening(samples, 0.02);
    EXPECT_GE(BandShare(crack, 2000.0, 5000.0), 0.2) << Shot(gun);
    EXPECT_GE(BandShare(crack, 3000.0, kRate / 2.0), 0.1) << Shot(gun);
    EXPECT_GE(BandShare(samples, 3000.0, kRate / 2.0), 0.03) << Shot(gun);
  }
}

// Guns 1 to 5 go from the 12 gauge to the .410: each a little quieter to
// the ear and in body, and higher-pitched.
TEST(ShootingSounds, ShotsGetLighterFromTwelveGaugeToFourTen) {
  for (int gun = 2; gun <= 5; ++gun) {
    const Wav heavier = LoadAudio(Shot(gun - 1));
    const Wav lighter = LoadAudio(Shot(gun));
    const std::vector<double> heavierBody = Span(heavier.samples, 0.0, 0.2);
    const std::vector<double> lighterBody = Span(lighter.samples, 0.0, 0.2);
    EXPECT_GT(LoudestMoment(heavier.samples), LoudestMoment(lighter.samples)) << Shot(gun);
    EXPECT_GT(Rms(heavierBody), Rms(lighterBody)) << Shot(gun);
    EXPECT_LT(ZeroCrossingRate(heavierBody), ZeroCrossingRate(lighterBody)) << Shot(gun);
  }
}

TEST(ShootingSounds, TwelveGaugeIsTheLoudestSoundOfTheGame) {
  const double twelve = LoudestMoment(LoadAudio(Shot(1)).samples);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(BuildDirectory() / "audio")) {
    if (entry.path().extension() != ".wav") continue;
    EXPECT_LE(LoudestMoment(measure::ReadWav(entry.path()).samples), twelve)
        << entry.path().filename();
    ++compared;
  }
  EXPECT_GT(compared, 1);
}

// A click is a hard tick, a moment's quiet, then a second tick.
TEST(ShootingSounds, ClicksAreTwoTicks) {
  for (int gun = 1; gun <= 6; ++gun) {
    const Wav click = LoadAudio(Click(gun));
    EXPECT_LT(PeakSeconds(click.samples), 0.005) << Click(gun);
    const std::vector<double> envelope = FrameLevels(click.samples, 0.002);
    ASSERT_GT(envelope.size(), 3u) << Click(gun);
    auto strike = std::max_element(envelope.begin(), envelope.begin() + 3);
    const double first = *strike;
    auto dip =
        std::find_if(strike, envelope.end(), [&](double level) { return level < 0.25 * first; });
    ASSERT_NE(dip, envelope.end()) << Click(gun) << " never falls quiet";
    double quietest = *dip;
    bool second = false;
    for (auto frame = dip; frame != envelope.end(); ++frame) {
      quietest = std::min(quietest, *frame);
      if (*frame > 3.0 * quietest && *frame > 0.15 * first) second = true;
    }
    EXPECT_TRUE(second) << Click(gun) << " has no second tick";
  }
}

}  // namespace
