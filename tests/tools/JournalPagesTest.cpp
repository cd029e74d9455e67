// The hunting journal's pages as the generator draws them: the rows the game
// writes on are ruled where the game expects them, in the band and in both
// columns, and the two pages of a long journal turn their corner down under
// the corner hotspot while the page of a short one keeps it flat.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "state/ScreenLayout.h"
#include "support/Pictures.h"

namespace {

double Brightness(const Picture& picture, int x, int y) {
  const Rgb colour = RgbOf(picture.At(x, y));
  return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue;
}

// Mean brightness along a row of pixels from `left`, `width` long.
double RowBrightness(const Picture& picture, int left, int width, int y) {
  double sum = 0;
  for (int x = left; x < left + width; ++x) sum += Brightness(picture, x, y);
  return sum / width;
}

int RowTop(int row) {
  return layout::kJournalRowsTop + row * layout::kJournalRowPitch;
}

// Each row's rule lies on its last pixel line, darker than the paper in the
// middle of the row where the game writes.
void ExpectRuled(const Picture& picture, int left, int width, int firstRow, int rows) {
  for (int row = firstRow; row < firstRow + rows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row) + " from x " + std::to_string(left));
    const double rule = RowBrightness(picture, left, width, RowTop(row + 1) - 1);
    const double paper = RowBrightness(picture, left, width, RowTop(row) + 12);
    EXPECT_LT(rule + 40, paper);
  }
}

struct PageCase {
  const char* file;
  bool band;    // page 1's band across the page for the last hunt
  bool turned;  // the corner turned down
};

constexpr PageCase kPages[] = {
    {"art/jrnl0.bmp", true, false},
    {"art/jrnl1.bmp", true, true},
    {"art/jrnl2.bmp", false, true},
};

TEST(JournalPages, RowsAreRuledWhereTheGameWrites) {
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.file);
    const std::optional<Picture> picture = BuiltPicture(page.file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, layout::kScreenWidth);
    ASSERT_EQ(picture->height, layout::kScreenHeight);
    int firstColumnRow = 0;
    if (page.band) {
      ExpectRuled(*picture, layout::kJournalBandLeft, layout::kJournalBandWidth, 0,
                  layout::kJournalBandRows);
      firstColumnRow = layout::kJournalFirstColumnRow;
    }
    for (int left : layout::kJournalColumnLeft) {
      ExpectRuled(*picture, left, layout::kJournalColumnWidth, firstColumnRow,
                  layout::kJournalRows - firstColumnRow);
    }
  }
}

// Under the turned corner lies the next page in the fold's shade, where the
// flat page shows its own paper: just below the fold (a band between 20 and
// 33 pixels from the page's corner along the diagonal) the turned pages are
// clearly darker.
TEST(JournalPages, OnlyTwoPagesTurnTheirCorner) {
  const std::optional<Picture> flat = BuiltPicture("art/jrnl0.bmp");
  ASSERT_TRUE(flat);
  const Rect corner = layout::kJournalCorner;
  const int right = corner.left + corner.width;
  const int bottom = corner.top + corner.height;
  for (const PageCase& page : kPages) {
    if (!page.turned) continue;
    SCOPED_TRACE(page.file);
    const std::optional<Picture> picture = BuiltPicture(page.file);
    ASSERT_TRUE(picture);
    double difference = 0;
    int pixels = 0;
    for (int y = corner.top; y < bottom; ++y) {
      for (int x = corner.left; x < right; ++x) {
        const int fromCorner = right + bottom - x - y;
        if (fromCorner < 20 || fromCorner > 33) continue;
        ++pixels;
        difference += Brightness(*flat, x, y) - Brightness(*picture, x, y);
      }
    }
    ASSERT_GT(pixels, 200);
    EXPECT_GT(difference / pixels, 10);
  }
}

}  // namespace
