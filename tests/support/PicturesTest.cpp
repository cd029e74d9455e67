// The tests' picture reader: a BMP's size, bit count and pixels, top row
// first, and nothing for a file the game could not load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;

void PutLittleEndian(std::vector<char>& bytes, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(char((value >> (8 * i)) & 0xFFu));
}

// A 2x2 24-bit BMP: red and green on top, blue and white below. The file
// keeps its rows bottom first, each padded to four bytes, in blue, green,
// red order.
std::vector<char> TwoByTwoBmp() {
  std::vector<char> bytes = {'B', 'M'};
  PutLittleEndian(bytes, 70, 4);  // file size
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 54, 4);  // pixels start
  PutLittleEndian(bytes, 40, 4);  // info header size
  PutLittleEndian(bytes, 2, 4);   // width
  PutLittleEndian(bytes, 2, 4);   // height, bottom row first
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 24, 2);  // bits per pixel
  for (int field = 0; field < 6; ++field) PutLittleEndian(bytes, 0, 4);
  const uint32_t rows[2][2] = {{0x0000FFu, 0xFFFFFFu}, {0xFF0000u, 0x00FF00u}};
  for (const auto& row : rows) {
    for (uint32_t pixel : row) PutLittleEndian(bytes, pixel, 3);
    PutLittleEndian(bytes, 0, 2);
  }
  return bytes;
}

fs::path WriteFile(const std::string& name, const std::vector<char>& bytes) {
  const fs::path file =
      fs::temp_directory_path() / ("thistlebrook-" + std::to_string(getpid()) + "-" + name);
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  return file;
}

TEST(PicturesTest, ReadsTheSizeBitCountAndPixelsTopRowFirst) {
  const fs::path file = WriteFile("two-by-two.bmp", TwoByTwoBmp());
  const std::optional<Picture> picture = ReadPicture(file);
  fs::remove(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->bitsPerPixel, 24);
  EXPECT_EQ(picture->pixels, (std::vector<uint32_t>{0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu}));
  EXPECT_EQ(picture->At(1, 0), 0x00FF00u);
  EXPECT_EQ(picture->Area(1, 0, 1, 2), (std::vector<uint32_t>{0x00FF00u, 0xFFFFFFu}));
  EXPECT_EQ(RgbOf(picture->At(0, 1)), (Rgb{0, 0, 255}));
}

TEST(PicturesTest, GivesNothingForAMissingOrCutShortFile) {
  EXPECT_FALSE(ReadPicture(fs::temp_directory_path() / "thistlebrook-no-such-picture.bmp"));
  std::vector<char> cut = TwoByTwoBmp();
  cut.resize(40);
  const fs::path file = WriteFile("cut-short.bmp", cut);
  EXPECT_FALSE(ReadPicture(file));
  fs::remove(file);
}

}  // namespace
