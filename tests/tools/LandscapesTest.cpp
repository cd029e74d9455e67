// The shooting scene's landscapes and the practice range as the content
// generator writes them: wide 24-bit pictures with a calm sky above for the
// birds to show against, cover along the bottom where they rise, and two
// different scenes for each hunting area.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/HeadlessTest.h"

namespace {

constexpr int kWidth = 2400;
constexpr int kHeight = 800;
// Birds rise from this row, between these columns, and fly up into the sky.
constexpr int kFlushRow = 724;
constexpr int kFlushLeft = 1000;
constexpr int kFlushRight = 1264;
constexpr int kSkyRows = 300;

struct SurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

std::filesystem::path ArtPath(const std::string& name) {
  return BuildDirectory() / "art" / (name + ".bmp");
}

// The picture as stored, without conversion.
Picture LoadStored(const std::string& name) {
  return Picture(SDL_LoadBMP(ArtPath(name).string().c_str()));
}

// The picture as 32-bit pixels, for measuring.
Picture LoadPixels(const std::string& name) {
  Picture stored = LoadStored(name);
  if (!stored) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

struct Colour {
  int red, green, blue;
};

Colour At(const SDL_Surface& picture, int x, int y) {
  auto row = static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch;
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  return Colour{int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
}

int Difference(Colour a, Colour b) {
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

Look LookOf(const SDL_Surface& picture, int left, int top, int right, int bottom) {
  double red = 0, green = 0, blue = 0, change = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Colour colour = At(picture, x, y);
      red += colour.red;
      green += colour.green;
      blue += colour.blue;
      if (x + 1 < right) change += Difference(colour, At(picture, x + 1, y)) / 3.0;
    }
  }
  double pixels = double(right - left) * (bottom - top);
  return Look{(red + green + blue) / 3.0 / pixels, blue / (red + green + blue), change / pixels};
}

Look RowsLook(const SDL_Surface& picture, int top, int bottom) {
  return LookOf(picture, 0, top, picture.w, bottom);
}

// Mean difference per channel between two pictures of the same size.
double MeanDifference(const SDL_Surface& a, const SDL_Surface& b) {
  double total = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) total += Difference(At(a, x, y), At(b, x, y));
  return total / (3.0 * a.w * a.h);
}

const char* const kPictures[] = {"bg11", "bg12", "bg21", "bg22", "bg31", "bg32", "ga01"};

class LandscapeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    picture = LoadPixels(GetParam());
    ASSERT_TRUE(picture) << ArtPath(GetParam()) << ": " << SDL_GetError();
    ASSERT_EQ(picture->w, kWidth);
    ASSERT_EQ(picture->h, kHeight);
  }

  Picture picture;
};

// The scene pans a 640x480 window over exactly this size, and the game
// loads nothing but 24-bit pictures.
TEST_P(LandscapeTest, IsA2400By800TwentyFourBitPicture) {
  Picture stored = LoadStored(GetParam());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->w, kWidth);
  EXPECT_EQ(stored->h, kHeight);
  EXPECT_EQ(stored->format->BitsPerPixel, 24);
}

// Sky on top, land below: the top rows are brighter and bluer than the
// bottom ones, and the sky the birds climb into is calm, not busy.
TEST_P(LandscapeTest, TopIsACalmSkyAboveTheLand) {
  Look top = RowsLook(*picture, 0, 40);
  Look bottom = RowsLook(*picture, kHeight - 40, kHeight);
  EXPECT_GT(top.brightness, bottom.brightness);
  EXPECT_GT(top.blueShare, bottom.blueShare + 0.05);
  EXPECT_LT(RowsLook(*picture, 0, kSkyRows).texture, 3.0);
}

// Along the bottom, where the birds rise, lies darker, textured cover,
// and at the flush spot itself too.
TEST_P(LandscapeTest, BottomBandIsForegroundCover) {
  Look sky = RowsLook(*picture, 0, kSkyRows);
  Look band = RowsLook(*picture, kFlushRow, kHeight);
  Look flushSpot = LookOf(*picture, kFlushLeft, kFlushRow, kFlushRight, kHeight);
  EXPECT_LT(band.brightness, RowsLook(*picture, 0, 40).brightness);
  EXPECT_GT(band.texture, 3.0 * sky.texture);
  EXPECT_GT(flushSpot.texture, 3.0 * sky.texture);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LandscapeTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// A mean difference per channel well above what a change of light or a
// few moved plants would give: a different scene.
constexpr double kDifferentScene = 12.0;

struct ScenePair {
  const char* first;
  const char* second;
};

void ExpectDifferentScenes(const ScenePair& pair) {
  Picture first = LoadPixels(pair.first);
  Picture second = LoadPixels(pair.second);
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
