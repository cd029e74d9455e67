// A hunting area as the map view shows it, for the help pages: the ground
// drawn a few pixels per tile, the hunter's red spot and the dog's blue one,
// and, when the covey overlay is on, yellow dots for the coveys.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Fills the box with tiles `cell` pixels square.
void PaintAreaMapSketch(cairo_t* cr, Box box, double cell, bool showCoveys);
