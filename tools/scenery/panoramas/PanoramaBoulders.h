// Near boulders large enough to need a surface: a rounded block with a
// lit upper-left face, grain, cracks and a few lichen spots.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"
#include "scenery/land/Rocks.h"

void PaintNearBoulder(cairo_t* cr, Spot root, double size, const RockColours& colours,
                      Random& random);
