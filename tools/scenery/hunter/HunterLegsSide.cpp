#include "scenery/hunter/HunterLegsSide.h"

#include <vector>

#include "Rgb.h"

namespace {

constexpr Rgb kTrousers = HexColour(0x6A482C);
constexpr Rgb kBoot = HexColour(0x54361F);
constexpr Rgb kSole = HexColour(0x1E140C);
constexpr Rgb kCoat = HexColour(0xC4A068);

// One leg in the hunter's own frame: he walks towards +x, the hip at the
// origin, the ground at y = 1.
struct Leg {
  Spot knee;
  Spot ankle;
  double footTilt;  // the boot's turn about the ankle, toe down positive
};

const Leg kLeadingLeg{{0.13, 0.49}, {0.2, 0.88}, -0.12};
const Leg kTrailingLeg{{-0.06, 0.5}, {-0.26, 0.86}, 0.42};

// Lit from the upper left of the picture, whichever way he faces.
void SetLitSource(cairo_t* cr, Rgb colour, double litSide, double left, double right) {
  double from = litSide < 0 ? left : right;
  double to = litSide < 0 ? right : left;
  cairo_pattern_t* light = cairo_pattern_create_linear(from, 0, to, 0);
  AddColourStop(light, 0.0, ScaleColour(colour, 1.22));
  AddColourStop(light, 0.45, colour);
  AddColourStop(light, 1.0, ScaleColour(colour, 0.62));
  cairo_set_source(cr, light);
  cairo_pattern_destroy(light);
}

// A laced upland boot: heel at the ankle's back, toe forward, on its sole.
void PaintBoot(cairo_t* cr, Spot ankle, double tilt, Rgb leather) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_rotate(cr, tilt);
  const std::vector<Spot> upper = {{-0.06, -0.1}, {0.05, -0.1}, {0.07, 0.0},   {0.17, 0.04},
                                   {0.2, 0.08},   {0.19, 0.12}, {-0.07, 0.12}, {-0.08, 0.02}};
  SetColour(cr, leather);
  SmoothClosedPath(cr, upper);
  cairo_fill(cr);
  SetColour(cr, kSole);
  RoundedBoxPath(cr, Box{-0.08, 0.1, 0.29, 0.035}, 0.015);
  cairo_fill(cr);
  // Laces and the light along the top of the toe.
  SetColour(cr, ScaleColour(leather, 1.6), 0.7);
  cairo_set_line_width(cr, 0.012);
  cairo_move_to(cr, 0.02, -0.08);
  cairo_line_to(cr, 0.1, 0.04);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintLeg(cairo_t* cr, const Leg& leg, double shade, double litSide) {
  Rgb trousers = ScaleColour(kTrousers, shade);
  SetLitSource(cr, trousers, litSide, -0.3, 0.3);
  Spot calf{leg.knee.x + (leg.ankle.x - leg.knee.x) * 0.35,
            leg.knee.y + (leg.ankle.y - leg.knee.y) * 0.35};
  FillLimb(cr, {{0, 0}, leg.knee, calf, leg.ankle}, {0.25, 0.155, 0.15, 0.12});
  PaintBoot(cr, leg.ankle, leg.footTilt, ScaleColour(kBoot, shade));
  // A crease behind the knee.
  SetColour(cr, ScaleColour(trousers, 0.55), 0.6);
  cairo_set_line_width(cr, 0.012);
  cairo_move_to(cr, leg.knee.x - 0.05, leg.knee.y - 0.02);
  cairo_line_to(cr, leg.knee.x - 0.01, leg.knee.y + 0.04);
  cairo_stroke(cr);
}

// The coat hangs to the top of the thighs and flares a little, with a big
// game pocket at the side.
void PaintCoatHem(cairo_t* cr, double litSide) {
  SetLitSource(cr, kCoat, litSide, -0.3, 0.3);
  cairo_move_to(cr, -0.22, -0.7);
  cairo_line_to(cr, 0.2, -0.7);
  cairo_line_to(cr, 0.27, 0.13);
  cairo_curve_to(cr, 0.12, 0.17, -0.1, 0.17, -0.29, 0.15);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The pocket, its flap and the stitching along the hem.
  SetColour(cr, ScaleColour(kCoat, 0.72), 0.8);
  RoundedBoxPath(cr, Box{-0.17, -0.08, 0.3, 0.17}, 0.02);
  cairo_fill(cr);
  SetColour(cr, ScaleColour(kCoat, 0.55));
  RoundedBoxPath(cr, Box{-0.18, -0.1, 0.32, 0.06}, 0.015);
  cairo_fill(cr);
  // Folds in the canvas, running down to the hem.
  SetColour(cr, ScaleColour(kCoat, 0.6), 0.6);
  cairo_set_line_width(cr, 0.012);
  for (double fold : {-0.2, 0.16}) {
    cairo_move_to(cr, fold * 0.8, -0.5);
    cairo_curve_to(cr, fold * 0.85, -0.3, fold, -0.1, fold * 1.05, 0.12);
    cairo_stroke(cr);
  }
  SetColour(cr, ScaleColour(kCoat, 0.5), 0.7);
  cairo_set_line_width(cr, 0.01);
  cairo_move_to(cr, -0.27, 0.12);
  cairo_curve_to(cr, -0.1, 0.14, 0.12, 0.14, 0.25, 0.1);
  cairo_stroke(cr);
}

}  // namespace

void PaintHunterLegs(cairo_t* cr, Spot hip, double legLength, bool facingLeft) {
  // The frame is scaled so the leg is one unit long; facing left mirrors it,
  // which puts the picture's lit left side on his +x side.
  double litSide = facingLeft ? 1.0 : -1.0;
  cairo_save(cr);
  cairo_translate(cr, hip.x, hip.y);
  cairo_scale(cr, facingLeft ? -legLength : legLength, legLength);
  PaintLeg(cr, kTrailingLeg, 0.72, litSide);
  PaintLeg(cr, kLeadingLeg, 1.0, litSide);
  PaintCoatHem(cr, litSide);
  cairo_restore(cr);
}
