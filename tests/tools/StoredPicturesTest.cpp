// The two pictures stored in the program, as the game uses them: the font
// cells and their outlines, the sprite pairs, the feather colours, and the
// panel's buttons matching the sheet's copies of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"
#include "support/Pictures.h"

namespace {

// Glyphs sit in 14-pixel square cells side by side, so character k of a row starts at x 14*k.
constexpr int kCell = 14;

constexpr uint32_t kBlack = 0x000000u;
constexpr uint32_t kWhite = 0xFFFFFFu;

class StoredPicturesTest : public ::testing::Test {
 protected:
  // A failed ASSERT here stops the test before its body runs, so the tests dereference alpha and
  // panel without checking them.
  void SetUp() override {
    alpha = BuiltPicture("stored/alpha.bmp");
    panel = BuiltPicture("stored/panel.bmp");
    ASSERT_TRUE(alpha && panel) << "stored pictures missing in " << BuildDirectory();
    ASSERT_EQ(alpha->width, 640);
    ASSERT_EQ(alpha->height, 348);
    ASSERT_EQ(panel->width, sheet::kSceneWidth);
    ASSERT_EQ(panel->height, sheet::kSceneHeight);
  }

  // Counts the pixels of the rectangle that differ between two pictures.
  static int DifferingPixels(const Picture& first, Point firstAt, const Picture& second,
                             Point secondAt, int width, int height) {
    // Offsets are matched pixel by pixel, so the rectangles may lie at different places in the two
    // pictures, or at two places in one picture.
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        differing +=
            first.At(firstAt.x + x, firstAt.y + y) != second.At(secondAt.x + x, secondAt.y + y);
    return differing;
  }

  std::optional<Picture> alpha;
  std::optional<Picture> panel;
};

struct FontRow {
  const char* characters;
  int imageTop;
  int maskTop;
};

// The masks lie 42 rows, three cell heights, below their image rows: 0 and 42, 14 and 56, 28 and
// 70.
constexpr FontRow kFontRows[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 42},
    {"abcdefghijklmnopqrstuvwxyz", 14, 56},
    {"0123456789", 28, 70},
};

bool InkedAt(const Picture& sheet, int left, int top, int x, int y) {
  // Pixels outside the cell count as uninked, so the neighbourhood search never reads a
  // neighbouring glyph's pixels.
  if (x < 0 || y < 0 || x >= kCell || y >= kCell) return false;
  return sheet.At(left + x, top + y) == kWhite;
}

// Whether a pixel of the glyph lies in the cell square around (x, y).
bool InkNear(const Picture& sheet, int left, int top, int x, int y) {
  // Searches the 3x3 neighbourhood: a mask pixel is black when the glyph or any of its eight
  // neighbours is inked, which is the glyph grown by one pixel.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (InkedAt(sheet, left, top, x + dx, y + dy)) return true;
  return false;
}

TEST_F(StoredPicturesTest, EveryGlyphIsPureWhiteOnBlackInsideAOnePixelMargin) {
  for (const FontRow& row : kFontRows) {
    for (int k = 0; row.characters[k] != '\0'; ++k) {
      SCOPED_TRACE(std::string("glyph ") + row.characters[k]);
      int inked = 0;
      int onEdge = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          uint32_t pixel = alpha->At(kCell * k + x, row.imageTop + y);
          // A stray colour ends the whole test at the first such pixel, not just the current
          // glyph.
          ASSERT_TRUE(pixel == kWhite || pixel == kBlack) << "at " << x << "," << y;
          bool edge = x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1;
          inked += pixel == kWhite;
          onEdge += pixel == kWhite && edge;
        }
      }
      EXPECT_GT(inked, 10);
      // A blank border lets the mask's one-pixel growth stay inside the cell.
      EXPECT_EQ(onEdge, 0) << "the outline would be cut off at the cell's edge";
    }
  }
}

TEST_F(StoredPicturesTest, EveryMaskIsItsGlyphGrownByOnePixelInBlackOnWhite) {
  for (const FontRow& row : kFontRows) {
    for (int k = 0; row.characters[k] != '\0'; ++k) {
      SCOPED_TRACE(std::string("glyph ") + row.characters[k]);
      int left = kCell * k;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          // The expected mask is derived from the image rows, and the stored mask must match it
          // exactly.
          uint32_t expected = InkNear(*alpha, left, row.imageTop, x, y) ? kBlack : kWhite;
          ASSERT_EQ(alpha->At(left + x, row.maskTop + y), expected) << "at " << x << "," << y;
        }
      }
    }
  }
}

struct SpritePair {
  std::string name;
  Rect image;
  int maskTop;
};

// The bird marker is an 8x8 cell at (300, 84) with its mask just below at row 92. Species icons
// stand in 64-pixel columns with their two plumages side by side, image row 252 and mask row 300.
std::vector<SpritePair> SpritePairs() {
  std::vector<SpritePair> pairs = {{"bird marker", {300, 84, 8, 8}, 92}};
  for (int species = 0; species < 10; ++species)
    for (int plumage = 0; plumage < 2; ++plumage)
      pairs.push_back(
          {"icon of species " + std::to_string(species) + " plumage " + std::to_string(plumage),
           {species * 64 + plumage * sheet::kBirdIconWidth, 252, sheet::kBirdIconWidth,
            sheet::kBirdIconHeight},
           300});
  return pairs;
}

// The game ANDs the mask and ORs the image: the mask must be pure black or
// white, and the image black wherever the mask lets the ground through.
TEST_F(StoredPicturesTest, EverySpritePairCutsCleanly) {
  for (const SpritePair& pair : SpritePairs()) {
    SCOPED_TRACE(pair.name);
    int covered = 0;
    for (int y = 0; y < pair.image.height; ++y) {
      for (int x = 0; x < pair.image.width; ++x) {
        uint32_t image = alpha->At(pair.image.left + x, pair.image.top + y);
        uint32_t mask = alpha->At(pair.image.left + x, pair.maskTop + y);
        ASSERT_TRUE(mask == kBlack || mask == kWhite) << "mask at " << x << "," << y;
        // The image is ORed onto ground that a white mask pixel lets through, so any colour but
        // black there would tint the background.
        if (mask == kWhite) {
          ASSERT_EQ(image, kBlack) << "image at " << x << "," << y;
        }
        covered += mask == kBlack;
      }
    }
    // Integer division: the 8x8 marker needs more than 8 black mask pixels.
    EXPECT_GT(covered, pair.image.width * pair.image.height / 8) << "the sprite is (nearly) empty";
  }
}

// A hit's feathers show 2x2 blocks from x 10..19 of the species' first icon
// at y 270, so the bird's body must cover all of them.
TEST_F(StoredPicturesTest, FeatherSourcesShowTheBirdsBody) {
  for (int species = 0; species < 10; ++species) {
    // Covers x 10 through 20 and rows 270 and 271. The image pixel must not be black, and the mask
    // pixel kBirdIconHeight rows below must be black.
    for (int x = 10; x <= 20; ++x) {
      for (int y = 270; y <= 271; ++y) {
        int sheetX = species * 64 + x;
        EXPECT_NE(alpha->At(sheetX, y), kBlack) << "species " << species << " at " << x << "," << y;
        EXPECT_EQ(alpha->At(sheetX, y + sheet::kBirdIconHeight), kBlack)
            << "species " << species << " mask at " << x << "," << y;
      }
    }
  }
}

TEST_F(StoredPicturesTest, PanelShowsTheSheetsDarkButtonsExactly) {
  constexpr int kSize = sheet::kPawButtonSize;
  // The five paw buttons lie side by side on the sheet, dark at row 84 and lit at row 134. The
  // panel must hold the dark copy exactly, and the lit copy must differ from it in more than 500
  // pixels.
  for (int i = 0; i < 5; ++i) {
    Rect button = layout::kDogCommand[i];
    Point place{button.left, button.top};
    EXPECT_EQ(DifferingPixels(*panel, place, *alpha, Point{kSize * i, 84}, kSize, kSize), 0)
        << "paw button " << i;
    EXPECT_GT(
        DifferingPixels(*alpha, Point{kSize * i, 84}, *alpha, Point{kSize * i, 134}, kSize, kSize),
        500)
        << "paw button " << i << " does not light up";
  }
  // The second play-screen rectangle must show the sheet's square at (250, 134), and it must
  // differ from the one at (250, 84) in more than 200 pixels.
  Rect view = layout::kPlayScreen[1];
  Point place{view.left, view.top};
  EXPECT_EQ(DifferingPixels(*panel, place, *alpha, Point{250, 134}, kSize, kSize), 0)
      << "the panel shows Map View";
  EXPECT_GT(DifferingPixels(*alpha, Point{250, 84}, *alpha, Point{250, 134}, kSize, kSize), 200)
      << "Field View and Map View look alike";
}

TEST_F(StoredPicturesTest, StatusBoxIsBlack) {
  Rect box = layout::kStatusBox;
  // Bottom and Right are used as exclusive ends of the box.
  for (int y = box.top; y < box.Bottom(); ++y)
    for (int x = box.left; x < box.Right(); ++x)
      ASSERT_EQ(panel->At(x, y), kBlack) << "at " << x << "," << y;
}

TEST_F(StoredPicturesTest, EachWindDirectionHasItsOwnArrow) {
  // The eight 68x68 arrows lie side by side at row 184. All 28 pairs must differ in more than 100
  // pixels.
  for (int first = 0; first < 8; ++first)
    for (int second = first + 1; second < 8; ++second)
      EXPECT_GT(
          DifferingPixels(*alpha, Point{68 * first, 184}, *alpha, Point{68 * second, 184}, 68, 68),
          100)
          << "directions " << first << " and " << second;
}

}  // namespace
