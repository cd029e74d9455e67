// A side-by-side double gun seen from its side: walnut stock, case-coloured
// action, blued barrels with a bright rib.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// The gun from butt to muzzle along the line from `butt` to `muzzle`, its
// stock dropping below that line on the side of `drop` (1 or -1).
void PaintShotgun(cairo_t* cr, Spot butt, Spot muzzle, int drop);

// A shotgun shell lying on its side: red paper hull, brass head.
void PaintShell(cairo_t* cr, Spot head, double length, double angle);
