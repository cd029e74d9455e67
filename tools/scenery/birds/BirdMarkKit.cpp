/*
 * Paints plumage marks (scales, spots, bars, chevrons and streaks) inside the ellipse inscribed in
 * a box, plus bands and patches along smoothed point lists and soft round patches of colour. The
 * scattered marks share ForEachOnGrid, which seeds its random numbers from the style, so one seed
 * gives the same scatter every time. Each painter first builds a single path of straight-sided
 * polygons and then fills it once through FillMarks. Sizes and spacings are raised to floors
 * measured in the pen's pixels, so marks neither vanish nor merge in small pictures. Soft patches
 * mask colour through a small alpha texture that is made on first use and kept.
 */
#include "scenery/birds/BirdMarkKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"

namespace birds {

namespace {

constexpr double kPi = std::numbers::pi;

// Marks must be at least this many pixels across to show at all.
constexpr double kSmallestMark = 0.9;
// And this many pixels apart not to merge.
constexpr double kClosestMarks = 2.8;

// The floor is half of kSmallestMark pixels because size is used as a radius or half-width, so the
// whole mark is at least 0.9 pixels across; with pen.pixel 2 the floor is 0.9.
double MarkSize(const MarkStyle& style, const BirdPen& pen) {
  return std::max(style.size, pen.pixel * kSmallestMark * 0.5);
}

// With pen.pixel 2, marks are never closer than 5.6 units, whatever the style asks for.
double MarkSpacing(const MarkStyle& style, const BirdPen& pen) {
  return std::max(style.spacing, pen.pixel * kClosestMarks);
}

// The point is scaled so that the ellipse becomes the unit circle; points on the rim count as
// inside.
bool InsideEllipse(Box area, double x, double y) {
  double dx = (x - area.CentreX()) / (area.width / 2);
  double dy = (y - area.CentreY()) / (area.height / 2);
  return dx * dx + dy * dy <= 1;
}

// Calls place(x, y, random) on a jittered grid of rows over the ellipse
// inscribed in the area, every other row shifted by half a step.
template <typename Place>
void ForEachOnGrid(Box area, double spacing, uint32_t seed, Place place) {
  // Rows are 0.8 spacing apart and odd rows start half a step in, giving a staggered pattern.
  // Jitter is drawn before the inside test, so points outside the ellipse still use up random
  // numbers and each grid position keeps its own jitter. The test uses the unjittered point, so a
  // mark may reach slightly past the rim.
  Random random = MakeRandom(seed);
  int row = 0;
  for (double y = area.top; y <= area.Bottom(); y += spacing * 0.8, ++row) {
    double shift = (row % 2) * spacing * 0.5;
    for (double x = area.left + shift; x <= area.Right(); x += spacing) {
      double jitterX = NextBetween(random, -0.22, 0.22) * spacing;
      double jitterY = NextBetween(random, -0.18, 0.18) * spacing;
      if (InsideEllipse(area, x, y)) place(x + jitterX, y + jitterY, random);
    }
  }
}

// Where the line through `middle` along `along` crosses the ellipse
// inscribed in the area, as distances along the line; false if it misses.
bool ChordOfEllipse(Box area, Spot middle, Spot along, double& from, double& to) {
  // The ellipse is scaled to the unit circle, and |p + t·d|² = 1 is solved as a quadratic in t.
  // That gives from < to, in units of along's length. A zero discriminant (a tangent line) counts
  // as a miss.
  double a = area.width / 2, b = area.height / 2;
  double px = (middle.x - area.CentreX()) / a, py = (middle.y - area.CentreY()) / b;
  double dx = along.x / a, dy = along.y / b;
  double qa = dx * dx + dy * dy;
  double qb = 2 * (px * dx + py * dy);
  double qc = px * px + py * py - 1;
  double discriminant = qb * qb - 4 * qa * qc;
  if (discriminant <= 0 || qa <= 0) return false;
  double root = std::sqrt(discriminant);
  from = (-qb - root) / (2 * qa);
  to = (-qb + root) / (2 * qa);
  return true;
}

// Marks are small, so they are built from straight-sided polygons (which
// cost far less to fill than curves or strokes), all turning the same way
// so that overlapping marks unite instead of cancelling.
void PolygonPath(cairo_t* cr, const Spot* points, int count) {
  cairo_move_to(cr, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void OvalPath(cairo_t* cr, double x, double y, double radiusX, double radiusY) {
  // An octagon is used in place of a true ellipse; at mark sizes the corners do not show.
  constexpr int kCorners = 8;
  Spot corners[kCorners];
  for (int i = 0; i < kCorners; ++i) {
    double angle = 2 * kPi * i / kCorners;
    corners[i] = Spot{x + radiusX * std::cos(angle), y + radiusY * std::sin(angle)};
  }
  PolygonPath(cr, corners, kCorners);
}

// A thick line from `from` to `to` as a quadrilateral with pointed ends.
void StrokeShapePath(cairo_t* cr, Spot from, Spot to, double half) {
  // The six corners put a point 0.6 half beyond each end. The length floor keeps a zero-length
  // stroke from dividing by zero.
  double dx = to.x - from.x, dy = to.y - from.y;
  double length = std::max(std::hypot(dx, dy), 1e-9);
  Spot side{-dy / length * half, dx / length * half};
  Spot ahead{dx / length * half * 0.6, dy / length * half * 0.6};
  Spot corners[6] = {{from.x - ahead.x, from.y - ahead.y}, {from.x + side.x, from.y + side.y},
                     {to.x + side.x, to.y + side.y},       {to.x + ahead.x, to.y + ahead.y},
                     {to.x - side.x, to.y - side.y},       {from.x - side.x, from.y - side.y}};
  PolygonPath(cr, corners, 6);
}

// A U-shaped feather edge: the lower half of a ring of radius `size`.
void ScalePath(cairo_t* cr, double x, double y, double size, double half) {
  // The arc runs from 0.15π to 0.85π; with y down, sine is positive there, so the arc lies below
  // the centre as a U. The outer edge is filled forwards and the inner edge backwards into the
  // same array, closing a band 2·half thick out of ten corners.
  constexpr int kSteps = 4;
  Spot corners[2 * (kSteps + 1)];
  for (int i = 0; i <= kSteps; ++i) {
    double angle = kPi * (0.15 + 0.7 * i / kSteps);
    double c = std::cos(angle), s = std::sin(angle);
    corners[i] = Spot{x + (size + half) * c, y + (size + half) * s};
    corners[2 * kSteps + 1 - i] = Spot{x + (size - half) * c, y + (size - half) * s};
  }
  PolygonPath(cr, corners, 2 * (kSteps + 1));
}

// All marks in the path share one fill, colour and alpha.
void FillMarks(cairo_t* cr, const MarkStyle& style) {
  SetColour(cr, style.colour, style.alpha);
  cairo_fill(cr);
}

// The soft patch's fall-off, drawn once: opaque in the middle, fading out
// towards the rim. Kept for the life of the program.
constexpr int kPatchSize = 32;

// The A8 surface keeps only alpha: full at the centre, 0.8 at 60% of the radius and 0 at the rim.
// The gradient's colour channels are ignored.
cairo_surface_t* MakePatchTexture() {
  cairo_surface_t* texture = cairo_image_surface_create(CAIRO_FORMAT_A8, kPatchSize, kPatchSize);
  cairo_t* cr = cairo_create(texture);
  double middle = kPatchSize / 2.0;
  cairo_pattern_t* fade = cairo_pattern_create_radial(middle, middle, 0, middle, middle, middle);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 0, 0, 0, 1.0);
  cairo_pattern_add_color_stop_rgba(fade, 0.6, 0, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgba(fade, 1.0, 0, 0, 0, 0.0);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_pattern_destroy(fade);
  cairo_destroy(cr);
  return texture;
}

// The function-local static is built once, on first call, and never destroyed.
cairo_surface_t* PatchTexture() {
  static cairo_surface_t* texture = MakePatchTexture();
  return texture;
}

}  // namespace

void PaintScales(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen) {
  double size = MarkSize(style, pen);
  // The ring's half-thickness is at least 0.35 pixels, so the U keeps a visible stroke.
  double half = std::max(size * 0.28, pen.pixel * 0.35);
  cairo_new_path(cr);
  ForEachOnGrid(area, MarkSpacing(style, pen), style.seed,
                [&](double x, double y, Random&) { ScalePath(cr, x, y, size, half); });
  FillMarks(cr, style);
}

void PaintSpots(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen, double stretch) {
  double size = MarkSize(style, pen);
  cairo_new_path(cr);
  // Each spot gets its own size factor between 0.75 and 1.2; stretch widens it along x only.
  ForEachOnGrid(area, MarkSpacing(style, pen), style.seed, [&](double x, double y, Random& r) {
    double scale = NextBetween(r, 0.75, 1.2);
    OvalPath(cr, x, y, size * scale * stretch, size * scale);
  });
  FillMarks(cr, style);
}

// Bar centres step along the perpendicular over the box's diagonal, so the ellipse is covered at
// any angle, and each bar is cut to the ellipse's chord. Example: a 40×20 box with spacing 6 gives
// reach ≈ 44.7 and eight offsets from −22.4 upwards.
void PaintBars(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen, double angle) {
  double half = MarkSize(style, pen);
  double spacing = MarkSpacing(style, pen);
  double reach = std::hypot(area.width, area.height);
  Spot across{std::cos(angle), std::sin(angle)};
  Spot along{-across.y, across.x};
  cairo_new_path(cr);
  for (double d = -reach / 2; d <= reach / 2; d += spacing) {
    Spot middle{area.CentreX() + along.x * d, area.CentreY() + along.y * d};
    double from = 0, to = 0;
    if (!ChordOfEllipse(area, middle, across, from, to)) continue;
    StrokeShapePath(cr, {middle.x + across.x * from, middle.y + across.y * from},
                    {middle.x + across.x * to, middle.y + across.y * to}, half);
  }
  FillMarks(cr, style);
}

void PaintChevrons(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen) {
  double size = MarkSize(style, pen);
  double half = std::max(size * 0.25, pen.pixel * 0.35);
  cairo_new_path(cr);
  // A downward-pointing V: the arms rise 0.7 size at x ± size, and the band is 2·half thick.
  ForEachOnGrid(area, MarkSpacing(style, pen), style.seed, [&](double x, double y, Random&) {
    Spot corners[6] = {
        {x - size, y - size * 0.7 - half}, {x, y - half}, {x + size, y - size * 0.7 - half},
        {x + size, y - size * 0.7 + half}, {x, y + half}, {x - size, y - size * 0.7 + half}};
    PolygonPath(cr, corners, 6);
  });
  FillMarks(cr, style);
}

void PaintStreaks(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen, double angle,
                  double length) {
  double size = MarkSize(style, pen);
  Spot step{std::cos(angle) * length / 2, std::sin(angle) * length / 2};
  cairo_new_path(cr);
  ForEachOnGrid(area, MarkSpacing(style, pen), style.seed, [&](double x, double y, Random&) {
    // The streak is centred on the grid point, `length` long in total, and size is its half-width.
    StrokeShapePath(cr, {x - step.x, y - step.y}, {x + step.x, y + step.y}, size);
  });
  FillMarks(cr, style);
}

void PaintBand(cairo_t* cr, const std::vector<Spot>& points, double width, Rgb colour,
               double alpha) {
  cairo_new_path(cr);
  SmoothOpenPath(cr, points);
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  // Round caps and joins soften the band's ends and bends. The line width, cap and join stay set
  // on the context afterwards.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void PaintPatch(cairo_t* cr, const std::vector<Spot>& points, Rgb colour, double alpha) {
  cairo_new_path(cr);
  SmoothClosedPath(cr, points);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

void PaintSoftPatch(cairo_t* cr, Spot centre, double radiusX, double radiusY, Rgb colour,
                    double alpha) {
  // A zero or negative radius would make the mask matrix degenerate, so nothing is painted.
  if (radiusX <= 0 || radiusY <= 0) return;
  double half = kPatchSize / 2.0;
  cairo_matrix_t toPatch;
  // This maps user space to texture pixels so that centre lands on (16, 16) and each radius on 16
  // pixels. Example: centre.x 10, radiusX 8 gives scale 2 and offset −4, so x = 10 maps to 16 and
  // x = 18 to the rim at 32. Outside the texture a surface pattern is transparent by default, so
  // the patch ends at the rim.
  cairo_matrix_init(&toPatch, half / radiusX, 0, 0, half / radiusY,
                    half - half / radiusX * centre.x, half - half / radiusY * centre.y);
  cairo_pattern_t* mask = cairo_pattern_create_for_surface(PatchTexture());
  // Bilinear filtering smooths the 32-pixel texture when it is scaled up.
  cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_matrix(mask, &toPatch);
  cairo_new_path(cr);
  SetColour(cr, colour, alpha);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
}

}  // namespace birds
