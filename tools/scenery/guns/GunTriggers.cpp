// Trigger guard, triggers and the repeaters' cross-bolt safety.
#include <numbers>

#include "scenery/guns/GunMaterials.h"
#include "scenery/guns/GunParts.h"

namespace {

constexpr double kBowWidth = 0.2;

// `front` and `back` are the x positions of the bow's ends, and `drop` is how far the bow hangs
// below the receiver's bottom.
struct GuardPlace {
  double front;
  double back;
  double drop;
};

// The repeaters' guard sits under the action; the double's reaches back
// under the straight hand to cover both triggers.
GuardPlace PlaceGuard(const GunDesign& design) {
  double rs = design.receiverStart;
  if (design.action == GunAction::Double) return GuardPlace{rs + 1.9, rs - 1.5, 0.95};
  // A repeater's drop follows the receiver's depth. For a depth of 2.0, the bow hangs 0.84 below
  // it.
  return GuardPlace{rs + 3.5, rs + 0.7, design.receiverDepth * 0.42};
}

void StrokeMetal(cairo_t* cr, double width, Rgb colour, double pixel) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stroke clears the path, so it is copied first and put back for the second stroke.
  cairo_path_t* path = cairo_copy_path(cr);
  // The dark stroke is 1.6 pixels wider than the metal, which leaves a border about 0.8 pixel wide
  // on each side. The round cap stays set on `cr` after the call.
  cairo_set_line_width(cr, width + pixel * 1.6);
  SetColour(cr, HexColour(0x120A06), 0.9);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, width);
  SetColour(cr, colour);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void PaintTrigger(cairo_t* cr, double x, double depth, bool gold, double pixel) {
  cairo_move_to(cr, x, depth - 0.1);
  // The blade hangs 0.8 below where it starts and curls back 0.3.
  cairo_curve_to(cr, x + 0.1, depth + 0.35, x - 0.05, depth + 0.65, x - 0.3, depth + 0.8);
  StrokeMetal(cr, 0.14, gold ? HexColour(0xE0B040) : HexColour(0x4A5264), pixel);
}

void PaintGuardBow(cairo_t* cr, const GuardPlace& guard, double depth, double backDepth,
                   double pixel) {
  double bottom = depth + guard.drop;
  cairo_move_to(cr, guard.front, depth - 0.05);
  cairo_curve_to(cr, guard.front + 0.1, bottom - 0.1, guard.front - 0.8, bottom, guard.front - 1.4,
                 bottom);
  // The bow's back end meets the wood at `backDepth`, which lets the double's guard run down onto
  // the straight hand.
  cairo_curve_to(cr, guard.back + 0.4, bottom, guard.back - 0.2, backDepth + guard.drop * 0.6,
                 guard.back, backDepth);
  StrokeMetal(cr, kBowWidth, HexColour(0x3A4252), pixel);
  // A glint along the bottom of the bow.
  cairo_move_to(cr, guard.front - 0.6, bottom - 0.04);
  cairo_line_to(cr, guard.front - 1.6, bottom - 0.04);
  cairo_set_line_width(cr, kBowWidth * 0.35);
  cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, 0.5);
  cairo_stroke(cr);
}

void PaintCrossBoltSafety(cairo_t* cr, const GuardPlace& guard, double depth, double pixel) {
  // The button's radius is 0.13, so it spans depth + 0.07 to depth + 0.33, the band given to
  // FillRoundSteel.
  cairo_arc(cr, guard.front - 0.15, depth + 0.2, 0.13, 0, 2 * std::numbers::pi);
  FillRoundSteel(cr, depth + 0.07, depth + 0.33, MetalFinish::EngravedSilver);
  OutlineGunPart(cr, pixel * 0.6);
}

}  // namespace

void PaintGunTriggers(cairo_t* cr, const GunDesign& design, double pixel) {
  GuardPlace guard = PlaceGuard(design);
  double depth = design.receiverDepth;
  double rs = design.receiverStart;
  if (design.action == GunAction::Double) {
    // The double's rear trigger sits 0.85 behind the front one and starts 0.15 lower.
    PaintTrigger(cr, rs + 0.9, depth, false, pixel);
    PaintTrigger(cr, rs + 0.05, depth + 0.15, false, pixel);
    PaintGuardBow(cr, guard, depth, depth + 0.3, pixel);
    return;
  }
  // The single trigger sits 0.1 ahead of the guard's middle. With ends at rs + 3.5 and rs + 0.7,
  // it falls at rs + 2.2.
  PaintTrigger(cr, (guard.front + guard.back) / 2 + 0.1, depth, design.goldTrigger, pixel);
  PaintGuardBow(cr, guard, depth, depth, pixel);
  PaintCrossBoltSafety(cr, guard, depth, pixel);
}
