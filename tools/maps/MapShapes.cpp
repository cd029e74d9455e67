/*
 * Builds winding lines from noise, traces them into runs of side-sharing cells, and paints those
 * runs or noisy ellipses onto the grid. PaintBlob tests each cell of a bounding box with
 * InsideBlob, and Grown widens a blob but keeps its noise seed, so the larger edge follows the
 * same bumps.
 */
#include "MapShapes.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace maps {

namespace {

Cell NearestCell(Point point) {
  // Rounds halves up: 2.5 gives 3, and -2.5 gives -2.
  return Cell{int(std::floor(point.x + 0.5)), int(std::floor(point.y + 0.5))};
}

bool SameCell(Cell a, Cell b) {
  return a.x == b.x && a.y == b.y;
}

double DistanceSquared(Cell cell, Point point) {
  double dx = cell.x - point.x;
  double dy = cell.y - point.y;
  return dx * dx + dy * dy;
}

// Adds `next` to the trace, first filling the corner cell (the one nearer
// the line) when it only touches the last cell diagonally.
void AppendSideBySide(std::vector<Cell>& cells, Cell next, Point along) {
  if (!cells.empty()) {
    Cell last = cells.back();
    if (SameCell(last, next)) return;
    if (last.x != next.x && last.y != next.y) {
      Cell acrossFirst{next.x, last.y};
      Cell downFirst{last.x, next.y};
      // Ties go to the across cell. From (3,4) to (4,5) with the sample at (3.6,4.4), (4,4) lies
      // 0.32 away squared and (3,5) lies 0.72 away, so (4,4) is added.
      bool acrossNearer = DistanceSquared(acrossFirst, along) <= DistanceSquared(downFirst, along);
      cells.push_back(acrossNearer ? acrossFirst : downFirst);
    }
  }
  cells.push_back(next);
}

}  // namespace

std::vector<Point> WindingLine(Point from, Point to, double sway, double bend, uint32_t seed) {
  double dx = to.x - from.x;
  double dy = to.y - from.y;
  double length = std::hypot(dx, dy);
  int steps = std::max(1, int(std::ceil(length)));
  // This is the unit normal to the line, along which each point is pushed.
  Point side{-dy / length, dx / length};
  std::vector<Point> line;
  for (int i = 0; i <= steps; ++i) {
    double t = double(i) / steps;
    double wander = 2.4 * (FractalNoise(i / bend, 0.5, seed, 2) - 0.5);
    // Wander is clamped to -1..1, so no point lies farther than sway from the straight line.
    double offset = sway * std::clamp(wander, -1.0, 1.0);
    line.push_back(Point{from.x + t * dx + offset * side.x, from.y + t * dy + offset * side.y});
  }
  return line;
}

std::vector<Cell> TraceCells(const std::vector<Point>& line) {
  constexpr double kStep = 0.05;
  std::vector<Cell> cells;
  for (size_t i = 0; i < line.size(); ++i) {
    Point a = line[i];
    Point b = i + 1 < line.size() ? line[i + 1] : a;
    // Samples lie at most 0.05 cells apart, and the last point pairs with itself so that it still
    // yields one sample.
    int samples = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kStep)));
    for (int s = 0; s < samples; ++s) {
      double t = double(s) / samples;
      Point along{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
      AppendSideBySide(cells, NearestCell(along), along);
    }
  }
  return cells;
}

void PaintCells(MapGrid& grid, const std::vector<Cell>& cells, terrain::Terrain ground,
                TerrainSet over) {
  for (Cell cell : cells) {
    if (Contains(over, GroundAt(grid, cell.x, cell.y))) SetGround(grid, cell.x, cell.y, ground);
  }
}

bool InsideBlob(const Blob& blob, int x, int y) {
  double dx = (x - blob.centre.x) / blob.radiusX;
  double dy = (y - blob.centre.y) / blob.radiusY;
  // The normalised ellipse distance is scaled by the smaller radius, so the noisy edge offset is
  // counted in cells.
  double reach = std::hypot(dx, dy) * std::min(blob.radiusX, blob.radiusY);
  double edge = std::min(blob.radiusX, blob.radiusY) +
                blob.roughness * 2.0 * (FractalNoise(x / 3.0, y / 3.0, blob.seed, 2) - 0.5);
  return reach <= edge;
}

void PaintBlob(MapGrid& grid, const Blob& blob, terrain::Terrain ground, TerrainSet over) {
  // The box covers the larger radius plus the furthest that roughness can push the edge, with one
  // cell to spare.
  double reach = std::max(blob.radiusX, blob.radiusY) + blob.roughness + 1.0;
  int left = int(std::floor(blob.centre.x - reach));
  int top = int(std::floor(blob.centre.y - reach));
  for (int x = left; x <= int(std::ceil(blob.centre.x + reach)); ++x) {
    for (int y = top; y <= int(std::ceil(blob.centre.y + reach)); ++y) {
      if (InsideBlob(blob, x, y) && Contains(over, GroundAt(grid, x, y)))
        SetGround(grid, x, y, ground);
    }
  }
}

Blob Grown(Blob blob, double grow) {
  blob.radiusX += grow;
  blob.radiusY += grow;
  return blob;
}

}  // namespace maps
