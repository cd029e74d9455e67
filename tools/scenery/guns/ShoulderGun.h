// A gun as the shooter sees it over the shoulder while swinging on a bird:
// the barrel running up into the scene to the bead, the fore-end under it,
// the receiver and the wrist of the stock at the bottom. The shooting
// scene's gun sprites are painted with it.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Paints gun 1..6 with the top of its front bead at `sight`; the gun runs
// down and a little to the right from there, some 280 pixels.
void PaintShoulderGun(cairo_t* cr, int gun, Spot sight);
