// Where a row of the bird sheet sits in its cells. The game tests a shot
// against the upper-left 40x40 pixels of a cell that it shows 48 to 66
// pixels wide, so a bird's weight belongs a little up and left of the
// cell's middle; a wing-down frame hangs low and would pull it the other way.
#pragma once

#include <cairo.h>

#include <vector>

#include "Pixels.h"

struct CellShift {
  int x = 0;
  int y = 0;
};

// The one whole-pixel move for all of a row's painted frames (square ARGB32
// cells of one size) that brings their solid pixels' mean nearest the aim
// while every frame keeps two clear pixels inside the cell's edge.
CellShift ShiftTowardsHitBox(const std::vector<Image>& frames);

// A copy of the painted cell, moved.
Image ShiftedCell(cairo_surface_t* painted, CellShift shift);
