// Polished brass: rims around buttons, corner guards, rivets and engraved
// nameplates, all lit from the upper left.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// A diagonal brass gradient across the box; the caller destroys it.
cairo_pattern_t* MakeBrassGradient(Box box);

// A raised brass ring between the rounded box and the same box inset by `width`.
void DrawBrassRim(cairo_t* cr, Box box, double radius, double width);

// A small domed rivet head.
void DrawRivet(cairo_t* cr, double x, double y, double radius);

// A triangular brass guard over the corner at (x, y); `directionX` and
// `directionY` (each 1 or -1) point from the corner into the panel.
void DrawCornerGuard(cairo_t* cr, double x, double y, double size, int directionX, int directionY);

// A brass plate with the text engraved into it, as under a picture.
void DrawNameplate(cairo_t* cr, Box box, const char* text, double fontSize);
