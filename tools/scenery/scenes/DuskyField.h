// A small upland field at dusk, the ground the dog's status pictures stand
// on: a fading sky, a far blue ridge, and dry grass darkening towards the
// viewer; and the dark frame that lets such a picture sit in a black box.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Shapes.h"

// Fills `box`; the ground begins at `horizon` (screen y).
void PaintDuskyField(cairo_t* cr, Box box, double horizon, uint32_t seed);

// A few blades in front of whatever stands on the field, rooted between
// `top` and the box's bottom, so feet stand in the grass and not on it.
void PaintNearGrass(cairo_t* cr, Box box, double top, uint32_t seed);

// Darkens the box towards its edges and corners.
void DarkenEdges(cairo_t* cr, Box box);
