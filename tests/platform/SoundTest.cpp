// One sound at a time: starting a sound stops the one playing, except in the
// no-stop mode, which stays silent over a playing sound.
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

// A mono 16-bit WAV of the given length, written into the program's folder.
void WriteWav(const std::filesystem::path& path, double seconds) {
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
  bytes.resize(bytes.size() + dataBytes, 0);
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
  }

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

}  // namespace
