// Long blocked features that walks must go around or through their gaps:
// cliff lines, creeks, deadfall and the thicket rows of shelterbelts.
#pragma once

#include <vector>

#include "MapFields.h"
#include "MapGrid.h"

namespace maps {

struct Barrier {
  std::vector<Point> line;
  terrain::Terrain ground = terrain::Rock;
  // Cells closer than this to the line are blocked too; below 0.5 only the
  // traced row of cells is.
  double thickness = 0.0;
  // Where along the line (0..1) the barrier thins to one row with a
  // one-cell diagonal gap in it.
  std::vector<double> gapsAt;
  // The ground of the opened gap cell.
  terrain::Terrain opened = terrain::Ground;
};

// Paints the barrier and returns how many gaps it could open.
int PaintBarrier(MapGrid& grid, const Barrier& barrier);

}  // namespace maps
