// The furniture of a shooting ground: the trap house, a backstop of hay
// bales, targets on posts, range flags, clay targets in flight and spent
// shells in the grass.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"

// A low concrete bunker half sunk in a grassy mound, its throwing slot
// dark; `width` across at its base, standing on `root`.
void PaintTrapHouse(cairo_t* cr, Spot root, double width);

// A wall of rectangular bales `rows` high and `columns` long, its lower
// left corner at `corner`; `baleWidth` is one bale's length.
void PaintBaleWall(cairo_t* cr, Spot corner, int columns, int rows, double baleWidth,
                   Random& random);

// A round ringed target on a post, `height` to the top of the face.
void PaintTargetOnPost(cairo_t* cr, Spot root, double height);

// A red range flag on its pole, stirring in the wind.
void PaintRangeFlag(cairo_t* cr, Spot root, double height);

// A clay target in flight, seen tilted; `size` is its width.
void PaintClayTarget(cairo_t* cr, Spot centre, double size, double tilt);

// A spent shell lying in the grass: red hull, brass head.
void PaintSpentShell(cairo_t* cr, Spot centre, double length, double angle);
