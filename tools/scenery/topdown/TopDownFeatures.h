// Landmarks of the field seen from straight above, for cover sprites: a
// dead snag, a stump with a fallen log, hay bales. Each paints the thing on
// `body` and the shade it casts on `shadow`.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"

// A dead tree: bleached forking branches spread round a broken trunk.
void PaintSnagFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius, Random& random);

// A sawn stump with its rings and a fallen log beside it.
void PaintStumpAndLogFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                               Random& random);

// Two round hay bales lying in the stubble.
void PaintHayBalesFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                            Random& random);
