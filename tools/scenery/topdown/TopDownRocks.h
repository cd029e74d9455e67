// Boulders and rock piles seen from straight above, for cover sprites: the
// rock on `body`, the shade it casts on `shadow`.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"
#include "scenery/land/Rocks.h"

// One rounded boulder, lit on its upper left, with cracks and lichen.
void PaintBoulderFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                           const RockColours& colours, Random& random);

// A heap of smaller rocks, the middle ones resting on the outer ones.
void PaintRockPileFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                            const RockColours& colours, Random& random);
