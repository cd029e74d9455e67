#include "TileBlend.h"

#include <algorithm>
#include <cmath>

#include "TileableNoise.h"

namespace {

constexpr int kNorth = 1;
constexpr int kEast = 2;
constexpr int kSouth = 4;
constexpr int kWest = 8;
// Stands for "no limit" on a side that runs on into the neighbour.
constexpr double kFar = 1.0e4;

double SmoothStep(double from, double to, double value) {
  double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double EdgeDistance(double x, double y, int edgeMask, int tileSize, double cornerRadius) {
  double fromWest = (edgeMask & kWest) ? kFar : x;
  double fromEast = (edgeMask & kEast) ? kFar : tileSize - x;
  double fromNorth = (edgeMask & kNorth) ? kFar : y;
  double fromSouth = (edgeMask & kSouth) ? kFar : tileSize - y;
  double across = std::min(fromWest, fromEast);
  double down = std::min(fromNorth, fromSouth);
  // Inside a rounded rectangle: near a corner the distance is measured from
  // the corner's arc instead of from either straight side.
  if (across < cornerRadius && down < cornerRadius)
    return cornerRadius - std::hypot(cornerRadius - across, cornerRadius - down);
  return std::min(across, down);
}

double GrownCoverage(int x, int y, int edgeMask, int tileSize, const TileEdgeStyle& style,
                     double extra) {
  double centreX = x + 0.5;
  double centreY = y + 0.5;
  double distance = EdgeDistance(centreX, centreY, edgeMask, tileSize, style.cornerRadius);
  double noise = TileableFractal(centreX, centreY, tileSize, style.noiseCells, style.seed, 3);
  double border = style.inset - extra + style.roughness * (2.0 * noise - 1.0);
  return SmoothStep(border - style.softness / 2, border + style.softness / 2, distance);
}

double EdgeCoverage(int x, int y, int edgeMask, int tileSize, const TileEdgeStyle& style) {
  return GrownCoverage(x, y, edgeMask, tileSize, style, 0.0);
}
