// The wind box's picture: a small compass card in a brass ring on dark
// leather, with an arrow showing where the wind blows.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// No arrow at all, for the panel's empty wind box.
constexpr int kNoWindArrow = -1;

// Fills the square `box` completely (the game copies it without a mask).
// `direction` 0..7 turns the arrow from north (up) clockwise in steps of
// 45 degrees.
void PaintWindDial(cairo_t* cr, Box box, int direction);
