// The field seen from above as the hunting screen shows it, to explain
// walking: a pond and a thicket between the hunter and the spot clicked,
// and the trail of boot prints his planned route takes around them.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Fills the box; the drawing is laid out in fractions of it.
void PaintFieldRouteSketch(cairo_t* cr, Box box);
