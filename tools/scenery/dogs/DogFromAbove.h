// The four kennel dogs seen from straight above, for the field view, each
// known by its coat and build: 1 English Pointer (lean, white with liver
// patches, whip tail), 2 English Setter (white with orange flecks, feathered
// tail), 3 English Springer Spaniel (liver and white, long ears, docked tail),
// 4 Labrador Retriever (yellow, broad, otter tail).
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Paints dog `breed` (1..4) centred on `centre`, turned clockwise by `angle`
// radians from facing up, at `phase` (0..1) of its trotting stride: at 0 the
// left foreleg and the right hind leg reach furthest forward, at 0.5 the
// other pair. Its trunk lies across the middle, the head ahead of it.
void PaintDogFromAbove(cairo_t* cr, Spot centre, double angle, int breed, double phase);
