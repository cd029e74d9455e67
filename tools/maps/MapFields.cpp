#include "MapFields.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace maps {

namespace {

double SegmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x;
  double dy = b.y - a.y;
  double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Lowers the field to the segment's distance within a box around it; cells
// farther than `reach` keep the large starting value.
void LowerNearSegment(Field& field, Point a, Point b, double reach) {
  int left = std::max(kFirstCell, int(std::floor(std::min(a.x, b.x) - reach)));
  int right = std::min(kLastCell, int(std::ceil(std::max(a.x, b.x) + reach)));
  int top = std::max(kFirstCell, int(std::floor(std::min(a.y, b.y) - reach)));
  int bottom = std::min(kLastCell, int(std::ceil(std::max(a.y, b.y) + reach)));
  for (int x = left; x <= right; ++x) {
    for (int y = top; y <= bottom; ++y) {
      double& value = field[CellIndex(x, y)];
      value = std::min(value, SegmentDistance(Point{double(x), double(y)}, a, b));
    }
  }
}

}  // namespace

Field NoiseField(double scale, uint32_t seed, int octaves) {
  Field field(kMapCells);
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    field[index] = FractalNoise(cell.x / scale, cell.y / scale, seed, octaves);
  }
  return field;
}

Field DistanceField(const std::vector<Point>& line) {
  // Only the near side of a line matters to the makers; farther cells read
  // as this far, which keeps the work to boxes around the segments.
  constexpr double kReach = 16.0;
  Field field(kMapCells, kReach);
  for (size_t i = 1; i < line.size(); ++i) LowerNearSegment(field, line[i - 1], line[i], kReach);
  if (line.size() == 1) LowerNearSegment(field, line[0], line[0], kReach);
  return field;
}

Field Nearest(const Field& first, const Field& second) {
  Field field(first.size());
  for (size_t i = 0; i < field.size(); ++i) field[i] = std::min(first[i], second[i]);
  return field;
}

double LevelAbove(const Field& field, double share) {
  std::vector<double> values;
  values.reserve(kMapCells);
  for (int x = kFirstOpenCell; x <= kLastOpenCell; ++x) {
    for (int y = kFirstOpenCell; y <= kLastOpenCell; ++y) values.push_back(ValueAt(field, x, y));
  }
  auto rank = size_t(std::clamp(1.0 - share, 0.0, 1.0) * double(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + long(rank), values.end());
  return values[rank];
}

}  // namespace maps
