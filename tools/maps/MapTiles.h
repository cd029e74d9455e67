// Which tile of the area's sheet each cell of a map shows: the shape its
// neighbours give it, the colours of its corners, and one of the looks the
// sheet has for those.
#pragma once

#include <cstdint>
#include <vector>

#include "MapGrid.h"

namespace maps {

// Bits of the edge mask for the cell's four neighbours; cells beyond the
// grid count as the same ground, so the rim's texture runs off the edge.
int EdgeMask(const MapGrid& grid, int x, int y);

// The cell's edge mask and the corners to cut: those whose two sides share
// the cell's ground while the cell diagonally beyond does not.
terrain::TileShape ShapeOf(const MapGrid& grid, int x, int y);

// The colour (0 or 1) of every grid corner; grid corner (x, y) is the
// top-left corner of cell (x, y). Each corner whose four cells are one kind
// of ground and can all show a colour there (ColourableCorners) takes a
// colour drawn for it from `seed`; every other corner has colour 0.
std::vector<int> ColourCorners(const MapGrid& grid, uint32_t seed);

// The corners of cell (x, y) with colour 1, as corner bits.
int CornerColoursOf(const std::vector<int>& corners, int x, int y);

// The sheet column of every cell's tile, in record order. Each cell takes
// one of the looks of its shape and corner colours, drawn from `seed`, never
// the tile already shown by a neighbour above or to the left (chosen before
// it) while another look remains, so a tile seldom shows twice side by side.
std::vector<int> ChooseTileColumns(const MapGrid& grid, uint32_t seed);

}  // namespace maps
