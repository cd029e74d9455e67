// Drawn shapes for the area makers: winding lines for washes, creeks, cliffs
// and shelterbelts, the cells such a line passes through, and rough blobs for
// tanks, sloughs and thickets.
#pragma once

#include <cstdint>
#include <vector>

#include "MapFields.h"
#include "MapGrid.h"

namespace maps {

// A line from `from` to `to` that wanders up to about `sway` cells to either
// side, bending every `bend` cells or so. One point per cell of length.
std::vector<Point> WindingLine(Point from, Point to, double sway, double bend, uint32_t seed);

// The cells a line passes through, each sharing a side with the one before,
// so that a row of blocked cells has no corner for a diagonal step.
std::vector<Cell> TraceCells(const std::vector<Point>& line);

void PaintCells(MapGrid& grid, const std::vector<Cell>& cells, terrain::Terrain ground,
                TerrainSet over = kAnyGround);

// An ellipse whose edge is pushed in and out by up to `roughness` cells.
struct Blob {
  Point centre;
  double radiusX = 1.0;
  double radiusY = 1.0;
  double roughness = 0.0;
  uint32_t seed = 0;
};

bool InsideBlob(const Blob& blob, int x, int y);
void PaintBlob(MapGrid& grid, const Blob& blob, terrain::Terrain ground,
               TerrainSet over = kAnyGround);

// The same blob, `grow` cells larger all round.
Blob Grown(Blob blob, double grow);

}  // namespace maps
