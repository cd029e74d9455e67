// The gold bird inlaid in the engraved silver receiver of the 28 gauge, as
// the gun screens show it side-on and the shooting scene over the shoulder.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// The bird in flight as a path: its body along x, one unit long, its wing
// raised above it; the caller places and scales it.
void GoldBirdPath(cairo_t* cr);

// Fills the current path with gold shading from bright at `top` to deep at
// `bottom`, and keeps the path for its outline.
void FillWithGold(cairo_t* cr, Spot top, Spot bottom);
