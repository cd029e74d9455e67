// The game's bitmap font: bold sans capitals, small letters and digits drawn
// pixel by pixel for a 14x14 cell, and the one-pixel outline that keeps the
// white letters readable on any ground.
#pragma once

#include <array>
#include <cstdint>

constexpr int kGlyphCell = 14;

// Bit x of row y is set where the glyph is inked.
using GlyphBitmap = std::array<uint16_t, kGlyphCell>;

// A-Z, a-z and 0-9, centred across the cell. Capitals, digits and ascenders
// span rows 1 to 10, small letters rows 3 to 10, descenders reach row 12, so
// the outline always fits the cell. Any other character is blank.
GlyphBitmap PixelGlyph(char character);

// The glyph grown by one pixel in all eight directions.
GlyphBitmap GrowGlyph(const GlyphBitmap& glyph);

inline bool GlyphInk(const GlyphBitmap& glyph, int x, int y) {
  return ((glyph[y] >> x) & 1u) != 0;
}
