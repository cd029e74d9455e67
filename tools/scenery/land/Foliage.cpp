/*
 * Paints leafy masses as many small filled ellipses. PaintFoliageClump scatters dabs over an
 * ellipse, gives each a lightness from its side of the clump plus jitter, and paints them darkest
 * first so the lit dabs lie on top. PaintScatteredBrush picks roots in a strip, keeps those that
 * pass onGround, and paints a shadow and a clump at each, far to near.
 */
#include "scenery/land/Foliage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Dab {
  Spot at;
  double radius;
  double light;
};

}  // namespace

void PaintFoliageClump(cairo_t* cr, Spot centre, double radiusX, double radiusY, double dabSize,
                       const FoliageColours& colours, Random& random) {
  // About six dabs per dabSize square of radiusX times radiusY, held between 4 and 600; radii 20
  // by 10 with dabSize 4 give 75.
  int count = std::clamp(static_cast<int>(6.0 * radiusX * radiusY / (dabSize * dabSize)), 4, 600);
  std::vector<Dab> dabs(count);
  for (Dab& dab : dabs) {
    double angle = NextUnit(random) * 2 * std::numbers::pi;
    // Taking the square root of a uniform reach spreads the dabs evenly over the area instead of
    // bunching them at the centre.
    double reach = std::sqrt(NextUnit(random));
    double dx = std::cos(angle) * reach;
    double dy = std::sin(angle) * reach;
    dab.at = Spot{centre.x + dx * radiusX, centre.y + dy * radiusY};
    dab.radius = dabSize * NextBetween(random, 0.35, 0.6);
    // Leaves facing the upper left catch the light; the rest are in shade.
    dab.light = std::clamp(0.5 - 0.45 * (dx + dy) + NextBetween(random, -0.25, 0.25), 0.0, 1.0);
  }
  std::sort(dabs.begin(), dabs.end(), [](const Dab& a, const Dab& b) { return a.light < b.light; });
  for (const Dab& dab : dabs) {
    EllipsePath(cr, dab.at.x, dab.at.y, dab.radius, dab.radius * 0.8);
    SetColour(cr, MixColours(colours.shaded, colours.lit, dab.light));
    cairo_fill(cr);
  }
}

void PaintScatteredBrush(cairo_t* cr, Box strip, int count, double nearSize,
                         const FoliageColours& colours, uint32_t seed, const GroundTest& onGround) {
  Random random = MakeRandom(seed);
  std::vector<Spot> roots;
  for (int i = 0; i < count; ++i) {
    Spot root{strip.left + NextUnit(random) * strip.width,
              strip.top + NextUnit(random) * strip.height};
    if (onGround(root)) roots.push_back(root);
  }
  // Sorting by y paints the farther, higher roots first so nearer bushes overlap them; the size
  // draws that follow happen in this sorted order.
  std::sort(roots.begin(), roots.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
  for (const Spot& root : roots) {
    // depth is 0 at the strip's top and 1 at its bottom, so a root at the top gets 0.35 of
    // nearSize before the 0.6 to 1.3 jitter; the max with 1 keeps a zero-height strip from
    // dividing by zero.
    double depth = (root.y - strip.top) / std::max(strip.height, 1.0);
    double size = nearSize * (0.35 + 0.65 * depth) * NextBetween(random, 0.6, 1.3);
    EllipsePath(cr, root.x + size * 0.4, root.y, size * 1.1, size * 0.3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    PaintFoliageClump(cr, Spot{root.x, root.y - size * 0.45}, size, size * 0.6,
                      std::max(1.2, size * 0.5), colours, random);
  }
}
