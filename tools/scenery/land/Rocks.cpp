/*
 * Paints rock with cairo: a flat-topped butte built on a random outline, and a rounded boulder.
 * PaintButte takes its outline from ShapeButte, clips to it, and paints in layers inside the clip:
 * a horizontal gradient for the lit, half-lit and shaded faces, strata lines, gullies from
 * PaintGullies and a talus wash at the foot. The cap ends and the cliff foot that ShapeButte
 * records place the gradient stops, the gullies and the talus. Both helpers draw from the same
 * Random in turn.
 */
#include "scenery/land/Rocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The butte's outline: talus slopes spreading to the base, steep cliffs and
// a flat, slightly ragged cap.
struct ButteShape {
  // Points run from the bottom-left corner up the left slope, over the cap and down to the
  // bottom-right corner; closing the path supplies the bottom edge.
  std::vector<Spot> outline;
  // capLeft and capRight are the x of the cap's ends; cliffFoot is the y where cliff gives way to
  // talus, 55% of the way down the box.
  double capLeft = 0.0;
  double capRight = 0.0;
  double cliffFoot = 0.0;
};

ButteShape ShapeButte(Box base, Random& random) {
  ButteShape shape;
  // The cap starts 20 to 26% in from the left and ends 18 to 24% in from the right; on a 100-wide
  // base it spans roughly from 20–26 to 76–82 past the left edge.
  shape.capLeft = base.left + base.width * NextBetween(random, 0.2, 0.26);
  shape.capRight = base.Right() - base.width * NextBetween(random, 0.18, 0.24);
  shape.cliffFoot = base.top + base.height * 0.55;
  std::vector<Spot>& outline = shape.outline;
  outline.push_back(Spot{base.left, base.Bottom()});
  outline.push_back(Spot{base.left + base.width * 0.1, base.Bottom() - base.height * 0.2});
  outline.push_back(Spot{shape.capLeft - base.width * 0.06, shape.cliffFoot});
  outline.push_back(Spot{shape.capLeft - base.width * 0.02, base.top + base.height * 0.3});
  outline.push_back(Spot{shape.capLeft, base.top + base.height * 0.08});
  // Six ragged cap points, at t = 0.1, 0.25, 0.4, 0.55, 0.7 and 0.85, each 0 to 5% of the height
  // below the top.
  for (double t = 0.1; t < 0.95; t += 0.15)
    outline.push_back(Spot{shape.capLeft + (shape.capRight - shape.capLeft) * t,
                           base.top + base.height * NextBetween(random, 0.0, 0.05)});
  outline.push_back(Spot{shape.capRight, base.top + base.height * 0.04});
  outline.push_back(Spot{shape.capRight + base.width * 0.02, base.top + base.height * 0.35});
  outline.push_back(Spot{shape.capRight + base.width * 0.07, shape.cliffFoot});
  outline.push_back(Spot{base.Right() - base.width * 0.08, base.Bottom() - base.height * 0.18});
  outline.push_back(Spot{base.Right(), base.Bottom()});
  return shape;
}

void PaintGullies(cairo_t* cr, Box base, const ButteShape& shape, const RockColours& colours,
                  Random& random) {
  cairo_set_line_width(cr, std::max(0.6, base.width * 0.012));
  // Gullies start 2 px inside the cap's left end and step 2.5 to 6 px at random. Each runs from
  // just below the top down 40 to 95% of the cliff height, and all go into one path stroked once
  // at 45% opacity.
  for (double x = shape.capLeft + 2; x < shape.capRight; x += NextBetween(random, 2.5, 6.0)) {
    double length = (shape.cliffFoot - base.top) * NextBetween(random, 0.4, 0.95);
    cairo_move_to(cr, x, base.top + base.height * 0.06);
    cairo_line_to(cr, x + NextBetween(random, -0.8, 0.8), base.top + base.height * 0.06 + length);
  }
  SetColour(cr, colours.strata, 0.45);
  cairo_stroke(cr);
}

}  // namespace

void PaintButte(cairo_t* cr, Box base, const RockColours& colours, Random& random) {
  ButteShape shape = ShapeButte(base, random);
  cairo_save(cr);
  cairo_move_to(cr, shape.outline[0].x, shape.outline[0].y);
  for (const Spot& point : shape.outline) cairo_line_to(cr, point.x, point.y);
  cairo_close_path(cr);
  // Clipping to the outline lets the gradient, the strata and the talus be painted as plain
  // full-width shapes; the cairo_restore at the end lifts the clip.
  cairo_clip(cr);
  // The face towards the viewer in half light, the western cliff lit, the
  // eastern one in shade.
  cairo_pattern_t* faces = cairo_pattern_create_linear(base.left, 0, base.Right(), 0);
  // Stops are fractions of the base width: lit up to just past capLeft, a 2% blend into the 0.4
  // mix of the front face, a slow change to the 0.55 mix near capRight, then shaded; with capLeft
  // 23 in on a 100-wide base, litEdge is 0.27.
  double litEdge = (shape.capLeft + base.width * 0.04 - base.left) / base.width;
  double shadeEdge = (shape.capRight - base.width * 0.02 - base.left) / base.width;
  AddColourStop(faces, 0.0, colours.lit);
  AddColourStop(faces, litEdge, colours.lit);
  AddColourStop(faces, litEdge + 0.02, MixColours(colours.lit, colours.shaded, 0.4));
  AddColourStop(faces, shadeEdge, MixColours(colours.lit, colours.shaded, 0.55));
  AddColourStop(faces, shadeEdge + 0.02, colours.shaded);
  AddColourStop(faces, 1.0, colours.shaded);
  cairo_set_source(cr, faces);
  cairo_paint(cr);
  cairo_pattern_destroy(faces);
  // Strata lines lie between 12% and 55% of the way down, with random gaps, and each slopes by up
  // to 0.6 px across the whole width.
  for (double t = 0.12; t < 0.55; t += NextBetween(random, 0.08, 0.14)) {
    double y = base.top + base.height * t;
    cairo_move_to(cr, base.left, y);
    cairo_line_to(cr, base.Right(), y + NextBetween(random, -0.6, 0.6));
    cairo_set_line_width(cr, std::max(0.5, base.height * 0.025));
    SetColour(cr, colours.strata, 0.4);
    cairo_stroke(cr);
  }
  PaintGullies(cr, base, shape, colours, random);
  // The talus below the cliffs, paler and softer.
  cairo_pattern_t* talus = cairo_pattern_create_linear(0, shape.cliffFoot, 0, base.Bottom());
  AddColourStop(talus, 0.0, colours.lit, 0.0);
  AddColourStop(talus, 0.3, MixColours(colours.lit, colours.shaded, 0.3), 0.7);
  AddColourStop(talus, 1.0, MixColours(colours.lit, colours.shaded, 0.5), 0.9);
  cairo_rectangle(cr, base.left, shape.cliffFoot, base.width, base.Bottom() - shape.cliffFoot);
  cairo_set_source(cr, talus);
  cairo_fill(cr);
  cairo_pattern_destroy(talus);
  cairo_restore(cr);
}

void PaintBoulder(cairo_t* cr, Spot root, double size, const RockColours& colours, Random& random) {
  std::vector<Spot> outline;
  // Seven corners over angles pi to 2pi, which with screen y pointing down is the upper half
  // circle, squashed to 0.8 tall, so the boulder is a dome standing on root's line.
  for (int corner = 0; corner < 7; ++corner) {
    double angle = std::numbers::pi * (1.0 + corner / 6.0);
    double reach = size * NextBetween(random, 0.8, 1.1);
    outline.push_back(
        Spot{root.x + std::cos(angle) * reach, root.y + std::sin(angle) * reach * 0.8});
  }
  // The shadow is filled before the rock so the boulder covers its left part.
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
