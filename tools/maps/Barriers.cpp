/*
 * Paints a blocked line in three steps. First an optional thick band taken from the line's
 * distance field, then the traced row of cells, and last the diagonal gaps. Gaps go last so that
 * nothing painted afterwards fills them again.
 */
#include "Barriers.h"

#include <cmath>

#include "DiagonalGaps.h"
#include "MapShapes.h"

namespace maps {

namespace {

// Around a gap the barrier is a single row of cells for this many cells.
constexpr double kThinReach = 4.5;

bool NearAGap(const std::vector<Point>& gapPoints, int x, int y) {
  // Thickness is skipped within kThinReach of a gap, so the barrier there is only the traced row
  // and a single opened cell can pass through it.
  for (Point gap : gapPoints) {
    if (std::hypot(x - gap.x, y - gap.y) < kThinReach) return true;
  }
  return false;
}

void PaintThickness(MapGrid& grid, const Barrier& barrier, const std::vector<Point>& gapPoints) {
  Field distance = DistanceField(barrier.line);
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    if (distance[index] < barrier.thickness && !NearAGap(gapPoints, cell.x, cell.y))
      grid.ground[index] = barrier.ground;
  }
}

}  // namespace

int PaintBarrier(MapGrid& grid, const Barrier& barrier) {
  std::vector<Cell> cells = TraceCells(barrier.line);
  std::vector<Point> gapPoints;
  for (double at : barrier.gapsAt) {
    // A fraction picks a point of the line, for example 0.5 over 11 points gives point 5. The gap
    // itself is later placed by the same fraction over the traced cells.
    size_t point = size_t(at * double(barrier.line.size() - 1));
    gapPoints.push_back(barrier.line[point]);
  }
  if (barrier.thickness >= 0.5) PaintThickness(grid, barrier, gapPoints);
  // The traced row is painted after the band, so it is blocked even where thickness was skipped.
  PaintCells(grid, cells, barrier.ground);
  int opened = 0;
  for (double at : barrier.gapsAt) {
    size_t near = size_t(at * double(cells.size() - 1));
    if (OpenDiagonalGap(grid, cells, near, barrier.opened)) ++opened;
  }
  return opened;
}

}  // namespace maps
