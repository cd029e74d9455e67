/*
 * Paints one large boulder in layers. First a soft shadow is drawn outside any clip. Then the
 * boulder's jittered outline becomes both the clip and the fill path for a radial gradient lit
 * from the upper left. Grain, cracks and lichen are painted next, all held inside that clip until
 * cairo_restore. The Random is drawn from in this fixed order, and the grain gets its own seed
 * from it, so one seed reproduces the same boulder.
 */
#include "scenery/panoramas/PanoramaBoulders.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Noise.h"
#include "Pixels.h"

namespace {

// A block resting on a flat underside, wider than tall.
std::vector<Spot> BoulderOutline(Spot root, double size, Random& random) {
  std::vector<Spot> outline;
  // Ten points sweep angles from π to 2π. With y pointing down, this is the upper half of an
  // ellipse from left to right. The two base points then close it along a flat bottom just below
  // the root.
  constexpr int kCorners = 9;
  for (int corner = 0; corner <= kCorners; ++corner) {
    double angle = std::numbers::pi * (1.0 + static_cast<double>(corner) / kCorners);
    double reach = size * NextBetween(random, 0.8, 1.08);
    outline.push_back(
        Spot{root.x + std::cos(angle) * reach * 1.2, root.y + std::sin(angle) * reach * 0.85});
  }
  outline.push_back(Spot{root.x + size * 0.9, root.y + size * 0.06});
  outline.push_back(Spot{root.x - size * 0.9, root.y + size * 0.06});
  return outline;
}

// Speckled grain, as granite has, over the boulder's box.
void PaintGrain(cairo_t* cr, Spot root, double size, uint32_t seed) {
  // The image spans 2.6 × size by 1.1 × size, plus 2 pixels. It is placed from 1.3 × size left of
  // the root and 1.0 × size above it to cover the outline's box; the clip trims the corners.
  int width = static_cast<int>(size * 2.6) + 2;
  int height = static_cast<int>(size * 1.1) + 2;
  Image grain = MakeTranslucentImage(width, height, [&](int x, int y) {
    double fine = ValueNoise(x * 0.45, y * 0.45, seed);
    double broad = FractalNoise(x * 0.05, y * 0.08, seed + 1, 3);
    // A positive value gives a dark speck with that alpha, and a negative one gives a pale fleck
    // at 0.8 of its magnitude. For example, fine 0.5 and broad 0.5 give 0.09 dark; fine 0.9 and
    // broad 0.7 give -0.06, a pale fleck at alpha 0.048.
    double dark = std::clamp((0.62 - fine) * 3.0, 0.0, 1.0) * 0.25 + (0.5 - broad) * 0.3;
    return dark > 0 ? PixelPaint{Rgb{0.1, 0.09, 0.08}, dark}
                    : PixelPaint{Rgb{1.0, 0.97, 0.9}, -dark * 0.8};
  });
  cairo_set_source_surface(cr, grain.get(), root.x - size * 1.3, root.y - size * 1.0);
  cairo_paint(cr);
}

void PaintCracks(cairo_t* cr, Spot root, double size, Random& random) {
  cairo_set_line_width(cr, std::max(0.7, size * 0.025));
  // Each crack runs from near the top (0.9 × size up) to the base through a jittered middle point.
  // All cracks join one path and are stroked together at the end.
  for (int crack = NextInt(random, 1, 3); crack > 0; --crack) {
    Spot from{root.x + NextBetween(random, -0.7, 0.5) * size, root.y - size * 0.9};
    Spot middle{from.x + NextBetween(random, -0.2, 0.2) * size,
                from.y + size * NextBetween(random, 0.3, 0.5)};
    Spot to{middle.x + NextBetween(random, -0.25, 0.25) * size, root.y};
    SmoothOpenPath(cr, {from, middle, to});
  }
  cairo_set_source_rgba(cr, 0.08, 0.07, 0.06, 0.45);
  cairo_stroke(cr);
}

void PaintLichen(cairo_t* cr, Spot root, double size, Random& random) {
  for (int spot = NextInt(random, 2, 5); spot > 0; --spot) {
    EllipsePath(cr, root.x + NextBetween(random, -0.8, 0.6) * size,
                root.y - NextBetween(random, 0.3, 0.8) * size,
                size * NextBetween(random, 0.05, 0.12), size * NextBetween(random, 0.03, 0.07));
    cairo_set_source_rgba(cr, 0.78, 0.74, 0.42, 0.55);
    cairo_fill(cr);
  }
}

}  // namespace

void PaintNearBoulder(cairo_t* cr, Spot root, double size, const RockColours& colours,
                      Random& random) {
  // The shadow is drawn before the save and the clip so that it can spread outside the outline.
  EllipsePath(cr, root.x + size * 0.35, root.y + size * 0.04, size * 1.45, size * 0.2);
  cairo_set_source_rgba(cr, 0.04, 0.03, 0.02, 0.35);
  cairo_fill(cr);
  cairo_save(cr);
  SmoothClosedPath(cr, BoulderOutline(root, size, random));
  // Preserving the path lets it serve as both the clip and the gradient fill. The clip then keeps
  // the grain, cracks and lichen on the rock.
  cairo_clip_preserve(cr);
  // The gradient runs from a small circle at the upper left to a wide circle centred above the
  // root, so the light falls off towards the lower right.
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(root.x - size * 0.5, root.y - size * 0.75, size * 0.1, root.x,
                                  root.y - size * 0.3, size * 1.5);
  AddColourStop(shade, 0.0, colours.lit);
  AddColourStop(shade, 0.55, MixColours(colours.lit, colours.shaded, 0.55));
  AddColourStop(shade, 1.0, colours.shaded);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  PaintGrain(cr, root, size, NextBits(random));
  PaintCracks(cr, root, size, random);
  PaintLichen(cr, root, size, random);
  cairo_restore(cr);
}
