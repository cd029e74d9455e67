// The cacti of the dry foothills.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"

// Prickly pear: a cluster of flat oval pads growing from each other.
void PaintPricklyPear(cairo_t* cr, Spot root, double height, Random& random);

// Cholla: a small jointed tree of spiny cylinders, pale in the sun.
void PaintCholla(cairo_t* cr, Spot root, double height, Random& random);
