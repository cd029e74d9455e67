// The font rows at the top of the stored sprite sheet: capitals, small
// letters and digits in white on black, then their outlines as masks.
#pragma once

#include <cairo.h>

// Writes the six 14-pixel rows from y 0 (images at y 0, 14, 28, masks at
// y 42, 56, 70), glyph k of a row at x 14k.
void PaintFontRows(cairo_surface_t* sheet);
