// The hunter from the waist down, seen from the side in mid stride: the hem
// of the tan canvas coat, brown trousers and leather upland boots. The dog's
// heeling picture shows it at his left leg.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// `hip` is the hip joint, `legLength` the drop from it to the soles, which
// stand on the ground at hip.y + legLength. The leading foot points the way
// he walks.
void PaintHunterLegs(cairo_t* cr, Spot hip, double legLength, bool facingLeft);
