// Where a row of the bird sheet sits in its cells. The game tests a shot
// against the upper-left 40x40 pixels of a cell that it shows 48 to 66
// pixels wide, so a bird's body belongs up and left of the cell's middle,
// with its wings and tail reaching out beyond the hit box.
#pragma once

#include <cairo.h>

#include <vector>

#include "Pixels.h"

struct CellShift {
  int x = 0;
  int y = 0;
};

// The one whole-pixel move for all of a row's painted frames (square ARGB32
// cells of one size) that brings the middle of the bird's body (what stays
// put through the wing beat or the tumble, less its thin edges) nearest the
// aim while every frame keeps two clear pixels inside the cell's edge.
CellShift ShiftTowardsHitBox(const std::vector<Image>& frames);

// A copy of the painted cell, moved.
Image ShiftedCell(cairo_surface_t* painted, CellShift shift);
