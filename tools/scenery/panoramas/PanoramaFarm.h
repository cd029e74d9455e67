// A farmstead far off across the fields: a red barn, grain bins and a
// windmill, small enough to sit on the horizon, lit from the upper left.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// A gambrel-roofed barn standing on `root` (the middle of its base),
// `height` tall to the ridge.
void PaintBarn(cairo_t* cr, Spot root, double height);

// A round corrugated steel bin with a conical roof.
void PaintGrainBin(cairo_t* cr, Spot root, double height);

// A farm windmill: lattice tower, wheel and tail vane.
void PaintWindmill(cairo_t* cr, Spot root, double height);
