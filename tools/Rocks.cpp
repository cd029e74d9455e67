/*
 * Paints rocks on a Cairo context: a flat-topped butte with a sunlit face, a shaded face and
 * bedding lines, and a rounded boulder with a ground shadow. Both shapes are varied by values
 * drawn from the caller's Random, so the number and order of calls decide which values each rock
 * gets.
 */
#include "Rocks.h"

#include <cmath>
#include <numbers>
#include <vector>

// The cap is inset 12–20% from the left and 12–22% from the right, and `split` sits 35% of the way
// across it. For a box at left 0, width 100, with draws 0.15 and 0.2: capLeft is 15, capRight is
// 80 and split is 37.75.
void PaintButte(cairo_t* cr, Box base, const RockColours& colours, Random& random) {
  double capLeft = base.left + base.width * NextBetween(random, 0.12, 0.2);
  double capRight = base.Right() - base.width * NextBetween(random, 0.12, 0.22);
  double split = capLeft + (capRight - capLeft) * 0.35;
  std::vector<Spot> outline = {
      {base.left, base.Bottom()},
      {capLeft - base.width * 0.04, base.top + base.height * 0.35},
      {capLeft, base.top + base.height * 0.05},
      {capRight, base.top},
      {capRight + base.width * 0.03, base.top + base.height * 0.3},
      {base.Right(), base.Bottom()},
  };
  cairo_save(cr);
  cairo_move_to(cr, outline[0].x, outline[0].y);
  for (const Spot& point : outline) cairo_line_to(cr, point.x, point.y);
  cairo_close_path(cr);
  // Keeps the outline as the current path for the shaded fill, and clips everything after it to
  // the silhouette until the restore.
  cairo_clip_preserve(cr);
  SetColour(cr, colours.shaded);
  cairo_fill(cr);
  // The sunlit western face.
  cairo_move_to(cr, base.left, base.Bottom());
  cairo_line_to(cr, capLeft - base.width * 0.04, base.top + base.height * 0.35);
  // The lit face runs up to base.top, while the outline's cap corner is at 5% down. The clip trims
  // that overshoot.
  cairo_line_to(cr, capLeft, base.top);
  cairo_line_to(cr, split, base.top);
  cairo_line_to(cr, split + base.width * 0.06, base.Bottom());
  cairo_close_path(cr);
  SetColour(cr, colours.lit);
  cairo_fill(cr);
  // Bedding layers across both faces.
  for (double t = 0.2; t < 1.0; t += NextBetween(random, 0.12, 0.2)) {
    double y = base.top + base.height * t;
    cairo_move_to(cr, base.left, y);
    cairo_line_to(cr, base.Right(), y + NextBetween(random, -1.0, 1.0));
    cairo_set_line_width(cr, std::max(0.6, base.height * 0.03));
    SetColour(cr, colours.strata, 0.55);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The seven corners run from angle π to 2π. With Cairo's downward y, this traces an arch above
// `root`, from its left through its top to its right, and the arch is flattened to 0.8 of its
// height. The shadow ellipse is offset right by 0.3 × size and filled first, so the boulder covers
// most of it. The gradient runs from lit at the upper left to shaded at the right at root level.
void PaintBoulder(cairo_t* cr, Spot root, double size, const RockColours& colours,
                  Random& random) {
  std::vector<Spot> outline;
  for (int corner = 0; corner < 7; ++corner) {
    double angle = std::numbers::pi * (1.0 + corner / 6.0);
    double reach = size * NextBetween(random, 0.8, 1.1);
    outline.push_back(Spot{root.x + std::cos(angle) * reach, root.y + std::sin(angle) * reach * 0.8});
  }
  EllipsePath(cr, root.x + size * 0.3, root.y, size * 1.2, size * 0.25);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.35);
  cairo_fill(cr);
  SmoothClosedPath(cr, outline);
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(root.x - size, root.y - size, root.x + size * 0.7, root.y);
  AddColourStop(shade, 0.0, colours.lit);
  AddColourStop(shade, 1.0, colours.shaded);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}
