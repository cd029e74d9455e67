// One sound at a time: starting a sound stops the one playing, except in the
// no-stop mode, which stays silent over a playing sound.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

// A mono 16-bit WAV of the given length, written into the program's folder:
// silence, or a square wave of 100 Hz swinging to +-`amplitude`.
void WriteWav(const std::filesystem::path& path, double seconds, int16_t amplitude = 0) {
  const uint32_t rate = 22050;
  const uint32_t samples = uint32_t(seconds * rate);
  const uint32_t dataBytes = samples * 2;
  std::vector<uint8_t> bytes;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    bytes.push_back(uint8_t(v));
    bytes.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
  tag("RIFF");
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(dataBytes);
  for (uint32_t i = 0; i < samples; ++i) {
    put16(uint16_t((i / 110) % 2 == 0 ? amplitude : -amplitude));
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class SoundTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::remove(programDirectory / "audio");  // the built sounds' link
    WriteWav(programDirectory / "audio" / "long.wav", 2.0);
    WriteWav(programDirectory / "audio" / "short.wav", 0.5);
    WriteWav(programDirectory / "audio" / "tone.wav", 1.0, kToneAmplitude);
  }

  static constexpr int16_t kToneAmplitude = 16000;

  static std::vector<std::string> Started() {
    std::vector<std::string> paths;
    for (const SoundStart& start : SoundHistory()) paths.push_back(start.path);
    return paths;
  }
};

TEST_F(SoundTest, NoStopNeverCutsAPlayingSound) {
  PlaySound("audio/long.wav", SoundMode::Async);
  PlaySound("audio/short.wav", SoundMode::NoStop);
  EXPECT_EQ(Started(), std::vector<std::string>{"audio/long.wav"});
  RunFor(2.1);
  EXPECT_FALSE(SoundPlaying());
  PlaySound("audio/short.wav", SoundMode::NoStop);
  EXPECT_EQ(Started(), (std::vector<std::string>{"audio/long.wav", "audio/short.wav"}));
}

TEST_F(SoundTest, StartingASoundStopsTheOnePlaying) {
  PlaySound("audio/long.wav", SoundMode::Loop);
  RunFor(5.0);
  EXPECT_TRUE(SoundPlaying());  // a loop plays on
  PlaySound("audio/short.wav", SoundMode::Async);
  RunFor(0.6);
  EXPECT_FALSE(SoundPlaying());
}

TEST_F(SoundTest, MissingFilesAreSilent) {
  PlaySound("audio/long.wav", SoundMode::Loop);
  PlaySound("audio/missing.wav", SoundMode::Async);
  EXPECT_FALSE(SoundPlaying());
  PlaySound("audio/missing.wav", SoundMode::NoStop);
  PlaySound("../outside.wav", SoundMode::Wait);
  EXPECT_EQ(Started(), std::vector<std::string>{"audio/long.wav"});
}

TEST_F(SoundTest, WaitingPlaybackReturnsWithTheSoundOver) {
  PlaySound("audio/long.wav", SoundMode::Wait);
  EXPECT_FALSE(SoundPlaying());
  PlaySound("audio/short.wav", SoundMode::NoStop);
  EXPECT_EQ(Started().size(), 2u);
}

// The device plays in real time whatever the clock: the meter listens to a
// looping tone for a moment at each level. The level is squared into the
// gain, so that each step sounds about as much quieter as the last.
TEST_F(SoundTest, TheVolumeScalesWhatTheDevicePlays) {
  struct Level {
    int percent;
    double gain;
  };
  PlaySound("audio/tone.wav", SoundMode::Loop);
  for (const Level level : {Level{100, 1.0}, Level{50, 0.25}, Level{10, 0.01}, Level{0, 0.0}}) {
    SetSoundVolume(level.percent);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // blocks mixed before
    ResetOutputMeter();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_NEAR(OutputMeterPeak(), kToneAmplitude * level.gain, kToneAmplitude * 0.02)
        << level.percent << " %";
  }
  StopSound();
}

TEST_F(SoundTest, VolumeOutsideTheRangeTakesTheNearestEnd) {
  for (const auto& [asked, kept] : {std::pair{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {250, 100}}) {
    SetSoundVolume(asked);
    EXPECT_EQ(SoundVolume(), kept) << asked;
  }
}

}  // namespace
