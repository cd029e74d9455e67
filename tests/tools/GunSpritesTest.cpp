// The shooting scene's gun sprites art/gs01.bmp .. gs06.bmp as the content
// generator writes them: a 350x270 image over its mask, cut out cleanly for
// the game's mask-and-image drawing, the bead alone on the top edge 184
// pixels in (where the scene aims), the gun leaving the picture only through
// its bottom edge, and six different guns.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 270;
constexpr int kSightX = 184;
constexpr int kGuns = 6;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

struct SurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

Picture LoadGunSprite(int gun) {
  std::filesystem::path file = BuildDirectory() / "art" / ("gs0" + std::to_string(gun) + ".bmp");
  Picture loaded(SDL_LoadBMP(file.string().c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t Colour(const SDL_Surface* sheet, int x, int y) {
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sheet->pixels) +
                                                      y * sheet->pitch);
  return row[x] & 0xFFFFFFu;
}

uint32_t Image(const SDL_Surface* sheet, int x, int y) {
  return Colour(sheet, x, y);
}

uint32_t Mask(const SDL_Surface* sheet, int x, int y) {
  return Colour(sheet, x, y + kHeight);
}

// Drawn by the game: the mask is black there.
bool IsGun(const SDL_Surface* sheet, int x, int y) {
  return Mask(sheet, x, y) == kBlack;
}

std::string At(int x, int y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ")";
  return text;
}

class GunSpriteTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    sheet = LoadGunSprite(GetParam());
    ASSERT_TRUE(sheet) << SDL_GetError();
    ASSERT_EQ(sheet->w, kWidth);
    ASSERT_EQ(sheet->h, 2 * kHeight);
  }

  Picture sheet;
};

// The game ANDs the mask and ORs the image: a grey mask pixel would tint the
// landscape, a coloured image pixel where the mask is white would smear it.
TEST_P(GunSpriteTest, ImageAndMaskCutTheGunOutCleanly) {
  int strays = 0, greys = 0, drawn = 0;
  std::string first;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint32_t mask = Mask(sheet.get(), x, y);
      uint32_t image = Image(sheet.get(), x, y);
      if (mask != kBlack && mask != kWhite) {
        ++greys;
        if (first.empty()) first = "grey mask at " + At(x, y);
      } else if (mask == kWhite && image != kBlack) {
        ++strays;
        if (first.empty()) first = "image outside the mask at " + At(x, y);
      }
      if (mask == kBlack && image != kBlack) ++drawn;
    }
  }
  EXPECT_EQ(greys, 0) << first;
  EXPECT_EQ(strays, 0) << first;
  // A gun, not an empty sheet: it covers a fair part of the picture.
  EXPECT_GT(drawn, kWidth * kHeight / 20);
}

// The scene aims where the sprite's top edge meets column 184: the bead must
// be there, and nothing else may reach the top rows to hide the target.
TEST_P(GunSpriteTest, OnlyTheBeadTouchesTheTopEdgeAtTheSight) {
  EXPECT_TRUE(IsGun(sheet.get(), kSightX, 0));
  EXPECT_NE(Image(sheet.get(), kSightX, 0), kBlack);
  int bead = 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!IsGun(sheet.get(), x, y)) continue;
      if (x >= kSightX - 4 && x <= kSightX + 4 && Image(sheet.get(), x, y) != kBlack) ++bead;
      EXPECT_TRUE(x >= 170 && x <= 198) << "gun beside the bead at " << At(x, y);
    }
  }
  EXPECT_GT(bead, 3);
}

// The sprite hangs from the mouse row down past the bottom of the screen; a
// gun cut off by a side edge would show a straight cut as it swings.
TEST_P(GunSpriteTest, LeavesThePictureOnlyThroughTheBottomEdge) {
  int bottom = 0;
  for (int x = 0; x < kWidth; ++x) bottom += IsGun(sheet.get(), x, kHeight - 1);
  EXPECT_GT(bottom, 20);
  for (int y = 0; y < kHeight; ++y) {
    EXPECT_FALSE(IsGun(sheet.get(), 0, y)) << "left edge at " << At(0, y);
    EXPECT_FALSE(IsGun(sheet.get(), kWidth - 1, y)) << "right edge at " << At(kWidth - 1, y);
  }
}

INSTANTIATE_TEST_SUITE_P(Guns, GunSpriteTest, ::testing::Range(1, kGuns + 1),
                         [](const auto& info) { return "Gun" + std::to_string(info.param); });

// Each gun choice shows its own gun, not a copy of another's.
TEST(GunSpritesTest, SixDifferentGuns) {
  std::vector<Picture> sheets;
  for (int gun = 1; gun <= kGuns; ++gun) {
    sheets.push_back(LoadGunSprite(gun));
    ASSERT_TRUE(sheets.back()) << "gun " << gun << ": " << SDL_GetError();
  }
  for (int first = 0; first < kGuns; ++first) {
    for (int second = first + 1; second < kGuns; ++second) {
      int differing = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          differing += Image(sheets[first].get(), x, y) != Image(sheets[second].get(), x, y);
      EXPECT_GT(differing, kWidth * kHeight / 50)
          << "guns " << first + 1 << " and " << second + 1 << " look alike";
    }
  }
}

}  // namespace
