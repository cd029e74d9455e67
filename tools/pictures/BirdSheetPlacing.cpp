#include "BirdSheetPlacing.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the mean of a bird's pixels goes, as a share of the cell: at 30 of
// 64 it stays inside the hit box even in the largest cells.
constexpr double kAim = 30.0 / 64.0;
constexpr int kClearEdge = 2;

// Solid pixels as the cut-out will take them (alpha at least a half).
struct SolidPixels {
  double sumX = 0;
  double sumY = 0;
  int count = 0;
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;

  void Take(int x, int y) {
    sumX += x, sumY += y, ++count;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

void Measure(cairo_surface_t* painted, SolidPixels& solid) {
  cairo_surface_flush(painted);
  int width = cairo_image_surface_get_width(painted);
  int height = cairo_image_surface_get_height(painted);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = PixelRow(painted, y);
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24u) >= 128u) solid.Take(x, y);
  }
}

// The move along one axis towards the aim, kept within the room the
// frames leave between `low` and `high` and the cell's edges.
int MoveWithin(double mean, int low, int high, int size) {
  int wanted = static_cast<int>(std::lround(kAim * size - mean));
  int least = std::min(0, kClearEdge - low);
  int most = std::max(0, size - 1 - kClearEdge - high);
  return std::clamp(wanted, least, most);
}

}  // namespace

CellShift ShiftTowardsHitBox(const std::vector<Image>& frames) {
  SolidPixels solid;
  for (const Image& frame : frames) Measure(frame.get(), solid);
  if (frames.empty() || solid.count == 0) return CellShift{};
  int size = cairo_image_surface_get_width(frames.front().get());
  return CellShift{MoveWithin(solid.sumX / solid.count, solid.left, solid.right, size),
                   MoveWithin(solid.sumY / solid.count, solid.top, solid.bottom, size)};
}

Image ShiftedCell(cairo_surface_t* painted, CellShift shift) {
  int width = cairo_image_surface_get_width(painted);
  int height = cairo_image_surface_get_height(painted);
  Image moved(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = cairo_create(moved.get());
  cairo_set_source_surface(cr, painted, shift.x, shift.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(moved.get());
  return moved;
}
