/*
 * Opens one corner cell of a traced barrier so that a walk can cross it with a diagonal step.
 * Candidates are tried outward from a given index, and each must be a turn whose opening leaves
 * blocked cells on both sides with open ground across and beyond.
 */
#include "DiagonalGaps.h"

#include <cstdlib>

namespace maps {

namespace {

bool IsCorner(const std::vector<Cell>& cells, size_t i) {
  Cell before = cells[i - 1];
  Cell after = cells[i + 1];
  return std::abs(after.x - before.x) == 1 && std::abs(after.y - before.y) == 1;
}

// After opening cells[i], the walk steps from it diagonally to the cell on
// the other side of the corner, between the two blocked neighbours.
bool LeavesGap(const MapGrid& grid, const std::vector<Cell>& cells, size_t i) {
  Cell before = cells[i - 1];
  Cell corner = cells[i];
  Cell after = cells[i + 1];
  Cell across{before.x + after.x - corner.x, before.y + after.y - corner.y};
  // Across mirrors the corner through its two neighbours, and beyond mirrors across through the
  // corner: before (0,1), corner (0,0) and after (1,0) give across (1,1) and beyond (-1,-1).
  Cell beyond{2 * corner.x - across.x, 2 * corner.y - across.y};
  return !IsOpen(grid, before.x, before.y) && !IsOpen(grid, after.x, after.y) &&
         IsOpen(grid, across.x, across.y) && IsOpen(grid, beyond.x, corner.y) &&
         IsOpen(grid, corner.x, beyond.y) && InOpenSquare(corner.x, corner.y);
}

bool Usable(const MapGrid& grid, const std::vector<Cell>& cells, size_t i) {
  return i >= 1 && i + 1 < cells.size() && IsCorner(cells, i) && LeavesGap(grid, cells, i);
}

}  // namespace

bool OpenDiagonalGap(MapGrid& grid, const std::vector<Cell>& cells, size_t near,
                     terrain::Terrain opened) {
  for (size_t step = 0; step < cells.size(); ++step) {
    // Once step passes near, near - step wraps round to a huge value and fails the size check.
    for (size_t i : {near + step, near - step}) {
      if (i >= cells.size() || !Usable(grid, cells, i)) continue;
      SetGround(grid, cells[i].x, cells[i].y, opened);
      return true;
    }
  }
  return false;
}

}  // namespace maps
