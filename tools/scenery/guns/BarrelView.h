// A repeating shotgun seen from the shooter's shoulder, as when swinging on
// a bird: the receiver low in the picture, the ribbed barrel running away up
// into the scene to the bead at its muzzle.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// `breech` is the middle of the barrel where it leaves the receiver,
// `breechWidth` the barrel's apparent width there; the barrel narrows in
// perspective to the bead at `bead`.
void PaintBarrelView(cairo_t* cr, Spot breech, Spot bead, double breechWidth);
