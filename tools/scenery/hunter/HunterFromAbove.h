// The hunter seen from straight above, for the field view: blaze-orange cap
// and vest over a tan canvas coat, brown trousers and boots, the gun cradled
// across the body in the left arm while the right arm swings free.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Paints the hunter centred on `centre`, turned clockwise by `angle` radians
// from facing up, at `phase` (0..1) of his stride: at 0 the left foot is
// furthest forward, at 0.5 the right one, at 0.25 and 0.75 the feet pass.
void PaintHunterFromAbove(cairo_t* cr, Spot centre, double angle, double phase);
