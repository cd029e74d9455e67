// The buttstock: comb, grip, butt pad and the checkering at the wrist.
#include <algorithm>

#include "scenery/guns/GunMaterials.h"
#include "scenery/guns/GunParts.h"

namespace {

// This is the seed for the stock's walnut grain.
constexpr uint32_t kStockSeed = 4101;

// The path runs back along the comb from the stock's top to the heel at x = 0.1, down the butt to
// the toe at x = 0.7, then forward along the belly to the grip cap about 2.45 below `depth`, and
// up the front of the grip.
void PistolGripStockPath(cairo_t* cr, const GunDesign& design) {
  double rs = design.receiverStart;
  double top = StockTop(design);
  double depth = design.receiverDepth;
  double heel = design.heelDrop;
  double toe = heel + design.buttHeight;
  cairo_move_to(cr, rs, top);
  cairo_curve_to(cr, rs - 1.0, top + 0.1, rs - 2.0, top + 0.75, rs - 3.2, top + 0.85);
  cairo_curve_to(cr, rs - 4.2, top + 0.9, rs - 4.8, top + 0.7, rs - 5.4, top + 0.75);
  cairo_line_to(cr, 0.1, heel);
  cairo_line_to(cr, 0.7, toe);
  cairo_curve_to(cr, 3.0, toe - 0.5, rs - 8.0, depth + 1.9, rs - 6.2, depth + 1.6);
  cairo_curve_to(cr, rs - 5.0, depth + 1.35, rs - 4.4, depth + 1.9, rs - 3.9, depth + 2.25);
  cairo_curve_to(cr, rs - 3.6, depth + 2.45, rs - 3.3, depth + 2.5, rs - 3.0, depth + 2.45);
  cairo_line_to(cr, rs - 2.3, depth + 2.2);
  cairo_curve_to(cr, rs - 1.9, depth + 1.3, rs - 1.0, depth + 0.45, rs, depth);
  cairo_close_path(cr);
}

// The English stock: a slim straight hand, no pistol grip.
void StraightGripStockPath(cairo_t* cr, const GunDesign& design) {
  double rs = design.receiverStart;
  double top = StockTop(design);
  double depth = design.receiverDepth;
  double heel = design.heelDrop;
  double toe = heel + design.buttHeight;
  cairo_move_to(cr, rs, top);
  cairo_curve_to(cr, rs - 1.0, top + 0.1, rs - 2.0, top + 0.65, rs - 3.2, top + 0.72);
  cairo_line_to(cr, rs - 5.0, top + 0.78);
  cairo_line_to(cr, 0.1, heel);
  cairo_line_to(cr, 0.7, toe);
  // The straight hand's lower line ends just 0.72 below `depth`, compared with 2.45 for the pistol
  // grip.
  cairo_curve_to(cr, 4.0, toe - 1.0, rs - 7.0, depth + 1.2, rs - 4.5, depth + 0.72);
  cairo_curve_to(cr, rs - 2.5, depth + 0.45, rs - 1.0, depth + 0.1, rs, depth);
  cairo_close_path(cr);
}

// Any grip other than Straight gets the pistol grip.
void StockPath(cairo_t* cr, const GunDesign& design) {
  if (design.grip == GripKind::Straight)
    StraightGripStockPath(cr, design);
  else
    PistolGripStockPath(cr, design);
}

// A rubber recoil pad with a white spacer on the repeaters, a thin horn
// butt plate on the double.
void PaintButtPad(cairo_t* cr, const GunDesign& design, double pixel) {
  bool rubber = design.action != GunAction::Double;
  double thickness = rubber ? 0.9 : 0.28;
  // The heel and toe are pushed 0.5 past the butt, and the pad starts at x = -0.5, so the pad
  // overshoots on every side and the clip to the stock trims it to the butt's shape.
  double heel = design.heelDrop - 0.5;
  double toe = design.heelDrop + design.buttHeight + 0.5;
  PaintInsidePath(cr, [&] {
    cairo_move_to(cr, -0.5, heel);
    cairo_line_to(cr, thickness, heel);
    // The front edge slants 0.7 forward from heel to toe, close to the butt's own slant of 0.6.
    cairo_line_to(cr, thickness + 0.7, toe);
    cairo_line_to(cr, -0.5, toe);
    cairo_close_path(cr);
    SetColour(cr, rubber ? HexColour(0x2A1C18) : HexColour(0x1A120E));
    cairo_fill(cr);
    if (!rubber) return;
    cairo_move_to(cr, thickness, heel);
    cairo_line_to(cr, thickness + 0.7, toe);
    // The spacer line is at least 0.12 inch wide, so it stays visible when a pixel is smaller than
    // that.
    cairo_set_line_width(cr, std::max(pixel, 0.12));
    SetColour(cr, HexColour(0xE8E0D0));
    cairo_stroke(cr);
  });
}

void PaintGripCheckering(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  double top = StockTop(design);
  double depth = design.receiverDepth;
  // The panel reaches 1.5 below `depth` on a pistol grip and 0.45 below it on the slimmer straight
  // hand.
  double bottom = design.grip == GripKind::Straight ? depth + 0.45 : depth + 1.5;
  cairo_move_to(cr, rs - 1.2, top + 0.5);
  cairo_line_to(cr, rs - 3.8, top + 1.05);
  cairo_line_to(cr, rs - 3.6, bottom);
  cairo_line_to(cr, rs - 1.4, depth + 0.3);
  cairo_close_path(cr);
  // CutCheckering works inside the current path. The path is then dropped, and PaintInsidePath in
  // PaintGunStock puts the stock path back afterwards.
  CutCheckering(cr, 0.13, pixel);
  cairo_new_path(cr);
}

}  // namespace

// These heights are shared with the receiver paths, the double's boxlock and the grain, so the
// wood and the metal meet at the same line.
double StockTop(const GunDesign& design) {
  switch (design.receiver) {
    case ReceiverShape::Humpback:
      return 0.6;
    case ReceiverShape::Boxlock:
      return 0.3;
    default:
      return 0.28;
  }
}

void PaintGunStock(cairo_t* cr, const GunDesign& design, double pixel) {
  StockPath(cr, design);
  double toe = design.heelDrop + design.buttHeight;
  // The grain gathers from the whole butt, x = 0 from heel to toe, to the wrist at receiverStart,
  // between the stock's top and the receiver's depth.
  WoodGrain grain{
      0.0, design.heelDrop, toe, design.receiverStart, StockTop(design), design.receiverDepth};
  FillWalnut(cr, design, grain, kStockSeed, pixel);
  PaintButtPad(cr, design, pixel);
  PaintInsidePath(cr, [&] { PaintGripCheckering(cr, design, pixel); });
  // The outline comes last because it clears the path. The pad and the checkering each restore the
  // path through PaintInsidePath.
  OutlineGunPart(cr, pixel);
}
