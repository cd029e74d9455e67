// The head with its neck, bill, eye and crest.
#include <algorithm>
#include <cmath>

#include "scenery/birds/BirdMarkKit.h"
#include "scenery/birds/BirdParts.h"

namespace birds {

namespace {

// The tilted ellipse sits above and behind the head's centre. Cairo stores path points in device
// space, so restoring the matrix afterwards leaves the ellipse where it was added.
void CottonCrestPath(cairo_t* cr, double r, double size) {
  cairo_save(cr);
  cairo_translate(cr, -0.15 * r, -0.92 * r);
  cairo_rotate(cr, -0.55);
  EllipsePath(cr, -0.1 * r * size, -0.2 * r * size, 0.62 * r * size, 0.5 * r * size);
  cairo_restore(cr);
}

void PlumePath(cairo_t* cr, double r, double size) {
  // A stalk rises 0.75·r·size above the crown. Then a teardrop ellipse, tilted 0.5 radians, is
  // added at the stalk's top.
  TaperedSegmentPath(cr, {0.2 * r, -0.8 * r}, {0.32 * r, -0.8 * r - 0.75 * r * size}, 0.13 * r,
                     0.09 * r);
  cairo_save(cr);
  cairo_translate(cr, 0.62 * r, -0.72 * r - 0.75 * r * size);
  cairo_rotate(cr, 0.5);
  EllipsePath(cr, 0, 0, 0.42 * r * size, 0.24 * r * size);
  cairo_restore(cr);
}

void TuftPath(cairo_t* cr, double r, double size) {
  cairo_new_sub_path(cr);
  // Only the upper control points scale with size, so the base stays on the head while a larger
  // size lifts the tuft higher.
  cairo_move_to(cr, 0.42 * r, -0.82 * r);
  cairo_curve_to(cr, 0.1 * r, -1.2 * r * size, -0.5 * r, -1.35 * r * size, -0.95 * r,
                 -1.15 * r * size);
  cairo_curve_to(cr, -0.6 * r, -0.9 * r, -0.55 * r, -0.6 * r, -0.4 * r, -0.5 * r);
  cairo_close_path(cr);
}

void EarTuftsPath(cairo_t* cr, double r) {
  // The two tapered horns ignore crestSize; only the head radius sizes them.
  TaperedSegmentPath(cr, {-0.2 * r, -0.75 * r}, {-0.85 * r, -1.35 * r}, 0.22 * r, 0.06 * r);
  TaperedSegmentPath(cr, {-0.05 * r, -0.8 * r}, {-0.6 * r, -1.45 * r}, 0.2 * r, 0.05 * r);
}

// The neck takes the back's colour behind and the breast's in front as it
// meets the body.
void PaintNeckColours(cairo_t* cr, const MarkPlace& place) {
  const BirdColours& colours = place.look.colours;
  double r = place.look.build.headRadius;
  Spot base = NeckBaseInHead(place.layout);
  // Here along is the unit vector from the head's centre to the neck base; the 1e-3 floor avoids
  // dividing by zero when the two coincide.
  double length = std::max(std::hypot(base.x, base.y), 1e-3);
  Spot along{base.x / length, base.y / length};
  Spot behind{along.y, -along.x};
  // The perpendicular is turned towards −x, away from the bill. Example: base (0, 30) gives along
  // (0, 1) and behind (1, 0), which is flipped to (−1, 0), so the back patch goes at x = −0.7r.
  if (behind.x > 0) behind = Spot{-behind.x, -behind.y};
  Spot low{base.x * 0.85, base.y * 0.85};
  PaintSoftPatch(cr, {low.x + behind.x * 0.7 * r, low.y + behind.y * 0.7 * r}, 1.1 * r, 1.1 * r,
                 colours.back, 0.9);
  PaintSoftPatch(cr, {low.x - behind.x * 0.7 * r, low.y - behind.y * 0.7 * r}, 1.1 * r, 1.1 * r,
                 colours.breast, 0.9);
}

void PaintEye(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  // The eye's radius never falls below 0.75 pixel. Example: r 14 gives 2.66, but with a pixel of 4
  // the radius becomes 3.
  double size = std::max(0.19 * r, place.pen.pixel * 0.75);
  Spot eye{0.36 * r, -0.2 * r};
  cairo_new_path(cr);
  EllipsePath(cr, eye.x, eye.y, size, size);
  SetColour(cr, place.look.colours.eye);
  cairo_fill(cr);
  // A catch-light towards the sun, only where there are pixels enough.
  if (size > place.pen.pixel * 1.6) {
    Spot light = TowardsLight(cr);
    // The light is set 0.4 eye radius off centre and is 0.32 eye radius across. cairo_fill has
    // already cleared the eye's path.
    EllipsePath(cr, eye.x + light.x * size * 0.4, eye.y + light.y * size * 0.4, size * 0.32,
                size * 0.32);
    SetColour(cr, HexColour(0xFFFFFF), 0.85);
    cairo_fill(cr);
  }
}

void PaintBill(cairo_t* cr, const MarkPlace& place) {
  // The path is cleared before and after, so neither a leftover path nor the bill's outline joins
  // another fill.
  cairo_new_path(cr);
  BillPath(cr, place.look.build);
  FillFlat(cr, place.look.colours.bill, 0.7);
  cairo_new_path(cr);
}

// The pale tip of the scaled quail's cotton crest, or the purple sheen on
// a cock pheasant's ear tufts.
void PaintCrestTip(cairo_t* cr, const MarkPlace& place) {
  const BirdBuild& build = place.look.build;
  double r = build.headRadius;
  Rgb tip = place.look.colours.crestTip;
  if (build.crest == CrestKind::Cotton) {
    // A solid tip, a pixel or two across at the least: a soft one fades
    // into the crest in a small picture.
    double size = build.crestSize;
    double pixel = place.pen.pixel;
    // This ellipse sits at the upper end of the tilted crest ellipse; the caller's clip trims it
    // to the crest.
    EllipsePath(cr, -0.15 * r - 0.19 * r * size, -0.92 * r - 0.42 * r * size,
                std::max(0.45 * r * size, 1.8 * pixel), std::max(0.35 * r * size, 1.5 * pixel));
    SetColour(cr, tip);
    cairo_fill(cr);
  } else if (build.crest == CrestKind::EarTufts) {
    // The sheen sits over the horns' tips near (−0.7r, −1.3r).
    PaintSoftPatch(cr, {-0.7 * r, -1.3 * r}, 0.4 * r, 0.4 * r, tip, 0.8);
  }
}

void PaintCrest(cairo_t* cr, const MarkPlace& place) {
  const BirdBuild& build = place.look.build;
  // The crest is painted before the head in PaintBirdHead, so the head covers the crest's base.
  if (build.crest == CrestKind::None) return;
  cairo_new_path(cr);
  CrestPath(cr, build);
  FillFlat(cr, place.look.colours.crest, 0.6);
  cairo_save(cr);
  // The clip keeps the tip inside the crest outline; the save and restore drop the clip again
  // before the head is painted.
  cairo_clip(cr);
  PaintCrestTip(cr, place);
  cairo_restore(cr);
  cairo_new_path(cr);
}

}  // namespace

void EnterHeadFrame(cairo_t* cr, const BirdLayout& layout) {
  // Translating before rotating turns the frame about the head's centre, which is placed in the
  // body frame.
  cairo_translate(cr, layout.head.x, layout.head.y);
  cairo_rotate(cr, layout.headAngle);
}

void HeadAndNeckPath(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  Spot base = NeckBaseInHead(place.layout);
  double width = place.layout.neckWidth;
  // The neck runs from just inside the head to the neck base, widening towards the body, and both
  // measures scale with neckWidth (0.7 for a hanging bird).
  TaperedSegmentPath(cr, {-0.1 * r, 0.1 * r}, base, 0.8 * r * width, 1.15 * r * width);
  EllipsePath(cr, 0, 0, 1.1 * r, r);
}

void BillPath(cairo_t* cr, const BirdBuild& build) {
  double r = build.headRadius;
  double bill = build.billLength;
  cairo_new_sub_path(cr);
  // The upper edge runs out to the tip at r + bill, and the lower edge comes back to (0.8r,
  // 0.26r). The control points move with billLength, so a longer bill stretches rather than
  // shifts.
  cairo_move_to(cr, 0.72 * r, -0.46 * r);
  cairo_curve_to(cr, 0.8 * r + 0.45 * bill, -0.52 * r, 0.95 * r + bill, -0.25 * r, 1.0 * r + bill,
                 0.12 * r);
  cairo_curve_to(cr, 0.95 * r + 0.6 * bill, 0.12 * r, 0.9 * r + 0.3 * bill, 0.2 * r, 0.8 * r,
                 0.26 * r);
  cairo_close_path(cr);
}

void CrestPath(cairo_t* cr, const BirdBuild& build) {
  double r = build.headRadius;
  switch (build.crest) {
    case CrestKind::Cotton:
      CottonCrestPath(cr, r, build.crestSize);
      break;
    case CrestKind::Plume:
      PlumePath(cr, r, build.crestSize);
      break;
    case CrestKind::Tuft:
      TuftPath(cr, r, build.crestSize);
      break;
    case CrestKind::EarTufts:
      EarTuftsPath(cr, r);
      break;
    case CrestKind::None:
      break;
  }
}

void PaintBirdHead(cairo_t* cr, const MarkPlace& place) {
  const BirdColours& colours = place.look.colours;
  double r = place.look.build.headRadius;
  // The outer save and restore undo the head frame for the caller.
  cairo_save(cr);
  EnterHeadFrame(cr, place.layout);
  PaintCrest(cr, place);
  cairo_save(cr);
  cairo_new_path(cr);
  HeadAndNeckPath(cr, place);
  SetColour(cr, colours.head);
  // The head outline is both filled and made the clip, so the neck colours, throat patch and
  // species marks stay inside the head and neck.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  PaintNeckColours(cr, place);
  PaintSoftPatch(cr, {0.45 * r, 0.75 * r}, 0.7 * r, 0.5 * r, colours.throat, 0.9);
  // Species without a head hook add nothing here.
  if (SpeciesMarks marks = MarksOfSpecies(place.look.species); marks.head) marks.head(cr, place);
  cairo_restore(cr);
  cairo_new_path(cr);
  // The outline is rebuilt after the clip is dropped, so the shading covers the marks. The eye and
  // bill come last and stay on top.
  HeadAndNeckPath(cr, place);
  ShadeFlat(cr, 0.8);
  PaintEye(cr, place);
  PaintBill(cr, place);
  cairo_restore(cr);
}

}  // namespace birds
