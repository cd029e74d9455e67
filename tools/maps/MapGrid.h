// The map of one hunting area while it is being made: the ground of every
// cell the map file covers (-9..136 in both axes) and the cover sprite drawn
// over it. Cells are kept in the file's record order.
#pragma once

#include <vector>

#include "AreaTerrain.h"

namespace maps {

constexpr int kFirstCell = -9;
constexpr int kLastCell = 136;
constexpr int kMapSide = kLastCell - kFirstCell + 1;
constexpr int kMapCells = kMapSide * kMapSide;

// The hunter never walks outside this square; everything beyond it is blocked.
constexpr int kFirstOpenCell = 1;
constexpr int kLastOpenCell = 126;

struct Cell {
  int x = 0;
  int y = 0;
};

struct MapGrid {
  std::vector<terrain::Terrain> ground;
  std::vector<int> overlay;
};

MapGrid MakeGrid(terrain::Terrain fill);

bool InGrid(int x, int y);
bool InOpenSquare(int x, int y);

// The zero-based record number of cell (x, y): column after column.
int CellIndex(int x, int y);
Cell CellAt(int index);

// Cells outside the grid read as Rock, so nothing walks off the map.
terrain::Terrain GroundAt(const MapGrid& grid, int x, int y);
bool IsOpen(const MapGrid& grid, int x, int y);

// Writes outside the grid are dropped, so shapes may run off the edge.
void SetGround(MapGrid& grid, int x, int y, terrain::Terrain ground);

// A set of terrains as bits, for shapes that only paint over some grounds.
using TerrainSet = unsigned;
constexpr TerrainSet Only(terrain::Terrain ground) {
  return 1u << unsigned(ground);
}
constexpr TerrainSet kAnyGround = (1u << unsigned(terrain::TerrainCount)) - 1u;
constexpr bool Contains(TerrainSet set, terrain::Terrain ground) {
  return (set & Only(ground)) != 0;
}

// The 8 neighbours, sides first.
constexpr Cell kNeighbours[8] = {{0, -1},  {1, 0},  {0, 1}, {-1, 0},
                                 {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

}  // namespace maps
