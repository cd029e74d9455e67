/*
 * Draws a sheet of long hair below a polyline. FillFringe places sample roots evenly by arc length
 * along the base and pushes a tip out from each along the hang direction, longest mid-line. It
 * then fills the smooth closed shape formed by the roots followed by the tips in reverse.
 */
#include "scenery/dogs/KennelDogFringe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"

namespace {

double PolylineLength(const std::vector<Spot>& points) {
  double length = 0;
  for (size_t i = 1; i < points.size(); ++i)
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return length;
}

// The point a share `t` of the way along the polyline.
Spot PointAlong(const std::vector<Spot>& points, double t) {
  // The distance is walked segment by segment until the segment holding it is found. Zero-length
  // segments are passed over, and a t past the end falls back to the last point.
  double remaining = t * PolylineLength(points);
  for (size_t i = 1; i < points.size(); ++i) {
    Spot from = points[i - 1];
    Spot to = points[i];
    double step = std::hypot(to.x - from.x, to.y - from.y);
    if (remaining <= step && step > 0) {
      double share = remaining / step;
      return Spot{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
    }
    remaining -= step;
  }
  return points.back();
}

}  // namespace

void FillFringe(cairo_t* cr, const std::vector<Spot>& base, Spot hang, double length,
                uint32_t seed) {
  if (base.size() < 2) return;
  double norm = std::hypot(hang.x, hang.y);
  Spot down{hang.x / norm, hang.y / norm};
  // There is one sample per 2.6 units of base length, with at least 4. For example, a base 13 long
  // gives 5 roots at t = 0, 0.25, 0.5, 0.75 and 1.
  int samples = std::max(4, static_cast<int>(PolylineLength(base) / 2.6));
  Random random = MakeRandom(seed);
  std::vector<Spot> roots;
  std::vector<Spot> tips;
  for (int i = 0; i < samples; ++i) {
    double t = double(i) / (samples - 1);
    Spot root = PointAlong(base, t);
    // The profile is 0.35 at the ends and rises to 1 at the middle of the base.
    double profile = 0.35 + 0.65 * std::sin(std::numbers::pi * t);
    // Alternate roots are cut to 72% of the length, plus ±10-15% jitter, which waves the free edge
    // into separate locks.
    double lock = (i % 2 == 0 ? 1.0 : 0.72) * NextBetween(random, 0.85, 1.1);
    roots.push_back(root);
    tips.push_back(
        Spot{root.x + down.x * length * profile * lock, root.y + down.y * length * profile * lock});
  }
  std::vector<Spot> outline = roots;
  // Appending the tips in reverse makes the outline go out along the roots and back along the
  // tips, giving one closed loop.
  outline.insert(outline.end(), tips.rbegin(), tips.rend());
  SmoothClosedPath(cr, outline);
  cairo_fill(cr);
}
