/*
 * Builds the inlay bird as a path around the origin, and fills a path with a two-stop gold
 * gradient that keeps the path for the outline.
 */
#include "scenery/guns/GoldBirdInlay.h"

#include "Rgb.h"

void GoldBirdPath(cairo_t* cr) {
  EllipsePath(cr, 0, 0, 0.5, 0.16);
  cairo_move_to(cr, -0.1, -0.05);
  cairo_curve_to(cr, -0.2, -0.5, -0.5, -0.6, -0.7, -0.55);
  cairo_curve_to(cr, -0.4, -0.3, -0.3, -0.1, 0.15, 0.0);
  cairo_close_path(cr);
  // A third closed subpath: a small triangle overlapping the ellipse's positive-x end.
  cairo_move_to(cr, 0.45, -0.05);
  cairo_line_to(cr, 0.7, -0.12);
  cairo_line_to(cr, 0.5, 0.08);
  cairo_close_path(cr);
}

void FillWithGold(cairo_t* cr, Spot top, Spot bottom) {
  cairo_pattern_t* gold = cairo_pattern_create_linear(top.x, top.y, bottom.x, bottom.y);
  AddColourStop(gold, 0.0, HexColour(0xFFF0A0));
  AddColourStop(gold, 1.0, HexColour(0xB07A20));
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
}
