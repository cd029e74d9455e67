// The shooting scene in small, for the help pages: a covey rising over the
// prairie and the gun swinging up after them, its bead on the leading bird.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Fills the box; the drawing is laid out in fractions of it.
void PaintShootingSketch(cairo_t* cr, Box box);
