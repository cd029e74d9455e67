// The cacti of the dry foothills seen from straight above, for cover
// sprites: the plant on `body`, its cast shade on `shadow`.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"

// Prickly pear: flat pads standing at all angles, red fruit on their rims.
void PaintPricklyPearFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                               Random& random);

// Cholla: jointed spiny arms branching out from the middle.
void PaintChollaFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                          Random& random);
