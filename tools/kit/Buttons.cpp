/*
 * Draws a menu button in layers: a shadow, a parchment face inset by the rim width, a bevel over
 * the face, the brass rim over the face's edge, and the label. Each layer partly covers the ones
 * before it, so the order matters.
 */
#include "Buttons.h"

#include "Brass.h"
#include "Lettering.h"
#include "Panels.h"
#include "Shadow.h"

namespace {

// The face's corner radius is 8 − 4 = 4, which matches the rim's inner radius, so the face fills
// the rim's hole.
constexpr double kRimWidth = 4.0;
constexpr double kRadius = 8.0;

// A face that bulges towards the light: bright along its top and left,
// dark along its bottom and right.
void PaintFaceBevel(cairo_t* cr, Box face, double radius) {
  // The clip keeps the painted gradient inside the face. It is light at 0.35 alpha at the top,
  // fades to nothing at 45% of the height, and turns dark at the bottom. The bright stroke climbs
  // the left edge and runs along the top, and the dark stroke runs down the right edge and along
  // the bottom; each stops `radius` short of the far corners.
  cairo_save(cr);
  RoundedBoxPath(cr, face, radius);
  cairo_clip(cr);
  cairo_pattern_t* dome = cairo_pattern_create_linear(0, face.top, 0, face.Bottom());
  cairo_pattern_add_color_stop_rgba(dome, 0.0, 1, 1, 0.9, 0.35);
  cairo_pattern_add_color_stop_rgba(dome, 0.45, 1, 1, 0.9, 0.0);
  cairo_pattern_add_color_stop_rgba(dome, 1.0, 0.2, 0.1, 0.0, 0.35);
  cairo_set_source(cr, dome);
  cairo_paint(cr);
  cairo_pattern_destroy(dome);
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, face.left + 1, face.Bottom() - radius);
  cairo_line_to(cr, face.left + 1, face.top + 1);
  cairo_line_to(cr, face.Right() - radius, face.top + 1);
  cairo_set_source_rgba(cr, 1, 1, 0.92, 0.55);
  cairo_stroke(cr);
  cairo_move_to(cr, face.Right() - 1, face.top + radius);
  cairo_line_to(cr, face.Right() - 1, face.Bottom() - 1);
  cairo_line_to(cr, face.left + radius, face.Bottom() - 1);
  cairo_set_source_rgba(cr, 0.25, 0.12, 0.0, 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawPlaqueButton(cairo_t* cr, Box box, const char* label, uint32_t seed) {
  DrawBoxShadow(cr, box, kRadius, SoftShadow{2.0, 3.0, 4, 0.6});
  Box face = InsetBox(box, kRimWidth);
  PaintParchment(cr, face, kRadius - kRimWidth, seed);
  PaintFaceBevel(cr, face, kRadius - kRimWidth);
  DrawBrassRim(cr, box, kRadius, kRimWidth);
  Lettering words;
  words.bold = true;
  words.size = 17.0;
  words.colour = HexColour(0x4A2A10);
  words.shadowColour = HexColour(0xFFF6DC);
  words.shadowAlpha = 0.7;
  words.shadowOffset = 1.0;
  // The label is fitted to the face width less 8 px.
  DrawLettering(cr, face, label, FitLettering(cr, label, words, face.width - 8));
}
