/*
 * Writes the glyph rows straight into the sheet's pixel memory. Each character of a row gets an
 * image cell, its ink white on black, and a mask cell three cell-rows lower, the grown glyph black
 * on white. The flush before and the mark-dirty after bracket these raw writes so cairo neither
 * loses nor overwrites them.
 */
#include "StoredFontSheet.h"

#include <string_view>

#include "PixelFont.h"
#include "Pixels.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::string_view kRowCharacters[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                               "abcdefghijklmnopqrstuvwxyz", "0123456789"};
constexpr int kMaskRowsBelow = 3 * kGlyphCell;

// The glyph white on black, or its outline black on white.
void PaintCell(cairo_surface_t* sheet, int left, int top, const GlyphBitmap& ink, bool outline) {
  for (int y = 0; y < kGlyphCell; ++y) {
    uint32_t* row = PixelRow(sheet, top + y) + left;
    for (int x = 0; x < kGlyphCell; ++x) {
      bool inked = GlyphInk(ink, x, y);
      // Inked pixels are white in an image cell; with outline set the test flips, so inked pixels
      // come out black in the mask.
      row[x] = inked != outline ? kWhite : kBlack;
    }
  }
}

}  // namespace

void PaintFontRows(cairo_surface_t* sheet) {
  cairo_surface_flush(sheet);
  for (int fontRow = 0; fontRow < 3; ++fontRow) {
    int top = fontRow * kGlyphCell;
    std::string_view characters = kRowCharacters[fontRow];
    for (size_t k = 0; k < characters.size(); ++k) {
      GlyphBitmap glyph = PixelGlyph(characters[k]);
      int left = static_cast<int>(k) * kGlyphCell;
      PaintCell(sheet, left, top, glyph, false);
      PaintCell(sheet, left, top + kMaskRowsBelow, GrowGlyph(glyph), true);
    }
  }
  cairo_surface_mark_dirty(sheet);
}
