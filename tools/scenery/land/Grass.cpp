#include "scenery/land/Grass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Random.h"

namespace {

struct Blade {
  Spot root;
  double height;
  double bend;
  double tone;
  bool seedHead;
};

std::vector<Blade> ScatterBlades(Box field, const GrassStyle& style) {
  Random random = MakeRandom(style.seed);
  std::vector<Blade> blades(style.bladeCount);
  for (Blade& blade : blades) {
    // More roots near the viewer, where a patch of ground shows more blades.
    double depth = std::sqrt(NextUnit(random));
    blade.root =
        Spot{field.left + NextUnit(random) * field.width, field.top + depth * field.height};
    double size = style.farHeight + (style.nearHeight - style.farHeight) * depth;
    blade.height = size * NextBetween(random, 0.55, 1.2);
    blade.bend = style.lean + NextBetween(random, -0.25, 0.25);
    // Swathes of lighter and darker grass, as wind and sun pick them out.
    double swathe = FractalNoise(blade.root.x * 0.015, blade.root.y * 0.04, style.seed, 3);
    blade.tone = std::clamp(0.35 * NextUnit(random) + 1.3 * (swathe - 0.5) + 0.45, 0.0, 1.0);
    blade.seedHead = NextUnit(random) < style.seedHeadShare;
  }
  std::sort(blades.begin(), blades.end(),
            [](const Blade& a, const Blade& b) { return a.root.y < b.root.y; });
  return blades;
}

void PaintBlade(cairo_t* cr, const Blade& blade, Box field, const GrassStyle& style) {
  double depth = (blade.root.y - field.top) / std::max(field.height, 1.0);
  double width = style.bladeWidth * (0.5 + depth);
  Spot tip{blade.root.x + blade.bend * blade.height, blade.root.y - blade.height};
  Spot middle{blade.root.x + blade.bend * blade.height * 0.3, blade.root.y - blade.height * 0.55};
  // Blades lit from the upper left: the lighter ones lean into the light.
  Rgb colour = MixColours(style.dark, style.light, blade.tone * (0.6 + 0.4 * depth));
  SetColour(cr, colour);
  FillLimb(cr, {blade.root, middle, tip}, {width, width * 0.7, 0.25});
  if (blade.seedHead) {
    SetColour(cr, MixColours(style.seedHead, colour, 0.3));
    cairo_save(cr);
    cairo_translate(cr, tip.x, tip.y + width * 1.5);
    cairo_rotate(cr, std::atan(blade.bend));
    EllipsePath(cr, 0, 0, width * 0.8, width * 2.6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// One cut stalk and its shadow, cast down to the right; larger when near.
void PaintStalk(cairo_t* cr, Spot foot, double depth, Rgb colour, Rgb shadow) {
  double height = 1.0 + 5.0 * depth;
  cairo_set_line_width(cr, 0.5 + 1.2 * depth);
  cairo_move_to(cr, foot.x + 0.8, foot.y);
  cairo_line_to(cr, foot.x + 0.8 + height * 0.6, foot.y + 0.5);
  SetColour(cr, shadow, 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, foot.x, foot.y);
  cairo_line_to(cr, foot.x - height * 0.1, foot.y - height);
  SetColour(cr, colour);
  cairo_stroke(cr);
}

}  // namespace

void PaintGrass(cairo_t* cr, Box field, const GrassStyle& style) {
  cairo_save(cr);
  for (const Blade& blade : ScatterBlades(field, style)) PaintBlade(cr, blade, field, style);
  cairo_restore(cr);
}

void PaintStubble(cairo_t* cr, Box field, double vanishX, int rows, Rgb stalk, Rgb shadow,
                  uint32_t seed) {
  Random random = MakeRandom(seed);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int row = 0; row <= rows; ++row) {
    // Rows fan out past both sides of the field so its corners are covered.
    double bottomX = field.left - field.width + row * (3.0 * field.width / rows);
    for (double t = 0.02; t < 1.0; t += NextBetween(random, 0.015, 0.025)) {
      double depth = t * t;
      Spot foot{vanishX + (bottomX - vanishX) * depth + NextBetween(random, -0.6, 0.6),
                field.top + field.height * depth};
      PaintStalk(cr, foot, depth, MixColours(stalk, shadow, NextUnit(random) * 0.3), shadow);
    }
  }
  cairo_restore(cr);
}
