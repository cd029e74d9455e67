#include "TileBlend.h"

#include <algorithm>
#include <cmath>

#include "TileSides.h"
#include "TileableNoise.h"

namespace {

// Stands for "no limit" on a side that runs on into the neighbour.
constexpr double kFar = 1.0e4;

double SmoothStep(double from, double to, double value) {
  double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

int Wrap(int value, int period) {
  int wrapped = value % period;
  return wrapped < 0 ? wrapped + period : wrapped;
}

// A corner between two clear sides may be rounded as far as the terrain
// reaches from them: across the whole tile where the opposite side is
// shared, half of it where the opposite side is clear too. Within a tile of
// the tile's size from a shared edge the rounding never reaches that edge,
// so a neighbour sharing it meets the same border.
double CornerRadius(int edgeMask, int tileSize, double cornerRadius) {
  auto span = [&](int side, int opposite) {
    bool bothClear = !(edgeMask & side) && !(edgeMask & opposite);
    return bothClear ? tileSize / 2.0 : double(tileSize);
  };
  return std::min({cornerRadius, span(kSideWest, kSideEast), span(kSideNorth, kSideSouth)});
}

// Distance to the nearest cut corner's point.
double FromCutCorners(double x, double y, int cutCorners, int tileSize) {
  struct Corner {
    int bit;
    double x;
    double y;
  };
  const double size = tileSize;
  const Corner corners[] = {{kCornerNorthEast, size, 0.0},
                            {kCornerSouthEast, size, size},
                            {kCornerSouthWest, 0.0, size},
                            {kCornerNorthWest, 0.0, 0.0}};
  double nearest = kFar;
  for (const Corner& corner : corners) {
    if (cutCorners & corner.bit)
      nearest = std::min(nearest, std::hypot(x - corner.x, y - corner.y));
  }
  return nearest;
}

}  // namespace

TileEdge MakeTileEdge(int tileSize, const TileEdgeStyle& style) {
  TileEdge edge{tileSize, style, std::vector<double>(size_t(tileSize) * tileSize)};
  for (int y = 0; y < tileSize; ++y) {
    for (int x = 0; x < tileSize; ++x) {
      double noise = TileableFractal(x + 0.5, y + 0.5, tileSize, style.noiseCells, style.seed, 3);
      edge.border[size_t(y) * tileSize + x] = style.inset + style.roughness * (2.0 * noise - 1.0);
    }
  }
  return edge;
}

double EdgeDistance(double x, double y, int edgeMask, int cutCorners, int tileSize,
                    double cornerRadius) {
  double fromWest = (edgeMask & kSideWest) ? kFar : x;
  double fromEast = (edgeMask & kSideEast) ? kFar : tileSize - x;
  double fromNorth = (edgeMask & kSideNorth) ? kFar : y;
  double fromSouth = (edgeMask & kSideSouth) ? kFar : tileSize - y;
  double across = std::min(fromWest, fromEast);
  double down = std::min(fromNorth, fromSouth);
  double distance = std::min(across, down);
  // Inside a rounded rectangle: near a corner the distance is measured from
  // the corner's arc instead of from either straight side.
  double radius = CornerRadius(edgeMask, tileSize, cornerRadius);
  if (across < radius && down < radius)
    distance = radius - std::hypot(radius - across, radius - down);
  return std::min(distance, FromCutCorners(x, y, cutCorners, tileSize));
}

double EdgeCoverage(const TileEdge& edge, int edgeMask, int cutCorners, int x, int y,
                    double extra) {
  const int size = edge.tileSize;
  double distance =
      EdgeDistance(x + 0.5, y + 0.5, edgeMask, cutCorners, size, edge.style.cornerRadius);
  double border = edge.border[size_t(Wrap(y, size)) * size + Wrap(x, size)] - extra;
  double softness = edge.style.softness;
  return SmoothStep(border - softness / 2, border + softness / 2, distance);
}
