#include "Frames.h"

#include "Brass.h"
#include "Lettering.h"
#include "Rgb.h"
#include "Shadow.h"

namespace {

constexpr double kMouldingWidth = 6.0;
constexpr double kSlipWidth = 2.0;
constexpr double kCaptionHeight = 13.0;

constexpr Rgb kWalnutLight = HexColour(0x7A4E2A);
constexpr Rgb kWalnutDark = HexColour(0x2E1A0C);

void FillRing(cairo_t* cr, Box outer, Box inner) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, outer.left, outer.top, outer.width, outer.height);
  cairo_rectangle(cr, inner.left, inner.top, inner.width, inner.height);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A rounded moulding: the side facing the upper-left light is bright, the
// far side dark, with a bead line along its middle.
void PaintMoulding(cairo_t* cr, Box box, Box inner) {
  cairo_pattern_t* wood = cairo_pattern_create_linear(box.left, box.top, box.Right(), box.Bottom());
  AddColourStop(wood, 0.0, kWalnutLight);
  AddColourStop(wood, 1.0, kWalnutDark);
  cairo_set_source(cr, wood);
  FillRing(cr, box, inner);
  cairo_pattern_destroy(wood);
  cairo_set_line_width(cr, 1.0);
  Box bead = InsetBox(box, kMouldingWidth / 2);
  cairo_rectangle(cr, bead.left, bead.top, bead.width, bead.height);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.22);
  cairo_stroke(cr);
  Box outerEdge = InsetBox(box, 0.5);
  cairo_rectangle(cr, outerEdge.left, outerEdge.top, outerEdge.width, outerEdge.height);
  cairo_set_source_rgba(cr, 0.05, 0.02, 0.0, 0.9);
  cairo_stroke(cr);
  // Light on the top and left outer faces.
  cairo_move_to(cr, box.left + 1.5, box.Bottom() - 2);
  cairo_line_to(cr, box.left + 1.5, box.top + 1.5);
  cairo_line_to(cr, box.Right() - 2, box.top + 1.5);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.3);
  cairo_stroke(cr);
}

void PaintGiltSlip(cairo_t* cr, Box slip, Box picture) {
  cairo_pattern_t* gilt = MakeBrassGradient(slip);
  cairo_set_source(cr, gilt);
  FillRing(cr, slip, picture);
  cairo_pattern_destroy(gilt);
}

// The frame's own shadow on the top and left of the picture.
void PaintInnerShadow(cairo_t* cr, Box picture) {
  Box around = InsetBox(picture, -12);
  cairo_save(cr);
  cairo_rectangle(cr, picture.left, picture.top, picture.width, picture.height);
  cairo_clip(cr);
  DrawSoftShadow(
      cr, around, [&](cairo_t* maskCr) { FillRing(maskCr, around, picture); },
      SoftShadow{1.5, 2.0, 3, 0.65});
  cairo_restore(cr);
}

}  // namespace

void DrawFramedPicture(cairo_t* cr, Box box, const ScenePainter& scene, const char* caption) {
  DrawBoxShadow(cr, box, 0.0, SoftShadow{3.0, 4.0, 5, 0.6});
  Box slip = InsetBox(box, kMouldingWidth);
  Box picture = InsetBox(slip, kSlipWidth);
  cairo_save(cr);
  cairo_rectangle(cr, picture.left, picture.top, picture.width, picture.height);
  cairo_clip(cr);
  scene(cr, picture);
  cairo_restore(cr);
  PaintInnerShadow(cr, picture);
  cairo_save(cr);
  PaintGiltSlip(cr, slip, picture);
  PaintMoulding(cr, box, slip);
  cairo_restore(cr);
  Lettering probe;
  probe.bold = true;
  probe.size = 10.5;
  double plateWidth = LetteringWidth(cr, caption, probe) + 14;
  // The plate is screwed to the bottom of the frame and hides as little of
  // the painting as it can.
  Box plate{picture.CentreX() - plateWidth / 2, picture.Bottom() - kCaptionHeight + 5, plateWidth,
            kCaptionHeight};
  DrawNameplate(cr, plate, caption, probe.size);
}
