#include "BirdSheetPlacing.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the body's middle goes, as a share of the cell: the middle of the
// hit box when the cell is shown 57 pixels wide, halfway through the
// range of sizes, so that at every size a shot at the body hits and one at
// the air beside it mostly misses.
constexpr double kAim = 22.5 / 64.0;
constexpr int kClearEdge = 2;
// How far in from its edge a pixel must lie to count as the body's: this
// leaves out the neck, the tail's streamers and the wings' thin edges.
constexpr int kBodyDepth = 2;

// Which pixels the cut-out will take as the bird's (alpha at least a half).
struct Coverage {
  int size = 0;
  std::vector<bool> solid;

  bool At(int x, int y) const { return solid[size_t(y) * size_t(size) + size_t(x)]; }
};

Coverage CoverageOf(cairo_surface_t* painted) {
  cairo_surface_flush(painted);
  Coverage coverage;
  coverage.size = cairo_image_surface_get_width(painted);
  coverage.solid.resize(size_t(coverage.size) * size_t(coverage.size));
  for (int y = 0; y < coverage.size; ++y) {
    const uint32_t* row = PixelRow(painted, y);
    for (int x = 0; x < coverage.size; ++x)
      coverage.solid[size_t(y) * size_t(coverage.size) + size_t(x)] = (row[x] >> 24u) >= 128u;
  }
  return coverage;
}

// The pixels every frame covers: a flying bird's body, head and tail, or
// the middle a tumbling bird turns about.
Coverage StillPart(const std::vector<Image>& frames) {
  Coverage still = CoverageOf(frames.front().get());
  for (size_t i = 1; i < frames.size(); ++i) {
    Coverage frame = CoverageOf(frames[i].get());
    for (size_t at = 0; at < still.solid.size(); ++at)
      still.solid[at] = still.solid[at] && frame.solid[at];
  }
  return still;
}

bool Inside(const Coverage& coverage, int x, int y) {
  for (int dy = -kBodyDepth; dy <= kBodyDepth; ++dy)
    for (int dx = -kBodyDepth; dx <= kBodyDepth; ++dx) {
      int atX = x + dx, atY = y + dy;
      if (atX < 0 || atY < 0 || atX >= coverage.size || atY >= coverage.size) return false;
      if (!coverage.At(atX, atY)) return false;
    }
  return true;
}

// Sums of pixel places, and the box round them.
struct Spread {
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

Spread BodyOf(const Coverage& still) {
  Spread body;
  for (int y = 0; y < still.size; ++y)
    for (int x = 0; x < still.size; ++x)
      if (Inside(still, x, y)) body.Take(x, y);
  return body;
}

Spread SolidOf(const std::vector<Image>& frames) {
  Spread solid;
  for (const Image& frame : frames) {
    Coverage coverage = CoverageOf(frame.get());
    for (int y = 0; y < coverage.size; ++y)
      for (int x = 0; x < coverage.size; ++x)
        if (coverage.At(x, y)) solid.Take(x, y);
  }
  return solid;
}

// The move along one axis towards the aim, kept within the room the
// frames leave between `low` and `high` and the cell's edges.
int MoveWithin(double middle, int low, int high, int size) {
  int wanted = static_cast<int>(std::lround(kAim * size - middle));
  int least = std::min(0, kClearEdge - low);
  int most = std::max(0, size - 1 - kClearEdge - high);
  return std::clamp(wanted, least, most);
}

}  // namespace

CellShift ShiftTowardsHitBox(const std::vector<Image>& frames) {
  if (frames.empty()) return CellShift{};
  Spread solid = SolidOf(frames);
  if (solid.count == 0) return CellShift{};
  // A bird too thin to have a body inside its edges is placed by all of it.
  Spread body = BodyOf(StillPart(frames));
  const Spread& middle = body.count > 0 ? body : solid;
  int size = cairo_image_surface_get_width(frames.front().get());
  return CellShift{MoveWithin(middle.sumX / middle.count, solid.left, solid.right, size),
                   MoveWithin(middle.sumY / middle.count, solid.top, solid.bottom, size)};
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
