// Barrels, ribs, the magazine tube and the bead.
#include <algorithm>
#include <numbers>

#include "scenery/guns/GunMaterials.h"
#include "scenery/guns/GunParts.h"

namespace {

constexpr double kBeadRadius = 0.1;

// The top edge stays level at `top` while the bottom narrows from the breech to the muzzle
// diameter, so a rib laid on top meets a straight edge.
void BarrelPath(cairo_t* cr, const GunDesign& design, double top) {
  double start = BarrelStart(design);
  double end = GunLength(design);
  double breech = design.breechDiameter;
  double muzzle = design.muzzleDiameter;
  cairo_move_to(cr, start, top);
  cairo_line_to(cr, end, top);
  cairo_line_to(cr, end, top + muzzle);
  cairo_line_to(cr, start, top + breech);
  cairo_close_path(cr);
}

// The polished crown at the muzzle.
void PaintCrown(cairo_t* cr, const GunDesign& design, double top, double pixel) {
  double end = GunLength(design);
  cairo_rectangle(cr, end - 0.12, top, 0.12, design.muzzleDiameter);
  cairo_set_source_rgba(cr, 0.8, 0.85, 0.95, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, end - 0.12, top);
  cairo_line_to(cr, end - 0.12, top + design.muzzleDiameter);
  cairo_set_line_width(cr, pixel * 0.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_stroke(cr);
}

void PaintBarrel(cairo_t* cr, const GunDesign& design, double top, double pixel) {
  BarrelPath(cr, design, top);
  // The gradient spans the breech depth, so the narrower muzzle end loses part of its darkest
  // stops.
  FillRoundSteel(cr, top, top + design.breechDiameter, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
  PaintCrown(cr, design, top, pixel);
}

// A flat sighting plane on posts; the cloth shows through between them.
void PaintVentilatedRib(cairo_t* cr, const GunDesign& design, double pixel) {
  double start = ReceiverEnd(design) - 0.1;
  double end = GunLength(design) - 0.05;
  double barrelTop = BarrelTop(design);
  // Posts stand every 1.1 inches and are 0.26 wide. For gun 1 (start 21.7, end 49.75), x runs from
  // 22.3 to 48.7, giving 25 posts, all filled at once in one dark colour.
  for (double x = start + 0.6; x < end - 0.3; x += 1.1) {
    cairo_rectangle(cr, x, 0.06, 0.26, barrelTop - 0.04);
  }
  SetColour(cr, HexColour(0x1A1E26));
  cairo_fill(cr);
  // The strip is drawn after the posts so that it covers their tops.
  cairo_rectangle(cr, start, 0, end - start, 0.09);
  FillRoundSteel(cr, -0.02, 0.12, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
}

// A solid rib, its top finely stippled against glare.
void PaintMattedRib(cairo_t* cr, const GunDesign& design, double pixel) {
  double start = ReceiverEnd(design) - 0.1;
  double end = GunLength(design) - 0.05;
  // The rib reaches 0.02 into the barrel, which was painted before it.
  cairo_rectangle(cr, start, 0, end - start, BarrelTop(design) + 0.02);
  FillRoundSteel(cr, -0.05, BarrelTop(design) + 0.1, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
  double dashes[] = {pixel * 1.2, pixel * 1.4};
  // Saving and restoring keeps the dash pattern out of later strokes.
  cairo_save(cr);
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, start, BarrelTop(design) * 0.45);
  cairo_line_to(cr, end, BarrelTop(design) * 0.45);
  cairo_set_line_width(cr, pixel * 0.6);
  cairo_set_source_rgba(cr, 0.8, 0.85, 0.95, 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Seen a little from above, the double shows the far barrel's top and the
// rib laid between the two.
void PaintFarBarrelAndRib(cairo_t* cr, const GunDesign& design, double pixel) {
  PaintBarrel(cr, design, 0.0, pixel);
  cairo_save(cr);
  // Darkening the same shape sets the far barrel back behind the near one.
  BarrelPath(cr, design, 0.0);
  cairo_set_source_rgba(cr, 0, 0, 0.02, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  double start = BarrelStart(design);
  double end = GunLength(design) - 0.05;
  // The rib's lower edge, 0.06 below the near barrel's top, is hidden by that barrel, which is
  // painted next.
  cairo_move_to(cr, start, 0.17);
  cairo_line_to(cr, end, 0.15);
  cairo_line_to(cr, end, BarrelTop(design) + 0.06);
  cairo_line_to(cr, start, BarrelTop(design) + 0.06);
  cairo_close_path(cr);
  FillRoundSteel(cr, 0.1, BarrelTop(design) + 0.1, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
}

// The tube is 0.86 of the breech diameter; for gun 1, 0.88 gives 0.757.
double MagazineDiameter(const GunDesign& design) {
  return design.breechDiameter * 0.86;
}

void PaintMagazineCap(cairo_t* cr, double end, double top, double diameter, double pixel) {
  // The cap stands 8% of the tube's diameter proud above and below it.
  double capTop = top - diameter * 0.08;
  double capBottom = top + diameter * 1.08;
  cairo_move_to(cr, end - 0.9, capTop);
  cairo_line_to(cr, end - 0.25, capTop);
  cairo_curve_to(cr, end + 0.05, capTop, end + 0.05, capBottom, end - 0.25, capBottom);
  cairo_line_to(cr, end - 0.9, capBottom);
  cairo_close_path(cr);
  FillRoundSteel(cr, capTop, capBottom, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
  // Knurling to grip it by.
  for (double x = end - 0.8; x < end - 0.35; x += 0.12) {
    cairo_move_to(cr, x, capTop + 0.1);
    cairo_line_to(cr, x, capBottom - 0.1);
  }
  // All the knurl lines are stroked together: at end-0.8, -0.68, -0.56 and -0.44, since -0.32
  // fails the loop test.
  cairo_set_line_width(cr, pixel * 0.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_stroke(cr);
}

// The lug that ties the barrel to the end of the magazine.
void PaintBarrelHanger(cairo_t* cr, double x, double barrelBottom, double top, double pixel) {
  // The lug spans from 0.05 above the barrel bottom to 0.05 below `top`. The caller passes the
  // tube top plus 0.05, so the lug sinks 0.1 into the tube.
  cairo_rectangle(cr, x, barrelBottom - 0.05, 0.6, top - barrelBottom + 0.1);
  FillRoundSteel(cr, barrelBottom, top, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
}

}  // namespace

double BarrelStart(const GunDesign& design) {
  // A double's barrels start 1.0 into its receiver; every other gun's barrel overlaps the
  // receiver's end by 0.1.
  if (design.action == GunAction::Double) return design.receiverStart + 1.0;
  return ReceiverEnd(design) - 0.1;
}

double BarrelTop(const GunDesign& design) {
  // The barrel sits directly under the rib, so for a plain rib its top is the sight line.
  return RibHeight(design);
}

double BarrelBottom(const GunDesign& design, double x) {
  // The diameter is interpolated from the receiver's end and clamped at both ends. For gun 1 at 14
  // inches past that end, along is 0.5, the diameter 0.82 and the bottom 0.24 + 0.82 = 1.06.
  double along = std::clamp((x - ReceiverEnd(design)) / design.barrelLength, 0.0, 1.0);
  double diameter = design.breechDiameter + (design.muzzleDiameter - design.breechDiameter) * along;
  return BarrelTop(design) + diameter;
}

void PaintGunMagazine(cairo_t* cr, const GunDesign& design, double pixel) {
  // A zero magazine length, as on the double, means no tube is drawn.
  if (design.magazineLength <= 0) return;
  double start = ReceiverEnd(design) - 0.1;
  double end = ReceiverEnd(design) + design.magazineLength;
  // The tube's top sits 0.02 above the barrel's bottom so no gap shows. For gun 1 that is 0.24 +
  // 0.88 - 0.02 = 1.10, and the tube ends at 21.8 + 19 = 40.8.
  double top = BarrelBottom(design, start) - 0.02;
  double diameter = MagazineDiameter(design);
  cairo_rectangle(cr, start, top, end - start, diameter);
  FillRoundSteel(cr, top, top + diameter, MetalFinish::Blued);
  OutlineGunPart(cr, pixel);
  PaintBarrelHanger(cr, end - 1.7, BarrelBottom(design, end), top + 0.05, pixel);
  PaintMagazineCap(cr, end, top, diameter, pixel);
}

void PaintGunBarrels(cairo_t* cr, const GunDesign& design, double pixel) {
  // Each barrel is painted before its rib so the rib covers the barrel's top edge. The double's
  // far barrel and rib go under the near barrel, which comes last.
  switch (design.rib) {
    case RibKind::Ventilated:
      PaintBarrel(cr, design, BarrelTop(design), pixel);
      PaintVentilatedRib(cr, design, pixel);
      break;
    case RibKind::Matted:
      PaintBarrel(cr, design, BarrelTop(design), pixel);
      PaintMattedRib(cr, design, pixel);
      break;
    case RibKind::BetweenBarrels:
      PaintFarBarrelAndRib(cr, design, pixel);
      PaintBarrel(cr, design, BarrelTop(design), pixel);
      break;
    case RibKind::Plain:
      PaintBarrel(cr, design, BarrelTop(design), pixel);
      break;
  }
}

void PaintGunBead(cairo_t* cr, const GunDesign& design, double pixel) {
  double x = GunLength(design) - 0.35;
  // The bead is a circle 0.35 in from the muzzle with its top at BeadTop, lit from a point up and
  // to the left, and outlined thinner than the other parts.
  cairo_arc(cr, x, BeadTop() + kBeadRadius, kBeadRadius, 0, 2 * std::numbers::pi);
  cairo_pattern_t* ivory = cairo_pattern_create_radial(x - 0.03, BeadTop() + 0.05, 0, x,
                                                       BeadTop() + kBeadRadius, kBeadRadius);
  AddColourStop(ivory, 0.0, HexColour(0xFFFBEA));
  AddColourStop(ivory, 1.0, HexColour(0xB8A070));
  cairo_set_source(cr, ivory);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ivory);
  OutlineGunPart(cr, pixel * 0.7);
}
