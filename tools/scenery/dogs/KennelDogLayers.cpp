/*
 * Composites the dog one part at a time. StampOutline paints a shape four times, one pixel left,
 * right, up and down, leaving a contour rim behind it. PaintDogPart fills a part in coat colour
 * inside a group and adds marks, sheen and an optional shadow under ATOP so nothing spills past
 * its edge. It then paints the group onto the target.
 */
#include <utility>

#include "scenery/dogs/KennelDogPainting.h"

namespace {

// Light from above: a warm sheen on the back, shadow under the belly.
void ShadeFromAbove(cairo_t* cr, double top, double bottom) {
  cairo_pattern_t* light = cairo_pattern_create_linear(0, top, 0, bottom);
  // A warm sheen at 20% alpha at the top fades out by 40% of the way down. The gradient is clear
  // until 75%, then darkens to a brown shadow at 32% alpha at the bottom.
  cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 0.96, 0.85, 0.2);
  cairo_pattern_add_color_stop_rgba(light, 0.4, 1, 0.96, 0.85, 0.0);
  cairo_pattern_add_color_stop_rgba(light, 0.75, 0.2, 0.1, 0.02, 0.12);
  cairo_pattern_add_color_stop_rgba(light, 1.0, 0.2, 0.1, 0.02, 0.32);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
}

}  // namespace

void StampOutline(cairo_t* cr, const DogShape& shape, Rgb colour, double alpha, double pixel) {
  cairo_push_group(cr);
  SetColour(cr, colour);
  shape(cr);
  cairo_pattern_t* stamp = cairo_pop_group(cr);
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    cairo_save(cr);
    cairo_translate(cr, dx * pixel, dy * pixel);
    cairo_set_source(cr, stamp);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(stamp);
}

void PaintDogPart(cairo_t* cr, const KennelDogLook& look, const DogPart& part, double top,
                  double bottom) {
  cairo_push_group(cr);
  SetColour(cr, look.coat);
  part.fill(cr);
  // With ATOP, everything painted after the fill lands only where the fill has already put paint,
  // and it keeps the part's own alpha.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  if (part.marks) part.marks(cr);
  ShadeFromAbove(cr, top, bottom);
  if (part.shadow > 0) {
    cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, part.shadow);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}
