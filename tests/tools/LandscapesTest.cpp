// The shooting scene's landscapes and the practice range as the content
// generator writes them: wide 24-bit pictures with a calm sky above for the
// birds to show against, cover along the bottom where they rise, and two
// different scenes for each hunting area.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/Pictures.h"

namespace {

constexpr int kWidth = 2400;
constexpr int kHeight = 800;
// Birds rise from this row, between these columns, and fly up into the sky.
constexpr int kFlushRow = 724;
constexpr int kFlushLeft = 1000;
constexpr int kFlushRight = 1264;
constexpr int kSkyRows = 300;

std::string ArtPath(const std::string& name) {
  return "art/" + name + ".bmp";
}

Rgb At(const Picture& picture, int x, int y) {
  return RgbOf(picture.At(x, y));
}

int Difference(Rgb a, Rgb b) {
  return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// What a stretch of the picture looks like on average.
struct Look {
  double brightness = 0;
  // Blue's share of all three channels.
  double blueShare = 0;
  // Mean change from one pixel to the next along a row: busy texture is high.
  double texture = 0;
};

Look LookOf(const Picture& picture, int left, int top, int right, int bottom) {
  double red = 0, green = 0, blue = 0, change = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Rgb colour = At(picture, x, y);
      red += colour.red;
      green += colour.green;
      blue += colour.blue;
      if (x + 1 < right) change += Difference(colour, At(picture, x + 1, y)) / 3.0;
    }
  }
  double pixels = double(right - left) * (bottom - top);
  return Look{(red + green + blue) / 3.0 / pixels, blue / (red + green + blue), change / pixels};
}

Look RowsLook(const Picture& picture, int top, int bottom) {
  return LookOf(picture, 0, top, picture.width, bottom);
}

// Mean difference per channel between two pictures of the same size.
double MeanDifference(const Picture& a, const Picture& b) {
  double total = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) total += Difference(At(a, x, y), At(b, x, y));
  return total / (3.0 * a.width * a.height);
}

const char* const kPictures[] = {"bg11", "bg12", "bg21", "bg22", "bg31", "bg32", "ga01"};

// Runs `check(name, picture)` on every landscape of the right size.
template <typename Check>
void ForEachLandscape(Check check) {
  std::vector<BuiltFile> files;
  for (const char* name : kPictures) files.push_back({name, ArtPath(name)});
  ForEachBuiltPicture(files, kWidth, kHeight, check);
}

// The scene pans a 640x480 window over exactly this size, and the game
// loads nothing but 24-bit pictures.
TEST(LandscapesTest, AreA2400By800TwentyFourBitPictures) {
  for (const char* name : kPictures) {
    std::optional<Picture> stored = BuiltPicture(ArtPath(name));
    if (!stored) {
      ADD_FAILURE() << ArtPath(name) << " cannot be read";
      continue;
    }
    EXPECT_EQ(stored->width, kWidth) << name;
    EXPECT_EQ(stored->height, kHeight) << name;
    EXPECT_EQ(stored->bitsPerPixel, 24) << name;
  }
}

// Sky on top, land below: the top rows are brighter and bluer than the
// bottom ones, and the sky the birds climb into is calm, not busy.
TEST(LandscapesTest, TopIsACalmSkyAboveTheLand) {
  ForEachLandscape([](const std::string& name, const Picture& picture) {
    Look top = RowsLook(picture, 0, 40);
    Look bottom = RowsLook(picture, kHeight - 40, kHeight);
    EXPECT_GT(top.brightness, bottom.brightness) << name;
    EXPECT_GT(top.blueShare, bottom.blueShare + 0.05) << name;
    EXPECT_LT(RowsLook(picture, 0, kSkyRows).texture, 3.0) << name;
  });
}

// Along the bottom, where the birds rise, lies darker, textured cover,
// and at the flush spot itself too.
TEST(LandscapesTest, BottomBandIsForegroundCover) {
  ForEachLandscape([](const std::string& name, const Picture& picture) {
    Look sky = RowsLook(picture, 0, kSkyRows);
    Look band = RowsLook(picture, kFlushRow, kHeight);
    Look flushSpot = LookOf(picture, kFlushLeft, kFlushRow, kFlushRight, kHeight);
    EXPECT_LT(band.brightness, RowsLook(picture, 0, 40).brightness) << name;
    EXPECT_GT(band.texture, 3.0 * sky.texture) << name;
    EXPECT_GT(flushSpot.texture, 3.0 * sky.texture) << name;
  });
}

// A mean difference per channel well above what a change of light or a
// few moved plants would give: a different scene.
constexpr double kDifferentScene = 12.0;

struct ScenePair {
  const char* first;
  const char* second;
};

void ExpectDifferentScenes(const ScenePair& pair) {
  std::optional<Picture> first = BuiltPicture(ArtPath(pair.first));
  std::optional<Picture> second = BuiltPicture(ArtPath(pair.second));
  ASSERT_TRUE(first && second) << pair.first << ", " << pair.second;
  EXPECT_GT(MeanDifference(*first, *second), kDifferentScene)
      << pair.first << " and " << pair.second;
}

// The scene picks one of its area's two landscapes at random; they must be
// two views, not one picture twice.
TEST(LandscapePairsTest, EachAreasTwoLandscapesAreDifferentScenes) {
  constexpr ScenePair kAreas[] = {{"bg11", "bg12"}, {"bg21", "bg22"}, {"bg31", "bg32"}};
  for (const ScenePair& pair : kAreas) ExpectDifferentScenes(pair);
}

TEST(LandscapePairsTest, PracticeRangeDiffersFromEveryLandscape) {
  for (const char* landscape : {"bg11", "bg12", "bg21", "bg22", "bg31", "bg32"})
    ExpectDifferentScenes({"ga01", landscape});
}

}  // namespace
