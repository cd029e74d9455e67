// The receivers: the part of each gun that tells its make at a glance.
#include <numbers>

#include "Shapes.h"
#include "scenery/guns/GoldBirdInlay.h"
#include "scenery/guns/GunMaterials.h"
#include "scenery/guns/GunParts.h"

namespace {

// The same seed goes to both FillFlatSteel and EngraveScrolls for the receiver. The top lever uses
// the next value up.
constexpr uint32_t kMetalSeed = 4301;
// The other receivers' tops sit at y = 0. This value raises the humpback's square back 0.55 above
// that line.
constexpr double kHumpTop = -0.55;

// The outline is traced from the back edge, with a rounded top-back corner and a long curved
// bottom-front corner that starts 0.9 above the bottom.
void SquareReceiverPath(cairo_t* cr, double rs, double re, double depth) {
  cairo_move_to(cr, rs, 0.3);
  cairo_curve_to(cr, rs, 0.08, rs + 0.1, 0.0, rs + 0.35, 0.0);
  cairo_line_to(cr, re, 0.0);
  cairo_line_to(cr, re, depth - 0.9);
  cairo_curve_to(cr, re, depth - 0.3, re - 0.5, depth, re - 1.2, depth);
  cairo_line_to(cr, rs + 0.4, depth);
  cairo_curve_to(cr, rs + 0.1, depth, rs, depth - 0.2, rs, depth - 0.5);
  cairo_close_path(cr);
}

// The square back stands proud above the grip; the top runs level, then
// slopes down to the barrel.
void HumpbackReceiverPath(cairo_t* cr, double rs, double re, double depth) {
  cairo_move_to(cr, rs, kHumpTop);
  cairo_line_to(cr, rs + 5.8, kHumpTop);
  cairo_curve_to(cr, rs + 7.2, kHumpTop, re - 1.2, 0.0, re, 0.02);
  cairo_line_to(cr, re, depth - 0.5);
  cairo_line_to(cr, re - 0.3, depth);
  cairo_line_to(cr, rs + 0.2, depth);
  cairo_line_to(cr, rs, depth - 0.2);
  cairo_close_path(cr);
}

// The bottom sags into a belly that reaches 0.1 below `depth` before it curves up into the back
// edge.
void RoundedReceiverPath(cairo_t* cr, double rs, double re, double depth) {
  cairo_move_to(cr, rs, 0.4);
  cairo_curve_to(cr, rs, 0.08, rs + 0.3, 0.0, rs + 0.8, 0.0);
  cairo_line_to(cr, re, 0.0);
  cairo_line_to(cr, re, depth - 1.0);
  cairo_curve_to(cr, re - 0.3, depth - 0.15, re - 2.0, depth + 0.1, rs + 3.5, depth + 0.08);
  cairo_curve_to(cr, rs + 1.5, depth + 0.05, rs + 0.2, depth - 0.2, rs, depth - 0.6);
  cairo_close_path(cr);
}

// The path starts at the stock's top line so that the receiver's back meets the wood without a
// step.
void SleekReceiverPath(cairo_t* cr, double rs, double re, double depth, double stockTop) {
  cairo_move_to(cr, rs, stockTop);
  cairo_curve_to(cr, rs + 0.8, 0.1, rs + 1.5, 0.0, rs + 2.5, 0.0);
  cairo_line_to(cr, re, 0.0);
  cairo_line_to(cr, re, depth - 0.6);
  cairo_curve_to(cr, re - 0.4, depth - 0.3, re - 1.5, depth, re - 2.5, depth);
  cairo_line_to(cr, rs + 0.6, depth);
  cairo_curve_to(cr, rs + 0.2, depth, rs, depth - 0.2, rs, depth - 0.5);
  cairo_close_path(cr);
}

// The double's action: standing breech, a domed fence over the barrels'
// breech ends, the bar under the barrels and the rounded knuckle in front.
void BoxlockPath(cairo_t* cr, const GunDesign& design) {
  double rs = design.receiverStart;
  double re = ReceiverEnd(design);
  double depth = design.receiverDepth;
  double top = StockTop(design);
  // The bar is cut off at the barrels' bottom edge where the action starts, so the bar's top
  // follows the barrels.
  double barBottom = BarrelBottom(design, rs);
  cairo_move_to(cr, rs, top);
  cairo_line_to(cr, rs + 0.75, top);
  cairo_curve_to(cr, rs + 0.8, -0.1, rs + 1.4, -0.15, rs + 1.65, 0.15);
  cairo_curve_to(cr, rs + 1.8, 0.4, rs + 1.65, barBottom - 0.3, rs + 1.75, barBottom);
  cairo_line_to(cr, re, barBottom);
  // The knuckle bulges 0.55 in front of ReceiverEnd before it turns back along the bottom.
  cairo_curve_to(cr, re + 0.55, barBottom, re + 0.55, depth, re - 0.1, depth);
  cairo_line_to(cr, rs + 0.2, depth);
  // The scalloped back where the action meets the wood.
  cairo_curve_to(cr, rs - 0.35, depth * 0.75, rs - 0.35, top + 0.6, rs, top);
  cairo_close_path(cr);
}

// Each of the five shapes builds its own path. A shape outside these cases leaves the path empty.
void ReceiverPath(cairo_t* cr, const GunDesign& design) {
  double rs = design.receiverStart;
  double re = ReceiverEnd(design);
  double depth = design.receiverDepth;
  switch (design.receiver) {
    case ReceiverShape::Square:
      SquareReceiverPath(cr, rs, re, depth);
      break;
    case ReceiverShape::Humpback:
      HumpbackReceiverPath(cr, rs, re, depth);
      break;
    case ReceiverShape::Rounded:
      RoundedReceiverPath(cr, rs, re, depth);
      break;
    case ReceiverShape::Sleek:
      SleekReceiverPath(cr, rs, re, depth, StockTop(design));
      break;
    case ReceiverShape::Boxlock:
      BoxlockPath(cr, design);
      break;
  }
}

void PaintPin(cairo_t* cr, double x, double y, double pixel) {
  // A pin has a radius of 0.1 inch. fill_preserve keeps the circle so that OutlineGunPart can
  // stroke it and then clear it.
  cairo_arc(cr, x, y, 0.1, 0, 2 * std::numbers::pi);
  SetColour(cr, HexColour(0xB8BCC4));
  cairo_fill_preserve(cr);
  OutlineGunPart(cr, pixel * 0.6);
}

// The port the spent shells leave by, the bolt's bright face inside it.
void PaintEjectionPort(cairo_t* cr, double left, double top, double width, double height,
                       double pixel) {
  // The corner radius is 30% of the port's height. The fill clears the path, so only the bolt face
  // gets an outline.
  RoundedBoxPath(cr, Box{left, top, width, height}, height * 0.3);
  SetColour(cr, HexColour(0x08090C));
  cairo_fill(cr);
  // The bolt face is inset 6% on each side and spans 20% to 58% of the port's height.
  // FillRoundSteel is given the same band, so its bright stripe lines up with the face.
  cairo_rectangle(cr, left + width * 0.06, top + height * 0.2, width * 0.88, height * 0.38);
  FillRoundSteel(cr, top + height * 0.2, top + height * 0.58, MetalFinish::EngravedSilver);
  OutlineGunPart(cr, pixel * 0.6);
}

// Where the trigger group joins the receiver.
void PaintTriggerPlateLine(cairo_t* cr, double rs, double depth, double length, double pixel) {
  // The line runs 0.7 above the bottom, then slants 0.4 forward down to the bottom edge.
  cairo_move_to(cr, rs, depth - 0.7);
  cairo_line_to(cr, rs + length, depth - 0.7);
  cairo_line_to(cr, rs + length + 0.4, depth);
  cairo_set_line_width(cr, pixel * 0.7);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_stroke(cr);
}

// A gold flying bird inlaid in the engraved silver.
void PaintGoldBird(cairo_t* cr, double x, double y, double size, double pixel) {
  cairo_save(cr);
  // Cairo stores path points in device space, so the bird built under this scale keeps its place
  // and size after the restore. The gold gradient below is then given in the gun's inches.
  cairo_translate(cr, x, y);
  cairo_scale(cr, size, size);
  GoldBirdPath(cr);
  cairo_restore(cr);
  // The gradient runs from 0.6 of the bird's size above its centre to 0.2 below it.
  FillWithGold(cr, Spot{x, y - size * 0.6}, Spot{x, y + size * 0.2});
  OutlineGunPart(cr, pixel * 0.5);
}

void DetailSquare(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  double depth = design.receiverDepth;
  // Unlike the other details, the square's details scale with receiverLength. For a length of 6,
  // the plate line is 3.3 long, the port starts 1.8 in and is 2.4 wide, and the second pin sits at
  // 3.0, just behind where the plate line slants down.
  double length = design.receiverLength;
  PaintTriggerPlateLine(cr, rs, depth, length * 0.55, pixel);
  PaintEjectionPort(cr, rs + length * 0.3, depth * 0.2, length * 0.4, depth * 0.32, pixel);
  PaintPin(cr, rs + 0.8, depth - 0.38, pixel);
  PaintPin(cr, rs + length * 0.55 - 0.3, depth - 0.38, pixel);
}

void DetailHumpback(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  double depth = design.receiverDepth;
  PaintTriggerPlateLine(cr, rs, depth, 4.2, pixel);
  PaintEjectionPort(cr, rs + 3.6, 0.25, 2.8, 0.8, pixel);
  // The bolt handle's knob in the port.
  cairo_arc(cr, rs + 4.3, 0.62, 0.22, 0, 2 * std::numbers::pi);
  // A circle of radius 0.22 centred at y = 0.62 spans 0.40 to 0.84, which is the band given here
  // for the highlight.
  FillRoundSteel(cr, 0.4, 0.84, MetalFinish::EngravedSilver);
  OutlineGunPart(cr, pixel * 0.6);
  PaintPin(cr, rs + 0.8, depth - 0.38, pixel);
  PaintPin(cr, rs + 3.8, depth - 0.38, pixel);
}

void DetailRounded(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  double depth = design.receiverDepth;
  PaintEjectionPort(cr, rs + 2.4, 0.35, 2.6, 0.7, pixel);
  PaintPin(cr, rs + 1.0, depth - 0.45, pixel);
  PaintPin(cr, rs + 4.2, depth - 0.3, pixel);
}

void DetailSleek(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  double depth = design.receiverDepth;
  PaintEjectionPort(cr, rs + 3.6, 0.3, 2.6, 0.6, pixel);
  // The bird sits at 62% of the receiver's depth and is drawn 1.5 inches across, below and behind
  // the port.
  PaintGoldBird(cr, rs + 2.4, depth * 0.62, 1.5, pixel);
  PaintPin(cr, rs + 0.7, depth - 0.35, pixel);
  PaintPin(cr, rs + 5.2, depth - 0.35, pixel);
}

// The top lever lies back along the tang, its thumb piece to the right.
void PaintTopLever(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  // The lever reaches as far as 1.05 behind receiverStart, out over the wood. The FillFlatSteel
  // box below is the bounding box of this path.
  cairo_move_to(cr, rs + 0.6, 0.1);
  cairo_line_to(cr, rs - 0.5, 0.22);
  cairo_curve_to(cr, rs - 1.0, 0.24, rs - 1.05, 0.5, rs - 0.7, 0.52);
  cairo_line_to(cr, rs + 0.6, 0.4);
  cairo_close_path(cr);
  FillFlatSteel(cr, rs - 1.05, 0.1, rs + 0.6, 0.52, MetalFinish::Blued, kMetalSeed + 1);
  OutlineGunPart(cr, pixel);
}

void DetailBoxlock(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  double depth = design.receiverDepth;
  // The boxlock gets two pins and the top lever but no ejection port, since the double has none.
  PaintPin(cr, rs + 2.0, depth - 0.6, pixel);
  PaintPin(cr, rs + 3.0, depth - 0.8, pixel);
  PaintTopLever(cr, design, pixel);
}

// This matches ReceiverPath case for case, so each receiver shape gets its own details.
void DetailReceiver(cairo_t* cr, const GunDesign& design, double pixel) {
  switch (design.receiver) {
    case ReceiverShape::Square:
      DetailSquare(cr, design, pixel);
      break;
    case ReceiverShape::Humpback:
      DetailHumpback(cr, design, pixel);
      break;
    case ReceiverShape::Rounded:
      DetailRounded(cr, design, pixel);
      break;
    case ReceiverShape::Sleek:
      DetailSleek(cr, design, pixel);
      break;
    case ReceiverShape::Boxlock:
      DetailBoxlock(cr, design, pixel);
      break;
  }
}

}  // namespace

void PaintGunReceiver(cairo_t* cr, const GunDesign& design, double pixel) {
  double rs = design.receiverStart;
  // The light box extends 0.5 past ReceiverEnd to reach parts that stand in front of it, such as
  // the boxlock's knuckle. It starts at GunTop so that it covers the humpback's raised back.
  double re = ReceiverEnd(design) + 0.5;
  double top = GunTop(design);
  double depth = design.receiverDepth;
  ReceiverPath(cr, design);
  FillFlatSteel(cr, rs, top, re, depth, design.finish, kMetalSeed);
  if (design.engraved) EngraveScrolls(cr, rs, top, re, depth, design.finish, kMetalSeed, pixel);
  // The outline clears the receiver path. Details must come after it, so that they lie on top and
  // their own paths start clean.
  OutlineGunPart(cr, pixel);
  DetailReceiver(cr, design, pixel);
}
