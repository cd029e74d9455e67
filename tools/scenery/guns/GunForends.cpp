// The forends: a pump's slide handle or an autoloader's and the double's
// fore-wood, each cut in its own style.
#include <algorithm>
#include <cmath>

#include "scenery/guns/GunMaterials.h"
#include "scenery/guns/GunParts.h"

namespace {

// A fixed seed, so the forend's grain comes out the same on every paint.
constexpr uint32_t kForendSeed = 4201;

// Measured in inches: x runs from `start` to `end`, and depth below the sight line from `top` to
// `bottom`. `bottom` is the absolute forendDepth, not an offset from `top`.
struct ForendBox {
  double start;
  double end;
  double top;
  double bottom;
};

ForendBox MeasureForend(const GunDesign& design) {
  double start = ForendStart(design);
  // The wood's top sits 0.3 of a breech diameter above the barrel's bottom so it overlaps the
  // barrel. For gun 1: start 23.8, barrel bottom 1.111, top 0.847, bottom 2.75, end 32.4.
  double top = BarrelBottom(design, start) - design.breechDiameter * 0.3;
  return ForendBox{start, ForendEnd(design), top, design.forendDepth};
}

// A slab rounded at both ends and a little full along its belly.
void RoundedForendPath(cairo_t* cr, const ForendBox& box, double rearRound, double frontRound) {
  // The rear and front corners are rounded by their own amounts, and the belly's control points
  // sag 0.12 below `bottom`.
  double middle = (box.top + box.bottom) / 2;
  cairo_move_to(cr, box.start + rearRound, box.top);
  cairo_line_to(cr, box.end - frontRound, box.top);
  cairo_curve_to(cr, box.end, box.top, box.end, middle, box.end - frontRound * 0.3, box.bottom);
  cairo_curve_to(cr, box.end - frontRound, box.bottom + 0.12, box.start + rearRound,
                 box.bottom + 0.12, box.start + rearRound * 0.4, box.bottom);
  cairo_curve_to(cr, box.start, middle, box.start, box.top, box.start + rearRound, box.top);
  cairo_close_path(cr);
}

// An autoloader's fore-wood: square against the receiver, tapering at the
// front down onto the magazine tube.
void TaperedForendPath(cairo_t* cr, const ForendBox& box, double taperTo) {
  // The rear top corner stays square. The front curves down to `taperTo`, and the full depth
  // starts only 3.2 behind the end.
  cairo_move_to(cr, box.start, box.top);
  cairo_line_to(cr, box.end - 0.2, box.top);
  cairo_curve_to(cr, box.end + 0.1, box.top + 0.1, box.end + 0.1, taperTo, box.end - 0.2,
                 taperTo + 0.05);
  cairo_curve_to(cr, box.end - 1.5, box.bottom, box.end - 2.5, box.bottom, box.end - 3.2,
                 box.bottom);
  cairo_line_to(cr, box.start + 0.3, box.bottom);
  cairo_curve_to(cr, box.start, box.bottom, box.start, box.bottom - 0.2, box.start,
                 box.bottom - 0.4);
  cairo_close_path(cr);
}

// The splinter fore-end: a slim wedge of wood under the barrels.
void SplinterForendPath(cairo_t* cr, const ForendBox& box) {
  // The front drops from the top to near `bottom` over the last 3 inches, so only the rear part
  // keeps the full depth.
  cairo_move_to(cr, box.start, box.top);
  cairo_line_to(cr, box.end, box.top);
  cairo_curve_to(cr, box.end - 0.3, box.top + 0.25, box.end - 1.5, box.top + 0.35, box.end - 3.0,
                 box.bottom - 0.05);
  cairo_line_to(cr, box.start + 0.5, box.bottom);
  cairo_curve_to(cr, box.start + 0.1, box.bottom, box.start, box.bottom - 0.1, box.start,
                 box.bottom - 0.3);
  cairo_close_path(cr);
}

void FillForendWood(cairo_t* cr, const GunDesign& design, const ForendBox& box, double pixel) {
  // The grain runs level, with the same depth band at both ends.
  WoodGrain grain{box.start, box.top, box.bottom, box.end, box.top, box.bottom};
  FillWalnut(cr, design, grain, kForendSeed, pixel);
}

void CheckeredPanel(cairo_t* cr, const ForendBox& box, double inset, double pixel) {
  double height = box.bottom - box.top;
  // The panel covers 30% to 80% of the depth. Its front inset is 1.2 times the rear one, and both
  // ends slant by 0.5.
  double top = box.top + height * 0.3;
  double bottom = box.bottom - height * 0.2;
  double start = box.start + inset;
  double end = box.end - inset * 1.2;
  cairo_move_to(cr, start + 0.5, top);
  cairo_line_to(cr, end, top);
  cairo_line_to(cr, end - 0.5, bottom);
  cairo_line_to(cr, start, bottom);
  cairo_close_path(cr);
  CutCheckering(cr, 0.13, pixel);
  // CutCheckering leaves the panel path in place; clearing it stops it joining the next path
  // built.
  cairo_new_path(cr);
}

// Deep rings round the slide, each catching the light on its crest.
void CutCorncobRings(cairo_t* cr, const ForendBox& box, double pixel) {
  // Nine grooves split the slide, less 0.3 at each end, into ten rings. For gun 3: (7.8 - 0.6) /
  // 10 = 0.72 per ring, with grooves about 0.2 wide unless a pixel is wider.
  double ringWidth = (box.end - box.start - 0.6) / 10.0;
  for (int ring = 1; ring < 10; ++ring) {
    double x = box.start + 0.3 + ring * ringWidth;
    cairo_move_to(cr, x, box.top);
    // The grooves run 0.2 past `bottom` to clear the belly's 0.12 sag.
    cairo_line_to(cr, x, box.bottom + 0.2);
    cairo_set_line_width(cr, std::max(pixel * 1.2, ringWidth * 0.28));
    cairo_set_source_rgba(cr, 0.08, 0.03, 0.0, 0.65);
    cairo_stroke(cr);
    // Each groove's highlight sits 0.45 of a ring behind it.
    cairo_move_to(cr, x - ringWidth * 0.45, box.top);
    cairo_line_to(cr, x - ringWidth * 0.45, box.bottom + 0.2);
    cairo_set_line_width(cr, std::max(pixel * 0.8, ringWidth * 0.18));
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.25);
    cairo_stroke(cr);
  }
}

// Grooves running along a short slide.
void CutFlutes(cairo_t* cr, const ForendBox& box, double pixel) {
  double height = box.bottom - box.top;
  for (int flute = 1; flute <= 3; ++flute) {
    // The flutes lie at 35%, 55% and 75% of the depth, each with a thin highlight 7% of the depth
    // below it.
    double y = box.top + height * (0.15 + flute * 0.2);
    cairo_move_to(cr, box.start + 0.5, y);
    cairo_line_to(cr, box.end - 0.5, y);
    cairo_set_line_width(cr, std::max(pixel * 1.1, height * 0.06));
    cairo_set_source_rgba(cr, 0.08, 0.03, 0.0, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, box.start + 0.5, y + height * 0.07);
    cairo_line_to(cr, box.end - 0.5, y + height * 0.07);
    cairo_set_line_width(cr, pixel * 0.8);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.3);
    cairo_stroke(cr);
  }
}

void ForendPath(cairo_t* cr, const GunDesign& design, const ForendBox& box) {
  switch (design.forend) {
    case ForendKind::Smooth:
      // The smooth fore-wood tapers to 0.1 below the barrel's bottom at its front end.
      TaperedForendPath(cr, box, BarrelBottom(design, box.end) + 0.1);
      break;
    case ForendKind::Splinter:
      SplinterForendPath(cr, box);
      break;
    case ForendKind::Corncob:
      RoundedForendPath(cr, box, 0.35, 0.35);
      break;
    // Checkered and fluted slides share one shape; only their decoration differs.
    case ForendKind::Checkered:
    case ForendKind::Fluted:
      RoundedForendPath(cr, box, 0.6, 0.8);
      break;
  }
}

void DecorateForend(cairo_t* cr, const GunDesign& design, const ForendBox& box, double pixel) {
  switch (design.forend) {
    case ForendKind::Corncob:
      CutCorncobRings(cr, box, pixel);
      break;
    case ForendKind::Fluted:
      CutFlutes(cr, box, pixel);
      break;
    case ForendKind::Smooth:
      CheckeredPanel(cr, box, 1.2, pixel);
      break;
    case ForendKind::Splinter:
      // The splinter's panel stops 2.5 short of the end, clear of the taper that begins 3 inches
      // back.
      CheckeredPanel(cr, ForendBox{box.start, box.end - 2.5, box.top, box.bottom}, 0.8, pixel);
      break;
    case ForendKind::Checkered:
      CheckeredPanel(cr, box, 1.3, pixel);
      break;
  }
}

}  // namespace

double ForendStart(const GunDesign& design) {
  // A pump's slide starts forendGap after the receiver; for gun 1: 21.8 + 2.0 = 23.8.
  return ReceiverEnd(design) + design.forendGap;
}

double ForendEnd(const GunDesign& design) {
  return ForendStart(design) + design.forendLength;
}

void PaintGunForend(cairo_t* cr, const GunDesign& design, double pixel) {
  ForendBox box = MeasureForend(design);
  // The order is shape, wood and decoration, with the outline last over them all.
  ForendPath(cr, design, box);
  FillForendWood(cr, design, box, pixel);
  PaintInsidePath(cr, [&] { DecorateForend(cr, design, box, pixel); });
  OutlineGunPart(cr, pixel);
}
