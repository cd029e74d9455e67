// How much of a ground tile a terrain covers, given which of the tile's four
// neighbours share its terrain (the edge mask: north 1, east 2, south 4,
// west 8). Towards a neighbour of the same terrain the terrain runs on to
// the edge; towards other ground it fades out before the edge along an
// irregular line, so the tile's border there is plain base ground and joins
// anything.
#pragma once

#include <cstdint>

struct TileEdgeStyle {
  // Where the terrain's border lies, in pixels from a clear edge, on average.
  double inset = 7.0;
  // How far the noise moves the border either way, in pixels.
  double roughness = 3.0;
  // Width of the fade across the border, in pixels.
  double softness = 2.0;
  // Rounding of the corners where two clear edges meet.
  double cornerRadius = 14.0;
  // Noise features across the tile (a power of two up to the tile size).
  int noiseCells = 4;
  uint32_t seed = 1;
};

// Distance of the point (in tile pixels, any value, also outside the tile)
// into the terrain's shape: from the clear edges, with rounded corners where
// two clear edges meet; set edges do not limit it. Negative outside.
double EdgeDistance(double x, double y, int edgeMask, int tileSize, double cornerRadius);

// Coverage in [0, 1] of the pixel (x, y) of a tile: 1 inside the terrain, 0
// on base ground. Pixels outside the tile are allowed; the noise repeats
// every tile, so neighbours agree where they meet.
double EdgeCoverage(int x, int y, int edgeMask, int tileSize, const TileEdgeStyle& style);

// The same, with the border pushed `extra` pixels outwards: rings around
// the terrain (banks, rims) are the difference of two of these.
double GrownCoverage(int x, int y, int edgeMask, int tileSize, const TileEdgeStyle& style,
                     double extra);
