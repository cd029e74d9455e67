#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

// Light grey of the cross-hatch fill.
constexpr uint32_t HatchColor = 0xC0C0C0;

// Rows that really exist in the buffer, in case the size and the pixels
// disagree.
int64_t UsableRows(const Surface& surface) {
  if (surface.width <= 0 || surface.height <= 0) return 0;
  return std::min<int64_t>(surface.height, int64_t(surface.pixels.size() / size_t(surface.width)));
}

bool Inside(const Surface& surface, int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < surface.width && y < UsableRows(surface);
}

void PlotPixel(Surface& surface, int64_t x, int64_t y, uint32_t pixel) {
  if (!Inside(surface, x, y)) return;
  surface.pixels[size_t(y) * size_t(surface.width) + size_t(x)] = pixel;
  surface.dirty = true;
}

// Sets the pixels of [left, right] on row y, clipped to the surface.
void PlotRow(Surface& surface, int64_t y, int64_t left, int64_t right, uint32_t pixel) {
  if (y < 0 || y >= UsableRows(surface)) return;
  left = std::max<int64_t>(left, 0);
  right = std::min<int64_t>(right, int64_t(surface.width) - 1);
  for (int64_t x = left; x <= right; ++x) PlotPixel(surface, x, y, pixel);
}

void PlotColumn(Surface& surface, int64_t x, int64_t top, int64_t bottom, uint32_t pixel) {
  if (x < 0 || x >= surface.width) return;
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, UsableRows(surface) - 1);
  for (int64_t y = top; y <= bottom; ++y) PlotPixel(surface, x, y, pixel);
}

// The cross-hatch lies on the two diagonals through every eighth pixel; the
// mask by 7 is the non-negative remainder for negative differences too.
bool OnHatch(int64_t x, int64_t y) {
  return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
}

// Hatches [left, right] on row y, leaving the pixels between the lines as
// they are.
void HatchRow(Surface& surface, int64_t y, int64_t left, int64_t right) {
  if (y < 0 || y >= UsableRows(surface)) return;
  left = std::max<int64_t>(left, 0);
  right = std::min<int64_t>(right, int64_t(surface.width) - 1);
  for (int64_t x = left; x <= right; ++x) {
    if (OnHatch(x, y)) PlotPixel(surface, x, y, HatchColor);
  }
}

bool Hatched(const Surface& surface) {
  return surface.fillStyle == FillStyle::CrossHatch;
}

// Position along the minor axis at step `step` of a line that moves `delta`
// over `length` steps: the nearest whole pixel, halves rounded up. Wide
// arithmetic, as step * delta can pass 64 bits for far-out ends.
int64_t MinorOffset(int64_t step, int64_t delta, int64_t length) {
  const __int128 scaled = __int128(2) * step * delta + length;
  const __int128 divisor = __int128(2) * length;
  __int128 quotient = scaled / divisor;
  if (scaled % divisor != 0 && (scaled < 0) != (divisor < 0)) --quotient;
  return int64_t(quotient);
}

// The steps whose major-axis position start + step * direction lies in
// [0, limit), intersected with [0, length].
void StepsInside(int64_t start, int64_t direction, int64_t limit, int64_t length, int64_t& first,
                 int64_t& last) {
  first = direction > 0 ? -start : start - (limit - 1);
  last = direction > 0 ? limit - 1 - start : start;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, length);
}

// Visits the pixels of a line, one per step along its longer axis; only the
// steps whose longer-axis position is on the surface are walked, so far-out
// ends cost nothing.
void PlotLine(Surface& surface, Point from, Point to, uint32_t pixel) {
  const int64_t dx = int64_t(to.x) - from.x;
  const int64_t dy = int64_t(to.y) - from.y;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const int64_t length = alongX ? std::llabs(dx) : std::llabs(dy);
  if (length == 0) return PlotPixel(surface, from.x, from.y, pixel);
  const int64_t majorStart = alongX ? from.x : from.y;
  const int64_t minorStart = alongX ? from.y : from.x;
  const int64_t direction = (alongX ? dx : dy) > 0 ? 1 : -1;
  const int64_t minorDelta = alongX ? dy : dx;
  const int64_t limit = alongX ? surface.width : UsableRows(surface);
  int64_t first, last;
  StepsInside(majorStart, direction, limit, length, first, last);
  for (int64_t step = first; step <= last; ++step) {
    const int64_t major = majorStart + step * direction;
    const int64_t minor = minorStart + MinorOffset(step, minorDelta, length);
    if (alongX) {
      PlotPixel(surface, major, minor, pixel);
    } else {
      PlotPixel(surface, minor, major, pixel);
    }
  }
}

// The eight pixels that share an octant point of a circle.
void PlotOctants(Surface& surface, Point centre, int64_t a, int64_t b, uint32_t pixel) {
  const int64_t x = centre.x;
  const int64_t y = centre.y;
  PlotPixel(surface, x + a, y + b, pixel);
  PlotPixel(surface, x - a, y + b, pixel);
  PlotPixel(surface, x + a, y - b, pixel);
  PlotPixel(surface, x - a, y - b, pixel);
  PlotPixel(surface, x + b, y + a, pixel);
  PlotPixel(surface, x - b, y + a, pixel);
  PlotPixel(surface, x + b, y - a, pixel);
  PlotPixel(surface, x - b, y - a, pixel);
}

// The midpoint circle walks one octant, from (radius, 0) until the diagonal.
// `visit` receives each octant point (a, b) with a >= b.
template <typename Visit>
void WalkCircle(int64_t radius, Visit visit) {
  int64_t a = radius;
  int64_t b = 0;
  int64_t error = 1 - radius;
  while (a >= b) {
    visit(a, b);
    ++b;
    if (error < 0) {
      error += 2 * b + 1;
    } else {
      --a;
      error += 2 * (b - a) + 1;
    }
  }
}

bool CircleMeetsSurface(const Surface& surface, Point centre, int64_t radius) {
  return int64_t(centre.x) + radius >= 0 && int64_t(centre.x) - radius < surface.width &&
         int64_t(centre.y) + radius >= 0 && int64_t(centre.y) - radius < UsableRows(surface);
}

// Hatches the inside of a circle: on every surface row it crosses, the span
// between its outline's outermost pixels on that row.
void HatchCircle(Surface& surface, Point centre, int64_t radius) {
  const int64_t rows = UsableRows(surface);
  std::vector<int64_t> halfWidth(size_t(rows), -1);
  auto widen = [&](int64_t offset, int64_t half) {
    for (int64_t y : {int64_t(centre.y) - offset, int64_t(centre.y) + offset}) {
      if (y >= 0 && y < rows) halfWidth[size_t(y)] = std::max(halfWidth[size_t(y)], half);
    }
  };
  WalkCircle(radius, [&](int64_t a, int64_t b) {
    widen(b, a);
    widen(a, b);
  });
  for (int64_t y = 0; y < rows; ++y) {
    if (halfWidth[size_t(y)] < 0) continue;
    HatchRow(surface, y, centre.x - halfWidth[size_t(y)], centre.x + halfWidth[size_t(y)]);
  }
}

}  // namespace

void DrawLine(Surface& surface, Point from, Point to, Color color) {
  PlotLine(surface, from, to, PackColor(color));
}

void DrawBox(Surface& surface, Rect box, Color color) {
  if (box.IsEmpty()) return;
  const int64_t left = box.left;
  const int64_t top = box.top;
  const int64_t right = left + box.width - 1;
  const int64_t bottom = top + box.height - 1;
  if (Hatched(surface)) {
    const int64_t firstRow = std::max<int64_t>(top, 0);
    const int64_t lastRow = std::min<int64_t>(bottom, UsableRows(surface) - 1);
    for (int64_t y = firstRow; y <= lastRow; ++y) HatchRow(surface, y, left, right);
  }
  const uint32_t pixel = PackColor(color);
  PlotRow(surface, top, left, right, pixel);
  PlotRow(surface, bottom, left, right, pixel);
  PlotColumn(surface, left, top, bottom, pixel);
  PlotColumn(surface, right, top, bottom, pixel);
}

void DrawCircle(Surface& surface, Point centre, int radius, Color color) {
  if (radius < 0 || !CircleMeetsSurface(surface, centre, radius)) return;
  if (Hatched(surface)) HatchCircle(surface, centre, radius);
  const uint32_t pixel = PackColor(color);
  WalkCircle(radius, [&](int64_t a, int64_t b) { PlotOctants(surface, centre, a, b, pixel); });
}
