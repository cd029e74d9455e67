// A farm fence of posts and sagging wire, running off into the distance.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Posts from `near` to `far`, `postHeight` tall at the near end and
// shrinking with distance, joined by two strands of wire.
void PaintFenceLine(cairo_t* cr, Spot nearEnd, Spot farEnd, double postHeight, int posts);
