/*
 * Tests DrawText against a pixel model built here. ComposeGlyph finds a character in one of the
 * three rows of picAlpha's font sheet and composes its 14x14 cell onto a copy of the surface. It
 * first ANDs the background with the mask 42 rows below the image, then ORs in the image. Each
 * test compares DrawText's result with that model, or with a second drawing. The tests also check
 * how far x advances: 14 for each space, letter or digit, and nothing for any other character.
 * They cover empty text and clipping at the surface's edges as well. SetUp requires picAlpha to be
 * 640x348 so that every sheet coordinate the model reads lies inside it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/StoredPictures.h"
#include "field/BitmapText.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

// This is both the glyph cell's side and the advance for each drawn character or space.
constexpr int kCell = 14;
constexpr uint32_t kGrey = 0x808080u;
constexpr uint32_t kBlack = 0x000000u;
constexpr uint32_t kWhite = 0xFFFFFFu;

Surface FilledSurface(int width, int height, uint32_t colour) {
  Surface surface;
  surface.width = width;
  surface.height = height;
  surface.pixels.assign(size_t(width) * size_t(height), colour);
  return surface;
}

// The font's layout, written out as the sheet holds it: a character's image
// cell at (14 * index in its row, imageTop), its mask 42 rows lower.
struct FontRow {
  std::string characters;
  int imageTop;
};

// The image tops are 0, 14 and 28, so the masks lie at rows 42, 56 and 70.
const std::vector<FontRow> kFont = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0},
    {"abcdefghijklmnopqrstuvwxyz", 14},
    {"0123456789", 28},
};
constexpr int kMaskBelowImage = 42;

// What one glyph does to a surface, pixel by pixel: the background kept
// where the mask is white, then the image's white added.
void ComposeGlyph(Surface& surface, const Surface& sheet, char character, int x, int y) {
  // A character found in no row, such as a space or punctuation, leaves the surface unchanged. In
  // the model that leaves its cell as background.
  for (const FontRow& row : kFont) {
    const size_t index = row.characters.find(character);
    if (index == std::string::npos) continue;
    // For example, 'P' is index 15 in its row, so its image starts at sheet x 210.
    const int sheetX = kCell * int(index);
    for (int j = 0; j < kCell; ++j) {
      for (int i = 0; i < kCell; ++i) {
        // Pixels that fall off the surface are skipped, which matches the clipping DrawText is
        // expected to do.
        if (x + i < 0 || y + j < 0 || x + i >= surface.width || y + j >= surface.height) continue;
        uint32_t& pixel = surface.pixels[size_t(y + j) * size_t(surface.width) + size_t(x + i)];
        // Where the mask is white the background survives. Where it is black the pixel is cleared
        // before the image's colour is ORed in.
        pixel = (pixel & PixelAt(sheet, sheetX + i, row.imageTop + kMaskBelowImage + j)) |
                PixelAt(sheet, sheetX + i, row.imageTop + j);
      }
    }
  }
}

class BitmapTextTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    ASSERT_EQ(game->picAlpha.width, 640);
    ASSERT_EQ(game->picAlpha.height, 348);
  }

  // Draws the text and returns where x ended.
  int16_t Draw(const std::string& text, int16_t x, int16_t y, Surface& surface) {
    DrawText(*game, text, x, y, surface);
    return x;
  }
};

// The 13 characters start at x 180, so the draw should end at 180 + 13 * 14 = 362. The space is
// character 9, so its cell spans x 306 to 319.
TEST_F(BitmapTextTest, PreparingMapDrawsThirteenCellsAndSkipsTheSpace) {
  Surface screen = FilledSurface(640, 480, kGrey);
  Surface expected = screen;
  const std::string text = "Preparing Map";
  for (size_t i = 0; i < text.size(); ++i) {
    ComposeGlyph(expected, game->picAlpha, text[i], 180 + kCell * int(i), 220);
  }

  EXPECT_EQ(Draw(text, 180, 220, screen), 362);

  EXPECT_EQ(screen.pixels, expected.pixels);
  const int spaceLeft = 180 + kCell * 9;
  for (int y = 220; y < 220 + kCell; ++y) {
    for (int x = spaceLeft; x < spaceLeft + kCell; ++x) {
      ASSERT_EQ(PixelAt(screen, x, y), kGrey) << "space cell at " << x << "," << y;
    }
  }
}

struct WidthCase {
  const char* text;
  int width;
};

TEST_F(BitmapTextTest, AdvancesFourteenPerSpaceLetterOrDigitOnly) {
  // Only spaces, letters and digits count toward the width. "Gambel's Quail" has 14 characters but
  // one is an apostrophe, so 13 * 14 = 182. "A.B" gives 2 * 14 = 28. The last string contains no
  // letter, digit or space, so it gives 0.
  const WidthCase cases[] = {
      {"Whitetailed Ptarmigan", 294},
      {"Preparing Map", 182},
      {"", 0},
      {"   ", 42},
      {"Gun 6", 70},
      {"A.B", 28},
      {"Gambel's Quail", 182},
      {"!?-,:;'\"()[]{}~@`_^\x7f\xe9", 0},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.text);
    Surface screen = FilledSurface(640, 480, kGrey);
    EXPECT_EQ(Draw(c.text, 100, 50, screen), 100 + c.width);
  }
}

// Each pair should match in both pixels and end position. That shows punctuation neither draws
// anything nor leaves a gap.
TEST_F(BitmapTextTest, PunctuationIsSkippedWithoutAGap) {
  const struct {
    const char* withPunctuation;
    const char* without;
  } cases[] = {
      {"A.B", "AB"},
      {"Gambel's", "Gambels"},
      {"{x}~9", "x9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withPunctuation);
    Surface drawn = FilledSurface(200, 40, kGrey);
    Surface plain = FilledSurface(200, 40, kGrey);
    const int16_t drawnEnd = Draw(c.withPunctuation, 10, 12, drawn);
    const int16_t plainEnd = Draw(c.without, 10, 12, plain);
    EXPECT_EQ(drawnEnd, plainEnd);
    EXPECT_EQ(drawn.pixels, plain.pixels);
  }
}

// DrawText takes x by reference, and with no characters it is left at 17.
TEST_F(BitmapTextTest, EmptyTextDrawsNothingAndKeepsX) {
  Surface screen = FilledSurface(64, 32, kGrey);
  int16_t x = 17;
  DrawText(*game, "", x, 5, screen);
  EXPECT_EQ(x, 17);
  EXPECT_EQ(screen.pixels, FilledSurface(64, 32, kGrey).pixels);
}

// On a mid-grey ground a letter comes out white inside a black outline, and
// the ground stays as it was everywhere else in its cell.
TEST_F(BitmapTextTest, MaskClearsTheOutlineBeforeTheImageLightsTheGlyph) {
  // The test uses one character from each font row, plus W from late in the first row.
  for (const char character : std::string("Aa8W")) {
    SCOPED_TRACE(std::string(1, character));
    Surface screen = FilledSurface(kCell, kCell, kGrey);
    Surface expected = screen;
    ComposeGlyph(expected, game->picAlpha, character, 0, 0);
    Draw(std::string(1, character), 0, 0, screen);
    EXPECT_EQ(screen.pixels, expected.pixels);

    int black = 0;
    int white = 0;
    int grey = 0;
    for (uint32_t pixel : screen.pixels) {
      black += pixel == kBlack;
      white += pixel == kWhite;
      grey += pixel == kGrey;
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    EXPECT_GT(grey, 0);
    // On grey ground every pixel of the cell must come out black, white or grey.
    EXPECT_EQ(black + white + grey, kCell * kCell);
  }
}

// Text that runs off the surface is clipped there; x still advances.
TEST_F(BitmapTextTest, TextOverTheSurfaceEdgesIsClipped) {
  // The text starts at x -9 on a 40x20 surface. The first glyph is cut on the left, every glyph is
  // cut below row 19 since they run from 13 to 26, and the later letters run past x 39. Five
  // characters end x at -9 + 70 = 61.
  Surface screen = FilledSurface(40, 20, kGrey);
  Surface expected = screen;
  const std::string text = "Quail";
  for (size_t i = 0; i < text.size(); ++i) {
    ComposeGlyph(expected, game->picAlpha, text[i], -9 + kCell * int(i), 13);
  }
  EXPECT_EQ(Draw(text, -9, 13, screen), -9 + 70);
  EXPECT_EQ(screen.pixels, expected.pixels);
}

}  // namespace
