/*
 * Paints gun materials into paths the caller builds: oiled walnut with figure and grain, rounded
 * or flat steel in three finishes, case colours, checkering and scroll engraving. The layered
 * fills run inside PaintInsidePath and cover whole areas with cairo_paint, relying on it to keep
 * them within the part, while FillRoundSteel fills and keeps the path instead. The random layers
 * come from a seeded Random, so a given seed repaints the same picture. OutlineGunPart then
 * strokes the path, which clears it.
 */
#include "scenery/guns/GunMaterials.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "Random.h"
#include "Shapes.h"

namespace {

constexpr Rgb kOutline = HexColour(0x120A06);

// Not clamped: a t outside 0..1 extrapolates.
double Lerp(double from, double to, double t) {
  return from + (to - from) * t;
}

void PaintWoodShade(cairo_t* cr, const GunDesign& design, double top, double bottom) {
  // A vertical gradient: 15% brighter than woodLight at `top`, woodLight at 30%, and woodDark at
  // `bottom`.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
  AddColourStop(shade, 0.0, ScaleColour(design.woodLight, 1.15));
  AddColourStop(shade, 0.3, design.woodLight);
  AddColourStop(shade, 1.0, design.woodDark);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
}

// One growth line, wandering a little as it runs along the wood.
void StrokeGrainLine(cairo_t* cr, const WoodGrain& grain, double share, Random& random) {
  // Each line makes three draws in this order; changing the order or count shifts every later line
  // and colour.
  double phase = NextBetween(random, 0, 2 * std::numbers::pi);
  double waves = NextBetween(random, 1.0, 3.0);
  double wander = NextBetween(random, 0.02, 0.07);
  std::vector<Spot> points;
  for (int step = 0; step <= 10; ++step) {
    double along = step / 10.0;
    double top = Lerp(grain.fromTop, grain.toTop, along);
    double bottom = Lerp(grain.fromBottom, grain.toBottom, along);
    // `share` places the line across the depth band, which is interpolated between the two ends at
    // each of 11 steps. With share 0.5 and wander 0.05, the line swings between 0.45 and 0.55 of
    // the way down.
    double across = share + wander * std::sin(phase + along * waves * 2 * std::numbers::pi);
    points.push_back(Spot{Lerp(grain.fromX, grain.toX, along), Lerp(top, bottom, across)});
  }
  SmoothOpenPath(cr, points);
}

void PaintGrainLines(cairo_t* cr, const WoodGrain& grain, uint32_t seed, double pixel) {
  Random random = MakeRandom(seed);
  constexpr int kLines = 24;
  for (int line = 0; line < kLines; ++line) {
    // Line k lands in the k-th of 24 stripes, at k/24 plus a random fraction of a stripe, so the
    // lines spread evenly over the depth.
    StrokeGrainLine(cr, grain, (line + NextUnit(random)) / kLines, random);
    // A line is dark when its draw falls below 0.75. Each line is stroked alone so it gets its own
    // width and colour.
    bool dark = NextUnit(random) < 0.75;
    cairo_set_line_width(cr, pixel * NextBetween(random, 0.5, 1.3));
    if (dark)
      cairo_set_source_rgba(cr, 0.12, 0.05, 0.0, NextBetween(random, 0.12, 0.32));
    else
      cairo_set_source_rgba(cr, 1.0, 0.8, 0.55, NextBetween(random, 0.08, 0.18));
    cairo_stroke(cr);
  }
}

// The dark swirls of figured walnut, strongest low in the butt.
void PaintFigure(cairo_t* cr, const WoodGrain& grain, uint32_t seed) {
  // Seed + 7 gives the figure a different sequence from the grain, which uses the seed itself.
  Random random = MakeRandom(seed + 7);
  for (int blob = 0; blob < 4; ++blob) {
    // The swirls fall 5-70% along and 30-90% down the depth at the `from` end. Each has a radius
    // of 15-30% of that depth and fades from alpha 0.25 to clear.
    double x = Lerp(grain.fromX, grain.toX, NextBetween(random, 0.05, 0.7));
    double y = Lerp(grain.fromTop, grain.fromBottom, NextBetween(random, 0.3, 0.9));
    double radius = (grain.fromBottom - grain.fromTop) * NextBetween(random, 0.15, 0.3);
    cairo_pattern_t* swirl = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(swirl, 0.0, 0.15, 0.05, 0.0, 0.25);
    cairo_pattern_add_color_stop_rgba(swirl, 1.0, 0.15, 0.05, 0.0, 0.0);
    cairo_set_source(cr, swirl);
    cairo_paint(cr);
    cairo_pattern_destroy(swirl);
  }
}

// The oil finish shines in a soft band along the top.
void PaintOilSheen(cairo_t* cr, double top, double bottom) {
  // Clear at `top`, alpha 0.28 at 12% down, and clear again by 30%.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(sheen, 0.0, 1, 0.9, 0.7, 0.0);
  cairo_pattern_add_color_stop_rgba(sheen, 0.12, 1, 0.9, 0.7, 0.28);
  cairo_pattern_add_color_stop_rgba(sheen, 0.3, 1, 0.9, 0.7, 0.0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
}

void AddStops(cairo_pattern_t* pattern, std::initializer_list<std::pair<double, Rgb>> stops) {
  for (auto [offset, colour] : stops) AddColourStop(pattern, offset, colour);
}

void FlatSteelStops(cairo_pattern_t* pattern, MetalFinish finish) {
  switch (finish) {
    case MetalFinish::Blued:
      AddStops(pattern, {{0.0, HexColour(0x76809A)},
                         {0.25, HexColour(0x3E4658)},
                         {0.6, HexColour(0x222836)},
                         {1.0, HexColour(0x10131A)}});
      break;
    case MetalFinish::EngravedSilver:
      AddStops(pattern, {{0.0, HexColour(0xF4F2EA)},
                         {0.3, HexColour(0xC8C6BC)},
                         {0.7, HexColour(0x8E8C84)},
                         {1.0, HexColour(0x5C5A54)}});
      break;
    case MetalFinish::CaseColoured:
      AddStops(
          pattern,
          {{0.0, HexColour(0xDCD4C4)}, {0.4, HexColour(0xA09A8C)}, {1.0, HexColour(0x5E5A52)}});
      break;
  }
}

// The blues, purples and straw browns of bone-charcoal case hardening.
void PaintCaseColours(cairo_t* cr, double left, double top, double right, double bottom,
                      uint32_t seed) {
  // Paints 36 soft stains in these colours, each with a radius of 15-45% of the area's smaller
  // side, fading from alpha 0.55.
  constexpr Rgb kColours[] = {HexColour(0x2A3C86), HexColour(0x6A3C78), HexColour(0xC8A04A),
                              HexColour(0x7A5030), HexColour(0x5A7AA8), HexColour(0x3A2A4A)};
  Random random = MakeRandom(seed);
  double size = std::min(right - left, bottom - top);
  for (int blob = 0; blob < 36; ++blob) {
    double x = NextBetween(random, left, right);
    double y = NextBetween(random, top, bottom);
    double radius = size * NextBetween(random, 0.15, 0.45);
    Rgb colour = kColours[NextInt(random, 0, 5)];
    cairo_pattern_t* stain = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    AddColourStop(stain, 0.0, colour, 0.55);
    AddColourStop(stain, 1.0, colour, 0.0);
    cairo_set_source(cr, stain);
    cairo_paint(cr);
    cairo_pattern_destroy(stain);
  }
}

Rgb EngravingColour(MetalFinish finish) {
  // Dark cuts on silver, and light cuts on the darker finishes.
  return finish == MetalFinish::EngravedSilver ? HexColour(0x2E2C28) : HexColour(0xD8DCE4);
}

// Builds, without stroking, a 25-point spiral of 1.3 turns starting at angle `turn` and shrinking
// to a fifth of `radius`; a radius of 1 ends at 0.2.
void StrokeCurl(cairo_t* cr, Spot centre, double radius, double turn) {
  constexpr int kSteps = 24;
  for (int step = 0; step <= kSteps; ++step) {
    double t = double(step) / kSteps;
    double angle = turn + t * 2.6 * std::numbers::pi;
    double r = radius * (1.0 - 0.8 * t);
    double x = centre.x + r * std::cos(angle);
    double y = centre.y + r * std::sin(angle);
    if (step == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
}

}  // namespace

void FillWalnut(cairo_t* cr, const GunDesign& design, const WoodGrain& grain, uint32_t seed,
                double pixel) {
  // The band spans both ends so the gradients cover a tapering piece. The layers go shade, figure,
  // grain, then sheen, each over the last.
  double top = std::min(grain.fromTop, grain.toTop);
  double bottom = std::max(grain.fromBottom, grain.toBottom);
  PaintInsidePath(cr, [&] {
    PaintWoodShade(cr, design, top, bottom);
    PaintFigure(cr, grain, seed);
    PaintGrainLines(cr, grain, seed, pixel);
    PaintOilSheen(cr, top, bottom);
  });
}

void FillRoundSteel(cairo_t* cr, double top, double bottom, MetalFinish finish) {
  // A vertical gradient with its highlight 20% down. Any finish but EngravedSilver gets the blued
  // stops, CaseColoured included, and fill_preserve keeps the path for the outline.
  cairo_pattern_t* round = cairo_pattern_create_linear(0, top, 0, bottom);
  if (finish == MetalFinish::EngravedSilver) {
    AddStops(round, {{0.0, HexColour(0x9A9890)},
                     {0.2, HexColour(0xF8F6F0)},
                     {0.45, HexColour(0xA8A69E)},
                     {1.0, HexColour(0x4A4844)}});
  } else {
    AddStops(round, {{0.0, HexColour(0x2C3342)},
                     {0.2, HexColour(0x97A2B8)},
                     {0.36, HexColour(0x4A5468)},
                     {0.75, HexColour(0x1A1E28)},
                     {1.0, HexColour(0x0C0E12)}});
  }
  cairo_set_source(cr, round);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(round);
}

void FillFlatSteel(cairo_t* cr, double left, double top, double right, double bottom,
                   MetalFinish finish, uint32_t seed) {
  PaintInsidePath(cr, [&] {
    // A diagonal gradient from top-left to bottom-right. Case colours go over it, and the sky
    // sheen goes last over both.
    cairo_pattern_t* side = cairo_pattern_create_linear(left, top, right, bottom);
    FlatSteelStops(side, finish);
    cairo_set_source(cr, side);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    if (finish == MetalFinish::CaseColoured) PaintCaseColours(cr, left, top, right, bottom, seed);
    // A soft reflection of the sky across the upper half.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(sheen, 0.0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(sheen, 0.2, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(sheen, 0.45, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
  });
}

void OutlineGunPart(cairo_t* cr, double pixel) {
  // Stroking clears the path, so this call ends a part.
  cairo_set_line_width(cr, pixel * 0.9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kOutline, 0.9);
  cairo_stroke(cr);
}

void CutCheckering(cairo_t* cr, double spacing, double pixel) {
  double left = 0, top = 0, right = 0, bottom = 0;
  // The extents are read before PaintInsidePath, from the path as the caller built it.
  cairo_fill_extents(cr, &left, &top, &right, &bottom);
  PaintInsidePath(cr, [&] {
    double slope = 0.55;
    // Each line leans 0.55 across per unit down, so a panel 1 deep gets a span of 0.55. Starting a
    // span before `left` lets the diagonals reach the corners. `spacing` must be positive or the
    // loop never ends.
    double span = (bottom - top) * slope;
    for (double x = left - span; x < right + span; x += spacing) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + span, bottom);
      cairo_move_to(cr, x + span, top);
      cairo_line_to(cr, x, bottom);
    }
    cairo_set_line_width(cr, std::max(pixel * 0.6, spacing * 0.3));
    cairo_set_source_rgba(cr, 0.1, 0.04, 0.0, 0.4);
    cairo_stroke(cr);
  });
  // The border is stroked with preserve, which leaves the panel path for the caller.
  cairo_set_line_width(cr, pixel * 0.8);
  cairo_set_source_rgba(cr, 0.1, 0.04, 0.0, 0.5);
  cairo_stroke_preserve(cr);
}

void EngraveScrolls(cairo_t* cr, double left, double top, double right, double bottom,
                    MetalFinish finish, uint32_t seed, double pixel) {
  PaintInsidePath(cr, [&] {
    Random random = MakeRandom(seed);
    // The curl size is 0.24 of the height, set on a grid 1.6 sizes across and 1.9 down. A height
    // of 2 gives size 0.48, columns every 0.768 and rows every 0.912.
    double size = (bottom - top) * 0.24;
    for (double x = left + size; x < right - size * 0.5; x += size * 1.6) {
      for (double y = top + size; y < bottom - size * 0.5; y += size * 1.9) {
        // Each curl makes four draws: two jitters of up to 0.3 size, a radius of 0.7-1.0 size, and
        // a start angle.
        Spot centre{x + NextBetween(random, -0.3, 0.3) * size,
                    y + NextBetween(random, -0.3, 0.3) * size};
        StrokeCurl(cr, centre, size * NextBetween(random, 0.7, 1.0),
                   NextBetween(random, 0, 2 * std::numbers::pi));
      }
    }
    cairo_set_line_width(cr, pixel * 0.7);
    SetColour(cr, EngravingColour(finish), 0.5);
    cairo_stroke(cr);
  });
}
