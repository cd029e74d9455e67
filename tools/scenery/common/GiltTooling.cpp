/*
 * Paints gilt pieces for the leather panels. Each piece is painted twice, first as a dark
 * impression shifted down and right at partial opacity, then in gold over it.
 */
#include "scenery/common/GiltTooling.h"

#include <tuple>

#include "scenery/land/Thistle.h"

void PaintGiltRule(cairo_t* cr, Spot centre, double halfWidth) {
  for (auto [offset, colour, alpha] :
       {std::tuple{1.0, kGiltImpression, 0.6}, std::tuple{0.0, kGiltDark, 1.0}}) {
    cairo_save(cr);
    cairo_translate(cr, offset, offset);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, centre.x + side * halfWidth, centre.y);
      cairo_curve_to(cr, centre.x + side * halfWidth * 0.5, centre.y - 3, centre.x + side * 20,
                     centre.y + 3, centre.x + side * 8, centre.y);
    }
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, colour, alpha);
    cairo_stroke(cr);
    // A diamond with a half-diagonal of 5 sits at the centre, between the two curled rule ends.
    cairo_move_to(cr, centre.x, centre.y - 5);
    cairo_line_to(cr, centre.x + 5, centre.y);
    cairo_line_to(cr, centre.x, centre.y + 5);
    cairo_line_to(cr, centre.x - 5, centre.y);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void PaintGiltThistle(cairo_t* cr, Spot root, double height, uint32_t seed) {
  const ThistleColours impression{kGiltImpression, kGiltImpression, kGiltImpression,
                                  kGiltImpression, kGiltImpression};
  // Drawn into a group and then painted at 0.6 as a whole, so the impression's overlapping leaves
  // don't darken each other. The same seed keeps both thistles the same shape.
  cairo_push_group(cr);
  PaintThistle(cr, Spot{root.x + 1.5, root.y + 2}, height, 0.02, impression, seed);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.6);
  const ThistleColours gilt{kGiltDark, HexColour(0xC89A44), HexColour(0xD8B060), kGiltLight,
                            HexColour(0xFFF4C8)};
  PaintThistle(cr, root, height, 0.02, gilt, seed);
}

Lettering GiltLettering(double size) {
  Lettering gilt;
  gilt.bold = true;
  gilt.size = size;
  gilt.graded = true;
  gilt.colour = kGiltLight;
  gilt.lowerColour = kGiltDark;
  // Above size 24 the lettering gains an outline and a deeper shadow.
  gilt.outlineWidth = size > 24 ? 1.2 : 0.0;
  gilt.outlineColour = HexColour(0x2A0F06);
  gilt.shadowOffset = size > 24 ? 2.5 : 1.5;
  gilt.shadowBlur = 2;
  gilt.shadowAlpha = 0.8;
  return gilt;
}
