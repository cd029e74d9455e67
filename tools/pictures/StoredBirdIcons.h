// The small sprites of the stored sheet: the hanging-bird icons of the game
// bag (whose bodies also colour the feathers of a hit) and the marker laid
// on each bird of a found covey.
#pragma once

#include <cairo.h>

// Two 32x48 icons per species g (0..9) at x 64g (first plumage) and
// 64g + 32 (second), images at y 252 and masks at y 300.
void PaintBirdIcons(cairo_surface_t* sheet);

// The 8x8 marker: image at (300, 84), mask at (300, 92).
void PaintBirdMarker(cairo_surface_t* sheet);
