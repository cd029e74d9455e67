// The shooting scene's sounds as the generator writes them: the covey's
// flush, each gun's shot and each gun's empty click are game WAV files with
// the length, level and shape the scene relies on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;

struct Wav {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<double> samples;  // -1..1

  double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

void ReadSamples(const std::string& bytes, size_t at, size_t size, Wav& wav) {
  for (size_t i = 0; i + 1 < size; i += 2) {
    auto value = static_cast<int16_t>(LittleEndian(bytes, at + i, 2));
    wav.samples.push_back(value / 32768.0);
  }
}

// Walks the RIFF chunks; a file that is not RIFF/WAVE comes back empty.
Wav ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return wav;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    size_t size = std::min<size_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - at - 8);
    if (id == "fmt " && size >= 16) {
      wav.format = static_cast<int>(LittleEndian(bytes, at + 8, 2));
      wav.channels = static_cast<int>(LittleEndian(bytes, at + 10, 2));
      wav.rate = static_cast<int>(LittleEndian(bytes, at + 12, 4));
      wav.bits = static_cast<int>(LittleEndian(bytes, at + 22, 2));
    } else if (id == "data") {
      ReadSamples(bytes, at + 8, size, wav);
    }
    at += 8 + size + (size % 2);
  }
  return wav;
}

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

Wav Load(const std::string& name) {
  return ReadWav(BuildDirectory() / "audio" / name);
}

size_t SampleAt(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}

// The samples [begin, end), clipped to the sound.
std::vector<double> Span(const std::vector<double>& samples, double begin, double end) {
  size_t first = std::min(SampleAt(begin), samples.size());
  size_t last = std::clamp(SampleAt(end), first, samples.size());
  return {samples.begin() + static_cast<std::ptrdiff_t>(first),
          samples.begin() + static_cast<std::ptrdiff_t>(last)};
}

double Peak(const std::vector<double>& samples) {
  double peak = 0.0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double PeakSeconds(const std::vector<double>& samples) {
  auto loudest = std::max_element(samples.begin(), samples.end(),
                                  [](double a, double b) { return std::abs(a) < std::abs(b); });
  return static_cast<double>(loudest - samples.begin()) / kRate;
}

double Rms(const std::vector<double>& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (double sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Sign changes per second: rises with the pitch of a noise.
double ZeroCrossingRate(const std::vector<double>& samples) {
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    if ((samples[i - 1] < 0.0) != (samples[i] < 0.0)) ++crossings;
  return crossings * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

// RMS in consecutive frames of `frameSeconds`.
std::vector<double> Envelope(const std::vector<double>& samples, double frameSeconds) {
  size_t frame = std::max<size_t>(1, SampleAt(frameSeconds));
  std::vector<double> envelope;
  for (size_t at = 0; at + frame <= samples.size(); at += frame) {
    std::vector<double> part(samples.begin() + static_cast<std::ptrdiff_t>(at),
                             samples.begin() + static_cast<std::ptrdiff_t>(at + frame));
    envelope.push_back(Rms(part));
  }
  return envelope;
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

constexpr double kWingbeatStrength = 0.35;

TEST(ShootingSounds, EveryFileIsMonoSixteenBitPcmAt22050) {
  for (const std::string& name : ShootingSoundNames()) {
    const Wav wav = Load(name);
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
    const Wav wav = Load(name);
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
    const double seconds = Load(range.name).Seconds();
    EXPECT_GE(seconds, range.shortest) << range.name;
    EXPECT_LT(seconds, range.longest) << range.name;
  }
}

TEST(ShootingSounds, BigCoveyFlushesLongerAndLouderThanOneOrTwoBirds) {
  const Wav small = Load("f1.wav");
  const Wav big = Load("f2.wav");
  EXPECT_GT(big.Seconds(), small.Seconds());
  EXPECT_GT(Peak(big.samples), Peak(small.samples));
  EXPECT_GT(Rms(big.samples), Rms(small.samples));
}

TEST(ShootingSounds, FlushesBurstUpAtOnceAndFadeAway) {
  for (const char* name : {"f1.wav", "f2.wav"}) {
    const std::vector<double> envelope = Envelope(Load(name).samples, 0.002);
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

TEST(ShootingSounds, FlushesWhirrAtTheWingbeatRate) {
  for (const char* name : {"f1.wav", "f2.wav"}) {
    const Periodicity wings = Modulation(Load(name).samples);
    EXPECT_GE(wings.rate, 15.0) << name;
    EXPECT_LE(wings.rate, 25.0) << name;
    EXPECT_GT(wings.strength, kWingbeatStrength) << name;
  }
}

// The measure above finds a beat where there is one and none in plain
// fading noise, so the flush check cannot pass on any noise at all.
TEST(ShootingSounds, WingbeatMeasureTellsBeatingFromSteadyNoise) {
  struct Case {
    double beatRate;  // 0 for none
    bool beating;
  };
  for (const Case& test : {Case{20.0, true}, Case{0.0, false}}) {
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::vector<double> samples(SampleAt(1.0));
    for (size_t i = 0; i < samples.size(); ++i) {
      double time = static_cast<double>(i) / kRate;
      double beat = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * test.beatRate * time);
      samples[i] = noise(engine) * std::exp(-time / 0.4) * (test.beatRate > 0.0 ? beat : 1.0);
    }
    const Periodicity found = Modulation(samples);
    EXPECT_EQ(found.strength > kWingbeatStrength, test.beating) << test.beatRate;
    if (test.beating) {
      EXPECT_NEAR(found.rate, test.beatRate, 1.0);
    }
  }
}

TEST(ShootingSounds, ShotsCrackAtOnceAndDieAwayWithinTheirLength) {
  for (int gun = 1; gun <= 6; ++gun) {
    const Wav shot = Load(Shot(gun));
    const double peak = Peak(shot.samples);
    EXPECT_LT(PeakSeconds(shot.samples), 0.005) << Shot(gun);
    // Still a roar, not a bare click, a twentieth of a second on...
    EXPECT_GT(Rms(Span(shot.samples, 0.05, 0.1)), 0.05 * peak) << Shot(gun);
    // ...and the echoes have died away before the end.
    const double end = shot.Seconds();
    EXPECT_LT(Rms(Span(shot.samples, end - 0.15, end)), 0.01 * peak) << Shot(gun);
  }
}

// Guns 1 to 5 go from the 12 gauge to the .410: each a little quieter in
// peak and in body, and higher-pitched.
TEST(ShootingSounds, ShotsGetLighterFromTwelveGaugeToFourTen) {
  for (int gun = 2; gun <= 5; ++gun) {
    const Wav heavier = Load(Shot(gun - 1));
    const Wav lighter = Load(Shot(gun));
    const std::vector<double> heavierBody = Span(heavier.samples, 0.0, 0.2);
    const std::vector<double> lighterBody = Span(lighter.samples, 0.0, 0.2);
    EXPECT_GE(Peak(heavier.samples), Peak(lighter.samples)) << Shot(gun);
    EXPECT_GT(Rms(heavierBody), Rms(lighterBody)) << Shot(gun);
    EXPECT_LT(ZeroCrossingRate(heavierBody), ZeroCrossingRate(lighterBody)) << Shot(gun);
  }
}

TEST(ShootingSounds, TwelveGaugeIsTheLoudestSoundOfTheGame) {
  const double twelve = Peak(Load(Shot(1)).samples);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(BuildDirectory() / "audio")) {
    if (entry.path().extension() != ".wav") continue;
    EXPECT_LE(Peak(ReadWav(entry.path()).samples), twelve) << entry.path().filename();
    ++compared;
  }
  EXPECT_GT(compared, 1);
}

// A click is a hard tick, a moment's quiet, then a second tick.
TEST(ShootingSounds, ClicksAreTwoTicks) {
  for (int gun = 1; gun <= 6; ++gun) {
    const Wav click = Load(Click(gun));
    EXPECT_LT(PeakSeconds(click.samples), 0.005) << Click(gun);
    const std::vector<double> envelope = Envelope(click.samples, 0.002);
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
