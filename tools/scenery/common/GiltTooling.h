// Gold leaf tooled into the leather of the lodge's panels: each piece is
// pressed in first as a dark impression a little down and to the right, and
// the gold laid over it, so it reads as sunk into the hide.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Lettering.h"
#include "Rgb.h"
#include "Shapes.h"

// The gold's highlight and its shade, shared with the gilt lettering so the
// tooling and the titles match.
constexpr Rgb kGiltLight = HexColour(0xFBE7A1);
constexpr Rgb kGiltDark = HexColour(0xA8782A);
// The pressed-in shadow under every tooled piece.
constexpr Rgb kGiltImpression = HexColour(0x1E0A06);

// Gilt lettering: bold, graded from the gold's highlight down to its shade,
// outlined in dark leather at large sizes and shadowed. Titles and headings
// change the outline and shadow to their size.
Lettering GiltLettering(double size);

// A rule with a diamond at its middle, reaching `halfWidth` either side of
// `centre`.
void PaintGiltRule(cairo_t* cr, Spot centre, double halfWidth);

// The game's thistle as an emblem, rooted at `root` and `height` tall;
// `seed` shapes its leaves and bulbs.
void PaintGiltThistle(cairo_t* cr, Spot root, double height, uint32_t seed);
