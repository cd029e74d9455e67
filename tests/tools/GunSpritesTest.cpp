// The shooting scene's gun sprites art/gs01.bmp .. gs06.bmp as the content
// generator writes them: a 350x270 image over its mask, cut out cleanly for
// the game's mask-and-image drawing, the bead alone on the top edge 184
// pixels in (where the scene aims), the gun leaving the picture only through
// its bottom edge, and six different guns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/Pictures.h"

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 270;
constexpr int kSightX = 184;
constexpr int kGuns = 6;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// The six sprites, each its image over its mask.
std::vector<BuiltFile> Sprites() {
  std::vector<BuiltFile> sprites;
  for (int gun = 1; gun <= kGuns; ++gun)
    sprites.push_back({"gun " + std::to_string(gun), "art/gs0" + std::to_string(gun) + ".bmp"});
  return sprites;
}

// Runs `check(gun, sprite)` on every gun's sprite of the right size.
template <typename Check>
void ForEachSprite(Check check) {
  ForEachBuiltPicture(Sprites(), kWidth, 2 * kHeight, check);
}

uint32_t Image(const Picture& sheet, int x, int y) {
  return sheet.At(x, y);
}

uint32_t Mask(const Picture& sheet, int x, int y) {
  return sheet.At(x, y + kHeight);
}

// Drawn by the game: the mask is black there.
bool IsGun(const Picture& sheet, int x, int y) {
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

// The game ANDs the mask and ORs the image: a grey mask pixel would tint the
// landscape, a coloured image pixel where the mask is white would smear it.
TEST(GunSpritesTest, ImageAndMaskCutTheGunOutCleanly) {
  ForEachSprite([](const std::string& gun, const Picture& sheet) {
    int strays = 0, greys = 0, drawn = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint32_t mask = Mask(sheet, x, y);
        uint32_t image = Image(sheet, x, y);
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
    EXPECT_EQ(greys, 0) << gun << ": " << first;
    EXPECT_EQ(strays, 0) << gun << ": " << first;
    // A gun, not an empty sheet: it covers a fair part of the picture.
    EXPECT_GT(drawn, kWidth * kHeight / 20) << gun;
  });
}

// The scene aims where the sprite's top edge meets column 184: the bead must
// be there, and nothing else may reach the top rows to hide the target.
TEST(GunSpritesTest, OnlyTheBeadTouchesTheTopEdgeAtTheSight) {
  ForEachSprite([](const std::string& gun, const Picture& sheet) {
    EXPECT_TRUE(IsGun(sheet, kSightX, 0)) << gun;
    EXPECT_NE(Image(sheet, kSightX, 0), kBlack) << gun;
    int bead = 0;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!IsGun(sheet, x, y)) continue;
        if (x >= kSightX - 4 && x <= kSightX + 4 && Image(sheet, x, y) != kBlack) ++bead;
        EXPECT_TRUE(x >= 170 && x <= 198) << gun << ": gun beside the bead at " << At(x, y);
      }
    }
    EXPECT_GT(bead, 3) << gun;
  });
}

// The sprite hangs from the mouse row down past the bottom of the screen; a
// gun cut off by a side edge would show a straight cut as it swings.
TEST(GunSpritesTest, LeavesThePictureOnlyThroughTheBottomEdge) {
  ForEachSprite([](const std::string& gun, const Picture& sheet) {
    int bottom = 0;
    for (int x = 0; x < kWidth; ++x) bottom += IsGun(sheet, x, kHeight - 1);
    EXPECT_GT(bottom, 20) << gun;
    for (int y = 0; y < kHeight; ++y) {
      EXPECT_FALSE(IsGun(sheet, 0, y)) << gun << ": left edge at " << At(0, y);
      EXPECT_FALSE(IsGun(sheet, kWidth - 1, y)) << gun << ": right edge at " << At(kWidth - 1, y);
    }
  });
}

// Each gun choice shows its own gun, not a copy of another's.
TEST(GunSpritesTest, SixDifferentGuns) {
  std::vector<std::pair<std::string, Picture>> sprites;
  ForEachSprite([&sprites](const std::string& gun, const Picture& sheet) {
    for (const auto& [other, otherSheet] : sprites) {
      int differing = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += Image(sheet, x, y) != Image(otherSheet, x, y);
      EXPECT_GT(differing, kWidth * kHeight / 50) << other << " and " << gun << " look alike";
    }
    sprites.emplace_back(gun, sheet);
  });
}

}  // namespace
