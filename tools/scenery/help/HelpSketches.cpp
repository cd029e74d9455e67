/*
 * Paints the help pages' small symbols. A boot trail takes three steps: SampleCurve flattens the
 * smooth curve into a polyline, StepsAlong walks it setting points an even spacing apart with the
 * heading at each, and PaintBootTrail puts a print at each point, feet in turn. The sign and the
 * mouse lay a dark stroke under or over their coloured parts, so their drawing order matters.
 */
#include "scenery/help/HelpSketches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rgb.h"

namespace {

constexpr Rgb kPrintInk = HexColour(0x4A2E16);
constexpr Rgb kOutline = HexColour(0x1E140C);

// Points every `spacing` pixels along straight runs between the curve's
// sample points, each with the direction of travel there.
struct TrailStep {
  Spot at;
  double angle;
};

std::vector<Spot> SampleCurve(cairo_t* cr, const std::vector<Spot>& points) {
  // cairo_save does not keep the path, so any path the caller had is dropped here; the flattened
  // curve is cleared again before returning so nothing later strokes it.
  cairo_save(cr);
  cairo_new_path(cr);
  SmoothOpenPath(cr, points);
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  std::vector<Spot> samples;
  // Each element is a header followed by its points; after flattening only move-to and line-to
  // carry a point, at i + 1, and close-path is skipped.
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& data = flat->data[i];
    if (data.header.type == CAIRO_PATH_MOVE_TO || data.header.type == CAIRO_PATH_LINE_TO)
      samples.push_back(Spot{flat->data[i + 1].point.x, flat->data[i + 1].point.y});
  }
  cairo_path_destroy(flat);
  cairo_new_path(cr);
  cairo_restore(cr);
  return samples;
}

std::vector<TrailStep> StepsAlong(const std::vector<Spot>& samples, double spacing) {
  std::vector<TrailStep> steps;
  // carried is how far into the current segment the next step falls; starting at half a spacing
  // keeps the first print off the curve's start. With spacing 10 and segments 12 and 8 long, steps
  // fall at 5 on the first and 3 on the second, carrying 5 on.
  double carried = spacing * 0.5;
  for (size_t i = 1; i < samples.size(); ++i) {
    Spot from = samples[i - 1];
    Spot to = samples[i];
    double length = std::hypot(to.x - from.x, to.y - from.y);
    // Heading with 0 up the page, growing clockwise as PaintBootPrint expects: travel to the right
    // gives π/2.
    double angle = std::atan2(to.x - from.x, from.y - to.y);
    // With a positive spacing carried is always above zero here, so a zero-length segment adds no
    // step and never divides by zero; spacing must be positive or this loop never ends.
    while (carried <= length) {
      double t = carried / length;
      steps.push_back(
          TrailStep{{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, angle});
      carried += spacing;
    }
    carried -= length;
  }
  return steps;
}

}  // namespace

void PaintBootPrint(cairo_t* cr, Spot centre, double angle, double length, bool left) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  // After the rotation the toe points to local −y, so the sole lies above the origin and the heel
  // below it; mirroring x turns a right print into a left one.
  cairo_rotate(cr, angle);
  if (left) cairo_scale(cr, -1, 1);
  double width = length * 0.36;
  // The sole, broad at the ball of the foot, and the separate heel.
  EllipsePath(cr, width * 0.08, -length * 0.17, width * 0.5, length * 0.33);
  EllipsePath(cr, 0, length * 0.33, width * 0.4, length * 0.16);
  SetColour(cr, kPrintInk, 0.8);
  // Sole and heel are one path, filled together.
  cairo_fill(cr);
  // Cleats across the sole.
  cairo_set_line_width(cr, std::max(0.5, length * 0.035));
  for (double y : {-0.36, -0.24, -0.12, 0.0}) {
    cairo_move_to(cr, -width * 0.3, length * y);
    cairo_line_to(cr, width * 0.45, length * y);
  }
  // The cleats are a pale translucent stroke over the fill.
  cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.25);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintBootTrail(cairo_t* cr, const std::vector<Spot>& points, double length, double spacing) {
  bool left = true;
  for (const TrailStep& step : StepsAlong(SampleCurve(cr, points), spacing)) {
    // (cos a, sin a) is square to the heading on its right, so left prints sit 0.22 of a length
    // left of the line and right prints right of it; the trail starts with a left foot.
    double side = (left ? -1 : 1) * length * 0.22;
    Spot at{step.at.x + std::cos(step.angle) * side, step.at.y + std::sin(step.angle) * side};
    PaintBootPrint(cr, at, step.angle, length, left);
    left = !left;
  }
}

void PaintBootPointer(cairo_t* cr, Spot centre, double size) {
  // Left print lower left, turned slightly anticlockwise; right print upper right, turned slightly
  // clockwise; each is 0.55 of size.
  PaintBootPrint(cr, Spot{centre.x - size * 0.17, centre.y + size * 0.12}, -0.15, size * 0.55,
                 true);
  PaintBootPrint(cr, Spot{centre.x + size * 0.17, centre.y - size * 0.12}, 0.15, size * 0.55,
                 false);
}

void PaintNoEntrySign(cairo_t* cr, Spot centre, double radius) {
  cairo_save(cr);
  cairo_new_path(cr);
  double ring = radius * 0.22;
  // The band is stroked on a circle half its width inside radius, so its outer edge sits on
  // radius; the first stroke, 1.5 wider, leaves a dark edge 0.75 wide on each side of the red.
  cairo_arc(cr, centre.x, centre.y, radius - ring / 2, 0, 2 * std::numbers::pi);
  cairo_set_line_width(cr, ring + 1.5);
  SetColour(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, ring);
  SetColour(cr, HexColour(0xD0281E));
  cairo_stroke(cr);
  double bar = (radius - ring) * 0.95;
  // The bar runs top-left to bottom-right with half-length bar, so each axis moves bar/√2; the
  // 0.95 keeps its ends inside the band's inner edge.
  double diagonal = bar * std::numbers::sqrt2 / 2;
  cairo_move_to(cr, centre.x - diagonal, centre.y - diagonal);
  cairo_line_to(cr, centre.x + diagonal, centre.y + diagonal);
  cairo_set_line_width(cr, ring + 1.5);
  SetColour(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, ring);
  SetColour(cr, HexColour(0xD0281E));
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

// The mouse's body: an egg, broad at the palm.
void MouseBodyPath(cairo_t* cr, Box box) {
  double w = box.width;
  double h = box.height;
  double cx = box.CentreX();
  // Narrow end at the top, where the cable leaves; widest at 0.7 of the height.
  SmoothClosedPath(cr, {{cx, box.top + h * 0.1},
                        {cx + w * 0.42, box.top + h * 0.3},
                        {cx + w * 0.46, box.top + h * 0.7},
                        {cx, box.Bottom()},
                        {cx - w * 0.46, box.top + h * 0.7},
                        {cx - w * 0.42, box.top + h * 0.3}});
}

void PaintMouseCable(cairo_t* cr, Box box, double line) {
  double cx = box.CentreX();
  // The cable starts inside the body at 0.12 of the height, so the body, painted after it, hides
  // its root.
  cairo_move_to(cr, cx, box.top + box.height * 0.12);
  cairo_curve_to(cr, cx, box.top, cx + box.width * 0.2, box.top + box.height * 0.04,
                 cx + box.width * 0.3, box.top);
  cairo_set_line_width(cr, line);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
}

// The pressed button lit, and the lines that part the two buttons.
void PaintMouseButtons(cairo_t* cr, Box box, MouseButton pressed, double line) {
  double split = box.top + box.height * 0.45;
  double cx = box.CentreX();
  cairo_save(cr);
  MouseBodyPath(cr, box);
  // The clip gives the lit half the body's curved edge; it is lifted before the parting lines are
  // drawn.
  cairo_clip(cr);
  bool left = pressed == MouseButton::Left;
  // The lit half runs from the box top down to the split at 0.45 of the height, left or right of
  // the centre.
  cairo_rectangle(cr, left ? box.left : cx, box.top, box.width / 2, split - box.top);
  SetColour(cr, HexColour(0xE8672A), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, box.left, split);
  cairo_line_to(cr, box.Right(), split);
  cairo_move_to(cr, cx, box.top + box.height * 0.1);
  cairo_line_to(cr, cx, split);
  cairo_set_line_width(cr, line * 0.8);
  SetColour(cr, kOutline, 0.8);
  cairo_stroke(cr);
}

}  // namespace

void PaintMouseSketch(cairo_t* cr, Box box, MouseButton pressed) {
  cairo_save(cr);
  cairo_new_path(cr);
  // At least one pixel: a 40-pixel box gives 2.
  double line = std::max(1.0, box.width * 0.05);
  // Order matters: cable, shaded body, buttons, then the outline last so it lies over the lit
  // button's edge.
  PaintMouseCable(cr, box, line);
  MouseBodyPath(cr, box);
  cairo_pattern_t* body = cairo_pattern_create_linear(box.left, box.top, box.Right(), box.Bottom());
  AddColourStop(body, 0.0, HexColour(0xF4EEE0));
  AddColourStop(body, 1.0, HexColour(0xA89C88));
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  PaintMouseButtons(cr, box, pressed, line);
  MouseBodyPath(cr, box);
  cairo_set_line_width(cr, line);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
  cairo_restore(cr);
}
