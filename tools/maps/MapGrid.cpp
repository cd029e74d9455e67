/*
 * Builds the working grid and maps cell coordinates to record positions, with fixed rules for
 * reads and writes that fall off the grid.
 */
#include "MapGrid.h"

namespace maps {

MapGrid MakeGrid(terrain::Terrain fill) {
  return MapGrid{std::vector<terrain::Terrain>(kMapCells, fill), std::vector<int>(kMapCells, 0)};
}

bool InGrid(int x, int y) {
  return x >= kFirstCell && x <= kLastCell && y >= kFirstCell && y <= kLastCell;
}

bool InOpenSquare(int x, int y) {
  return x >= kFirstOpenCell && x <= kLastOpenCell && y >= kFirstOpenCell && y <= kLastOpenCell;
}

int CellIndex(int x, int y) {
  // Column-major over a 146-cell side: (-9,-9) is 0, (-9,-8) is 1, and (-8,-9) is 146.
  return (x - kFirstCell) * kMapSide + (y - kFirstCell);
}

Cell CellAt(int index) {
  // The exact inverse of CellIndex.
  return Cell{index / kMapSide + kFirstCell, index % kMapSide + kFirstCell};
}

terrain::Terrain GroundAt(const MapGrid& grid, int x, int y) {
  return InGrid(x, y) ? grid.ground[CellIndex(x, y)] : terrain::Rock;
}

bool IsOpen(const MapGrid& grid, int x, int y) {
  return terrain::PassableOf(GroundAt(grid, x, y));
}

void SetGround(MapGrid& grid, int x, int y, terrain::Terrain ground) {
  if (InGrid(x, y)) grid.ground[CellIndex(x, y)] = ground;
}

}  // namespace maps
