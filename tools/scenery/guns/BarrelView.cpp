#include "scenery/guns/BarrelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Rgb.h"

namespace {

constexpr Rgb kWalnutLight = HexColour(0xA8683A);
constexpr Rgb kWalnutDark = HexColour(0x3E200E);
constexpr Rgb kSteelLight = HexColour(0x8A94A8);
constexpr Rgb kSteelMiddle = HexColour(0x2E3440);
constexpr Rgb kSteelDark = HexColour(0x0C0E12);
constexpr Rgb kOutline = HexColour(0x08060A);
constexpr Rgb kIvory = HexColour(0xF6EED6);

// The barrel's frame: `along` runs from breech (0) to bead (1), `across` is
// in pixels to the right of the axis.
struct BarrelAxis {
  Spot breech;
  Spot bead;
  double breechWidth;

  double Length() const { return std::hypot(bead.x - breech.x, bead.y - breech.y); }
  // Apparent width at `along`: the muzzle looks a fifth as wide as the breech.
  double WidthAt(double along) const { return breechWidth * (1.0 - 0.8 * along); }
  Spot At(double along, double across) const {
    double length = Length();
    double ux = (bead.x - breech.x) / length;
    double uy = (bead.y - breech.y) / length;
    return Spot{breech.x + ux * length * along - uy * across,
                breech.y + uy * length * along + ux * across};
  }
};

// A band of the gun between two points along it, `scale` times the barrel's
// width, as a closed path.
void BandPath(cairo_t* cr, const BarrelAxis& axis, double from, double to, double scale) {
  Spot a = axis.At(from, -axis.WidthAt(from) * scale / 2);
  Spot b = axis.At(to, -axis.WidthAt(to) * scale / 2);
  Spot c = axis.At(to, axis.WidthAt(to) * scale / 2);
  Spot d = axis.At(from, axis.WidthAt(from) * scale / 2);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
}

// A round body lit from the left: dark at both edges, a highlight left of
// its middle.
cairo_pattern_t* RoundShading(const BarrelAxis& axis, double along, double halfWidth, Rgb light,
                              Rgb middle, Rgb dark) {
  Spot left = axis.At(along, -halfWidth);
  Spot right = axis.At(along, halfWidth);
  cairo_pattern_t* shade = cairo_pattern_create_linear(left.x, left.y, right.x, right.y);
  AddColourStop(shade, 0.0, dark);
  AddColourStop(shade, 0.3, light);
  AddColourStop(shade, 0.55, middle);
  AddColourStop(shade, 1.0, dark);
  return shade;
}

void FillAndOutline(cairo_t* cr, cairo_pattern_t* shade) {
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, kOutline, 0.85);
  cairo_stroke(cr);
}

// An outline round the axis through (along, width factor) pairs on the left
// side, mirrored on the right, smoothed.
void SmoothBodyPath(cairo_t* cr, const BarrelAxis& axis, const std::vector<Spot>& profile) {
  std::vector<Spot> outline;
  for (const Spot& point : profile)
    outline.push_back(axis.At(point.x, -axis.WidthAt(point.x) * point.y / 2));
  for (auto point = profile.rbegin(); point != profile.rend(); ++point)
    outline.push_back(axis.At(point->x, axis.WidthAt(point->x) * point->y / 2));
  SmoothClosedPath(cr, outline);
}

// The walnut fore-end under the barrel, showing on both sides of it, its
// front end rounded off.
void PaintForend(cairo_t* cr, const BarrelAxis& axis) {
  const std::vector<Spot> profile = {{0.08, 1.35}, {0.16, 1.75}, {0.3, 1.85},
                                     {0.44, 1.7},  {0.5, 1.25},  {0.52, 0.6}};
  SmoothBodyPath(cr, axis, profile);
  double half = axis.WidthAt(0.3) * 0.95;
  FillAndOutline(cr, RoundShading(axis, 0.3, half, kWalnutLight, HexColour(0x7A4424), kWalnutDark));
  // Grooves along the fore-end, where the hand grips it.
  cairo_set_line_width(cr, std::max(0.6, axis.breechWidth * 0.015));
  for (double across : {-0.7, -0.55, 0.55, 0.7}) {
    Spot a = axis.At(0.18, axis.WidthAt(0.18) * across);
    Spot b = axis.At(0.42, axis.WidthAt(0.42) * across);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  SetColour(cr, kWalnutDark, 0.6);
  cairo_stroke(cr);
}

void PaintBarrel(cairo_t* cr, const BarrelAxis& axis) {
  BandPath(cr, axis, 0.0, 1.0, 1.0);
  FillAndOutline(
      cr, RoundShading(axis, 0.2, axis.WidthAt(0.2) / 2, kSteelLight, kSteelMiddle, kSteelDark));
}

// The ventilated rib: a bright flat strip on posts, the gaps between the
// posts closing up with distance.
void PaintRib(cairo_t* cr, const BarrelAxis& axis) {
  BandPath(cr, axis, 0.0, 0.985, 0.3);
  SetColour(cr, HexColour(0x4A5262));
  cairo_fill(cr);
  for (int post = 0; post < 40; ++post) {
    double along = 1.0 - std::pow(0.93, post + 0.5);
    double next = 1.0 - std::pow(0.93, post + 0.8);
    if (next > 0.98) break;
    BandPath(cr, axis, along, next, 0.3);
    SetColour(cr, kSteelDark, 0.7);
    cairo_fill(cr);
  }
  Spot from = axis.At(0.0, -axis.WidthAt(0.0) * 0.05);
  Spot to = axis.At(0.985, -axis.WidthAt(0.985) * 0.05);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_set_line_width(cr, std::max(1.0, axis.breechWidth * 0.04));
  cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, 0.55);
  cairo_stroke(cr);
}

// The top of the receiver, its front shoulders rounded, running out of the
// picture towards the shooter.
void PaintReceiver(cairo_t* cr, const BarrelAxis& axis) {
  const std::vector<Spot> profile = {{-0.6, 1.3}, {-0.2, 1.3}, {0.0, 1.25}, {0.05, 0.9}};
  SmoothBodyPath(cr, axis, profile);
  FillAndOutline(cr, RoundShading(axis, -0.1, axis.WidthAt(-0.1) * 0.65, kSteelLight, kSteelMiddle,
                                  kSteelDark));
  // The ejection port on the right side.
  Spot from = axis.At(-0.3, axis.WidthAt(-0.3) * 0.4);
  Spot to = axis.At(-0.08, axis.WidthAt(-0.08) * 0.4);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, axis.breechWidth * 0.18);
  SetColour(cr, kSteelDark);
  cairo_stroke(cr);
}

void PaintBead(cairo_t* cr, const BarrelAxis& axis) {
  double radius = std::max(1.8, axis.breechWidth * 0.07);
  Spot bead = axis.bead;
  cairo_arc(cr, bead.x, bead.y, radius + 0.8, 0, 2 * std::numbers::pi);
  SetColour(cr, kOutline);
  cairo_fill(cr);
  cairo_pattern_t* shine = cairo_pattern_create_radial(bead.x - radius * 0.4, bead.y - radius * 0.4,
                                                       0, bead.x, bead.y, radius);
  AddColourStop(shine, 0.0, HexColour(0xFFFFFF));
  AddColourStop(shine, 1.0, ScaleColour(kIvory, 0.75));
  cairo_arc(cr, bead.x, bead.y, radius, 0, 2 * std::numbers::pi);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

}  // namespace

void PaintBarrelView(cairo_t* cr, Spot breech, Spot bead, double breechWidth) {
  BarrelAxis axis{breech, bead, breechWidth};
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  PaintForend(cr, axis);
  PaintReceiver(cr, axis);
  PaintBarrel(cr, axis);
  PaintRib(cr, axis);
  PaintBead(cr, axis);
  cairo_restore(cr);
}
