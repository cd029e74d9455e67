/*
 * Builds Cairo paths: rounded boxes, ellipses, smooth curves through points and tapered limb
 * segments. Only FillLimb fills; the rest add a sub-path to the current path for the caller to
 * fill, stroke or clip.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The Bézier segment from points[i] to points[i + 1] of a Catmull-Rom curve.
void CurveSegment(cairo_t* cr, Spot before, Spot from, Spot to, Spot after) {
  // A sixth of the chord from the previous point to the next turns each Catmull-Rom tangent into a
  // Bézier control point.
  constexpr double kTension = 1.0 / 6.0;
  cairo_curve_to(cr, from.x + (to.x - before.x) * kTension, from.y + (to.y - before.y) * kTension,
                 to.x - (after.x - from.x) * kTension, to.y - (after.y - from.y) * kTension, to.x,
                 to.y);
}

}  // namespace

void RoundedBoxPath(cairo_t* cr, Box box, double radius) {
  // The radius is capped at half the shorter side: a 20 by 10 box with radius 8 gets 5, giving
  // semicircular ends.
  radius = std::min({radius, box.width / 2, box.height / 2});
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, box.Right() - radius, box.top + radius, radius, -kQuarter, 0);
  cairo_arc(cr, box.Right() - radius, box.Bottom() - radius, radius, 0, kQuarter);
  cairo_arc(cr, box.left + radius, box.Bottom() - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, box.left + radius, box.top + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY) {
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY);
  // The scale only shapes the path; after restore, strokes use the caller's transform, so the line
  // width is not stretched.
  cairo_scale(cr, radiusX, radiusY);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void SmoothClosedPath(cairo_t* cr, const std::vector<Spot>& points) {
  size_t count = points.size();
  if (count < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 0; i < count; ++i) {
    CurveSegment(cr, points[(i + count - 1) % count], points[i], points[(i + 1) % count],
                 points[(i + 2) % count]);
  }
  cairo_close_path(cr);
}

void SmoothOpenPath(cairo_t* cr, const std::vector<Spot>& points) {
  size_t count = points.size();
  if (count < 2) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 0; i + 1 < count; ++i) {
    Spot before = points[i == 0 ? 0 : i - 1];
    Spot after = points[std::min(i + 2, count - 1)];
    CurveSegment(cr, before, points[i], points[i + 1], after);
  }
}

void TaperedSegmentPath(cairo_t* cr, Spot from, Spot to, double fromRadius, double toRadius) {
  double dx = to.x - from.x;
  double dy = to.y - from.y;
  double length = std::hypot(dx, dy);
  if (length < 1e-6) return;
  double angle = std::atan2(dy, dx);
  // Spread is the angle from the segment's direction to where the outline touches each circle;
  // equal radii give π/2 and straight parallel sides, and the clamp covers one circle lying inside
  // the other.
  double spread = std::acos(std::clamp((fromRadius - toRadius) / length, -1.0, 1.0));
  cairo_new_sub_path(cr);
  cairo_arc(cr, from.x, from.y, fromRadius, angle + spread, angle + 2 * std::numbers::pi - spread);
  cairo_arc(cr, to.x, to.y, toRadius, angle - spread, angle + spread);
  cairo_close_path(cr);
}

void FillLimb(cairo_t* cr, const std::vector<Spot>& joints, const std::vector<double>& widths) {
  for (size_t i = 0; i + 1 < joints.size(); ++i) {
    // Widths are full widths, one per joint, halved here to radii, so widths needs at least as
    // many entries as joints.
    TaperedSegmentPath(cr, joints[i], joints[i + 1], widths[i] / 2, widths[i + 1] / 2);
    cairo_fill(cr);
  }
}
