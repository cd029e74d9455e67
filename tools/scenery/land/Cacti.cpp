/*
 * Paints two desert cacti with cairo. PaintPricklyPear lays a soft ground shadow and then stacks
 * four pads with PaintPad, lowest first, so the upper pads overlap the ones below. PaintCholla
 * fills a trunk and three jointed branches with one shared left-to-right gradient.
 */
#include "scenery/land/Cacti.h"

#include <algorithm>
#include <cmath>

#include "Rgb.h"

namespace {

constexpr Rgb kPadLit = HexColour(0x8FA862);
constexpr Rgb kPadShaded = HexColour(0x4E6536);
constexpr Rgb kChollaLit = HexColour(0xC9C48A);
constexpr Rgb kChollaShaded = HexColour(0x6F7448);

// One pad is an ellipse 0.62 as wide as it is tall, turned by tilt, and its gradient runs from lit
// upper left to shaded lower right in the pad's own turned frame. cairo_fill_preserve keeps the
// path for the outline stroke, which is never thinner than 0.5 so small pads still get an edge.
void PaintPad(cairo_t* cr, Spot centre, double size, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, tilt);
  cairo_pattern_t* shade = cairo_pattern_create_linear(-size, -size, size * 0.6, size);
  AddColourStop(shade, 0.0, kPadLit);
  AddColourStop(shade, 1.0, kPadShaded);
  EllipsePath(cr, 0, 0, size * 0.62, size);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_line_width(cr, std::max(0.5, size * 0.06));
  cairo_set_source_rgba(cr, 0.15, 0.2, 0.08, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintPricklyPear(cairo_t* cr, Spot root, double height, Random& random) {
  double pad = height * 0.32;
  // The shadow is flattened to 0.3 pad high and shifted 0.6 pad right of the root.
  EllipsePath(cr, root.x + pad * 0.6, root.y, pad * 1.6, pad * 0.3);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.3);
  cairo_fill(cr);
  // Only the lowest pad gets a random tilt; the three above it have fixed positions and turns.
  PaintPad(cr, Spot{root.x, root.y - pad * 0.9}, pad, NextBetween(random, -0.2, 0.2));
  PaintPad(cr, Spot{root.x - pad * 0.7, root.y - pad * 1.9}, pad * 0.85, -0.5);
  PaintPad(cr, Spot{root.x + pad * 0.75, root.y - pad * 2.0}, pad * 0.8, 0.45);
  PaintPad(cr, Spot{root.x + pad * 0.1, root.y - pad * 2.6}, pad * 0.7, 0.1);
}

void PaintCholla(cairo_t* cr, Spot root, double height, Random& random) {
  double width = std::max(1.2, height * 0.12);
  Spot fork{root.x, root.y - height * 0.45};
  // The gradient spans 0.4 height each side of the root and is set once before any limb, so the
  // trunk and all branches share one band of light.
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(root.x - height * 0.4, 0, root.x + height * 0.4, 0);
  AddColourStop(shade, 0.0, kChollaLit);
  AddColourStop(shade, 1.0, kChollaShaded);
  cairo_set_source(cr, shade);
  FillLimb(cr, {root, fork}, {width, width});
  // The branches lean left, straight and right; with height 100 the left elbow sits 21 left of and
  // 15 above the fork, and its tip a further 7 left and 20 to 35 up.
  for (double lean : {-0.35, 0.0, 0.3}) {
    Spot elbow{fork.x + lean * height * 0.6, fork.y - height * 0.15};
    Spot tip{elbow.x + lean * height * 0.2, elbow.y - height * NextBetween(random, 0.2, 0.35)};
    FillLimb(cr, {fork, elbow, tip}, {width * 0.9, width * 0.85, width * 0.8});
  }
  cairo_pattern_destroy(shade);
}
