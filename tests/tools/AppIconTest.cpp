// The application icon the generator writes for the desktop's menus: an SVG
// and one PNG per hicolor size, each the size its folder names, with an alpha channel so
// the tile's rounded corners show the menu behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"

namespace {

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
         uint32_t(bytes[at + 3]);
}

TEST(AppIconTest, EveryHicolorSizeIsAnRgbaPngOfThatSize) {
  const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr uint8_t kRgbaColourType = 6;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const auto file = BuildDirectory() / "icons/hicolor" / folder / "apps" /
                      "io.github.thistlebrook.Thistlebrook.png";
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 33u) << file;
    EXPECT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) << file;
    // The first chunk is IHDR: width, height, bit depth, colour type.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR") << file;
    EXPECT_EQ(BigEndian32(bytes, 16), uint32_t(size)) << file;
    EXPECT_EQ(BigEndian32(bytes, 20), uint32_t(size)) << file;
    EXPECT_EQ(bytes[25], kRgbaColourType) << file;
  }
}

// The scalable icon: the same 256-unit design as SVG.
TEST(AppIconTest, TheScalableIconIsAnSvgOfTheDesign) {
  const auto file =
      BuildDirectory() / "icons/hicolor/scalable/apps/io.github.thistlebrook.Thistlebrook.svg";
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(text.rfind("<?xml", 0), 0u) << file;
  EXPECT_NE(text.find("<svg"), std::string::npos) << file;
  EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos) << file;
}

}  // namespace
