// How much of a ground tile a terrain covers, given the tile's shape: which
// of its four neighbours share its terrain (the edge mask) and which corners
// are cut (both sides beside the corner share the terrain but the cell
// diagonally beyond does not), as bits of TileSides.h. Towards a neighbour
// of the same terrain the terrain runs on to the edge; towards other ground
// it fades out before the edge along an irregular line, so the tile's
// border there is plain base ground and joins anything; round a cut corner
// it rounds off the same way, so the inner corners of a terrain's outline
// are round too.
#pragma once

#include <cstdint>
#include <vector>

struct TileEdgeStyle {
  // Where the terrain's border lies, in pixels from a clear edge, on average.
  double inset = 7.0;
  // How far the noise moves the border either way, in pixels.
  double roughness = 3.0;
  // Width of the fade across the border, in pixels.
  double softness = 2.0;
  // Rounding of the corners where two clear edges meet; up to the tile size
  // where the terrain runs on beyond both other sides, up to half of it
  // where it is only a strip or a lone cell.
  double cornerRadius = 14.0;
  // Noise features across the tile (a power of two up to the tile size).
  int noiseCells = 4;
  uint32_t seed = 1;
};

// A style with its border line worked out for every pixel of the tile: the
// noise repeats every tile, so neighbours agree where they meet.
struct TileEdge {
  int tileSize = 32;
  TileEdgeStyle style;
  std::vector<double> border;
};

TileEdge MakeTileEdge(int tileSize, const TileEdgeStyle& style);

// Distance of the point (in tile pixels, any value, also outside the tile)
// into the terrain's shape: from the clear edges, with rounded corners where
// two clear edges meet, and from the points of cut corners; shared edges do
// not limit it.
double EdgeDistance(double x, double y, int edgeMask, int cutCorners, int tileSize,
                    double cornerRadius);

// Coverage in [0, 1] of the pixel (x, y) of a tile: 1 inside the terrain, 0
// on base ground. Pixels outside the tile are allowed. `extra` pushes the
// border that many pixels outwards: rings around the terrain (banks, rims)
// are the difference of two coverages.
double EdgeCoverage(const TileEdge& edge, int edgeMask, int cutCorners, int x, int y,
                    double extra = 0.0);
