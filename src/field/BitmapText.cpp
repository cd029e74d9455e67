#include "field/BitmapText.h"

#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

constexpr int kGlyphSize = 14;
constexpr char kSpace = ' ';

// Where a character's cells lie in picAlpha: the column of its image and mask
// cells and the tops of their rows.
struct Glyph {
  int column = 0;
  int imageTop = 0;
  int maskTop = 0;
};

// Rows of the font block: images of capitals, small letters and digits, then
// their masks in the same order.
constexpr int kCapitalsTop = 0;
constexpr int kSmallsTop = 14;
constexpr int kDigitsTop = 28;
constexpr int kCapitalMasksTop = 42;
constexpr int kSmallMasksTop = 56;
constexpr int kDigitMasksTop = 70;

// False for characters the font does not hold.
bool FindGlyph(unsigned char code, Glyph& glyph) {
  if (code >= '0' && code <= '9') {
    glyph = Glyph{code - '0', kDigitsTop, kDigitMasksTop};
  } else if (code >= 'A' && code <= 'Z') {
    glyph = Glyph{code - 'A', kCapitalsTop, kCapitalMasksTop};
  } else if (code >= 'a' && code <= 'z') {
    glyph = Glyph{code - 'a', kSmallsTop, kSmallMasksTop};
  } else {
    return false;
  }
  return true;
}

// The mask clears the glyph and its outline, the image then lights the glyph.
void DrawGlyph(const Surface& sheet, Glyph glyph, int x, int y, Surface& surface) {
  const int sheetX = kGlyphSize * glyph.column;
  BlockTransfer(surface, x, y, kGlyphSize, kGlyphSize, sheet, sheetX, glyph.maskTop, RasterOp::And);
  BlockTransfer(surface, x, y, kGlyphSize, kGlyphSize, sheet, sheetX, glyph.imageTop, RasterOp::Or);
}

}  // namespace

void DrawText(GameState& game, const std::string& text, int16_t& x, int16_t y, Surface& surface) {
  for (const char character : text) {
    Glyph glyph;
    if (character == kSpace) {
      x = int16_t(x + kGlyphSize);
    } else if (FindGlyph(static_cast<unsigned char>(character), glyph)) {
      DrawGlyph(game.picAlpha, glyph, x, y, surface);
      x = int16_t(x + kGlyphSize);
    }
  }
}
