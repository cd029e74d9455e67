/*
 * Builds square ground tiles and scatters small marks over them. PaintTiled runs one paint
 * callback nine times, shifted by a whole tile in each direction, so a mark that crosses an edge
 * comes back in at the opposite edge. PaintTiledMarks reseeds the random source for each of those
 * runs so all nine copies match, while MakeMarks paints a single unshifted pass. LayImage blends
 * one finished image over another pixel by pixel, with an opacity weight, using ReadPixel for
 * unpremultiplied colour. The mark painters each take a Box and a count and draw from the shared
 * Random in a fixed order; most of them fill a dark shadow offset down-right before the mark
 * itself.
 */
#include "scenery/topdown/TopDownGround.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TopDownLight.h"

namespace {

// Draws x before y, so a given seed always puts marks in the same places. Example: left 10, width
// 20 and a unit draw of 0.5 give x = 20.
Spot RandomSpot(Box area, Random& random) {
  return Spot{area.left + NextUnit(random) * area.width, area.top + NextUnit(random) * area.height};
}

// Scales one unit draw to a full turn in radians.
double RandomAngle(Random& random) {
  return NextUnit(random) * 2 * std::numbers::pi;
}

}  // namespace

Image MakeTileImage(int size) {
  return Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
}

void PaintTiled(cairo_surface_t* image, const std::function<void(cairo_t*)>& paint) {
  int width = cairo_image_surface_get_width(image);
  int height = cairo_image_surface_get_height(image);
  cairo_t* cr = cairo_create(image);
  // Offsets run over −1, 0 and 1 on both axes. Example: on a 64 px tile, a mark at x = 62 with
  // radius 3 lands at x = −2 in the dx = −1 copy, and its right side shows at x = 0..1.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // Save and restore keep each translation from adding onto the previous one.
      cairo_save(cr);
      cairo_translate(cr, dx * width, dy * height);
      paint(cr);
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
}

void PaintOnce(cairo_surface_t* image, const std::function<void(cairo_t*)>& paint) {
  // Single pass with no shifted copies, so whatever crosses an edge is lost rather than wrapped.
  cairo_t* cr = cairo_create(image);
  paint(cr);
  cairo_destroy(cr);
}

void PaintTiledMarks(cairo_surface_t* image, uint32_t seed,
                     const std::function<void(cairo_t*, Random&)>& paint) {
  PaintTiled(image, [&](cairo_t* cr) {
    // Seeding inside the callback restarts the sequence for every shifted copy. A generator made
    // outside would give each copy different marks, and the tile edges would not meet.
    Random random = MakeRandom(seed);
    paint(cr, random);
  });
}

Image MakeMarks(int size, uint32_t seed, const std::function<void(cairo_t*, Random&)>& paint) {
  Image image = MakeTileImage(size);
  PaintOnce(image.get(), [&](cairo_t* cr) {
    // Seeded once, because PaintOnce calls this only once.
    Random random = MakeRandom(seed);
    paint(cr, random);
  });
  return image;
}

PixelPaint ReadPixel(cairo_surface_t* image, int x, int y) {
  uint32_t pixel = PixelRow(image, y)[x];
  // In ARGB32 the top byte is alpha. For example, a byte of 128 gives about 0.502.
  double alpha = ((pixel >> 24u) & 0xFFu) / 255.0;
  // A fully transparent pixel returns black at zero opacity, which also avoids dividing by zero
  // below.
  if (alpha <= 0.0) return PixelPaint{Rgb{}, 0.0};
  Rgb premultiplied = UnpackPixel(pixel);
  // UnpackPixel's colour is treated as premultiplied, so dividing by alpha recovers the plain
  // colour.
  return PixelPaint{ScaleColour(premultiplied, 1.0 / alpha), alpha};
}

void LayImage(cairo_surface_t* under, cairo_surface_t* over,
              const std::function<double(int, int)>& weight) {
  // Flushing before touching pixel memory directly, and mark_dirty at the end, keep cairo's view
  // of both surfaces in step. Width and height come from `under` alone, so `over` must be at least
  // as large.
  cairo_surface_flush(under);
  cairo_surface_flush(over);
  int width = cairo_image_surface_get_width(under);
  int height = cairo_image_surface_get_height(under);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      PixelPaint top = ReadPixel(over, x, y);
      double alpha = top.alpha * weight(x, y);
      // A zero weight skips the pixel entirely and never reads `under`. A positive alpha also
      // keeps outAlpha above zero for the division below.
      if (alpha <= 0.0) continue;
      PixelPaint bottom = ReadPixel(under, x, y);
      // This is source-over compositing. Example: top alpha 0.5 (weight 1) over an opaque bottom
      // gives outAlpha 1 and a half-and-half colour.
      double outAlpha = alpha + bottom.alpha * (1.0 - alpha);
      // The colour sums are premultiplied, so dividing by outAlpha returns a plain colour to
      // PackPixel.
      Rgb mixed = ScaleColour(
          Rgb{top.colour.red * alpha + bottom.colour.red * bottom.alpha * (1.0 - alpha),
              top.colour.green * alpha + bottom.colour.green * bottom.alpha * (1.0 - alpha),
              top.colour.blue * alpha + bottom.colour.blue * bottom.alpha * (1.0 - alpha)},
          1.0 / outAlpha);
      PixelRow(under, y)[x] = PackPixel(mixed, outAlpha);
    }
  }
  cairo_surface_mark_dirty(under);
}

// For each pebble, the random draws come in order: spot, size, stretch, tone. The shadow copy sits
// 0.45·size down-right, and the body gets a radial gradient whose bright focus is up-left.
void PaintPebbles(cairo_t* cr, Box area, int count, const PebbleStyle& style, Random& random) {
  for (int i = 0; i < count; ++i) {
    Spot at = RandomSpot(area, random);
    double size = NextBetween(random, style.minSize, style.maxSize);
    double stretch = NextBetween(random, 0.7, 1.0);
    double tone = NextBetween(random, 0.0, 1.0);
    EllipsePath(cr, at.x + size * 0.45, at.y + size * 0.45, size, size * stretch);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, style.shadow);
    cairo_fill(cr);
    EllipsePath(cr, at.x, at.y, size, size * stretch);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(at.x - size * 0.4, at.y - size * 0.4, 0, at.x, at.y, size);
    // The centre stop leans up to 40% toward shaded, and the rim stop up to 30% toward lit, both
    // by tone.
    AddColourStop(shade, 0.0, MixColours(style.lit, style.shaded, tone * 0.4));
    AddColourStop(shade, 1.0, MixColours(style.shaded, style.lit, tone * 0.3));
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  }
}

void PaintGrassTufts(cairo_t* cr, Box area, int count, const TuftStyle& style, Random& random) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    Spot root = RandomSpot(area, random);
    // A tuft's length varies from 0.7 to 1.2 of style.length.
    double size = style.length * NextBetween(random, 0.7, 1.2);
    EllipsePath(cr, root.x + size * 0.3, root.y + size * 0.3, size * 0.45, size * 0.4);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, style.shadow);
    cairo_fill(cr);
    double turn = RandomAngle(random);
    // Blades are spaced evenly around the root with ±0.4 rad jitter. Example: 7 blades sit about
    // 0.9 rad apart.
    for (int blade = 0; blade < style.blades; ++blade) {
      double angle =
          turn + blade * 2 * std::numbers::pi / style.blades + NextBetween(random, -0.4, 0.4);
      double length = size * NextBetween(random, 0.55, 1.0);
      double dx = std::cos(angle);
      double dy = std::sin(angle);
      double bend = NextBetween(random, -0.3, 0.3);
      Spot tip{root.x + dx * length, root.y + dy * length};
      cairo_move_to(cr, root.x, root.y);
      // Both final control points sit at the tip. The first control point is the midpoint pushed
      // sideways along (−dy, dx) by bend·length, which bows the blade.
      cairo_curve_to(cr, root.x + dx * length * 0.5 - dy * bend * length,
                     root.y + dy * length * 0.5 + dx * bend * length, tip.x, tip.y, tip.x, tip.y);
      double light = std::clamp(SunFacing(dx, dy) + NextBetween(random, -0.2, 0.2), 0.0, 1.0);
      SetColour(cr, MixColours(style.dark, style.light, light));
      cairo_set_line_width(cr, style.width);
      cairo_stroke(cr);
      // The tip draw is taken for every blade, even when tipShare is zero, so the random sequence
      // does not depend on it.
      if (NextUnit(random) < style.tipShare) {
        EllipsePath(cr, tip.x, tip.y, style.width * 1.1, style.width * 1.1);
        SetColour(cr, style.tip);
        cairo_fill(cr);
      }
    }
  }
}

void PaintStraws(cairo_t* cr, Box area, int count, Rgb dark, Rgb light, double length, double width,
                 Random& random) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  for (int i = 0; i < count; ++i) {
    Spot at = RandomSpot(area, random);
    double angle = RandomAngle(random);
    // reach is half a straw, so a whole straw spans 0.5 to 1.0 of `length`. Its shadow copy is
    // offset 0.6 px down-right at 0.25 opacity.
    double reach = length * NextBetween(random, 0.5, 1.0) / 2;
    double dx = std::cos(angle) * reach;
    double dy = std::sin(angle) * reach;
    cairo_move_to(cr, at.x - dx + 0.6, at.y - dy + 0.6);
    cairo_line_to(cr, at.x + dx + 0.6, at.y + dy + 0.6);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.25);
    cairo_stroke(cr);
    cairo_move_to(cr, at.x - dx, at.y - dy);
    cairo_line_to(cr, at.x + dx, at.y + dy);
    SetColour(cr, MixColours(dark, light, NextUnit(random)));
    cairo_stroke(cr);
  }
}

void PaintLeafClumps(cairo_t* cr, Box area, int count, double size, const FoliageColours& colours,
                     Random& random) {
  for (int i = 0; i < count; ++i) {
    Spot at = RandomSpot(area, random);
    double radius = size * NextBetween(random, 0.6, 1.1);
    EllipsePath(cr, at.x + radius * 0.45, at.y + radius * 0.5, radius * 1.05, radius * 0.95);
    cairo_set_source_rgba(cr, 0.04, 0.03, 0.0, 0.35);
    cairo_fill(cr);
    // The last size argument grows as radius·0.55 but never drops below 1.4.
    PaintFoliageClump(cr, at, radius, radius, std::max(1.4, radius * 0.55), colours, random);
  }
}

void PaintFallenLogs(cairo_t* cr, Box area, int count, Rgb lit, Rgb shaded, double length,
                     double width, Random& random) {
  for (int i = 0; i < count; ++i) {
    Spot middle = RandomSpot(area, random);
    // Only half a turn is drawn, since a log looks the same from either end.
    double angle = NextUnit(random) * std::numbers::pi;
    double reach = length * NextBetween(random, 0.6, 1.0) / 2;
    Spot from = Towards(middle, angle, -reach);
    Spot to = Towards(middle, angle, reach);
    // The log is built in layers: shadow shifted 0.6·width, a darker rim 1.2 wider, the shaded
    // body, then a narrower lit strip.
    double shift = width * 0.6;
    cairo_set_source_rgba(cr, 0.04, 0.03, 0.0, 0.4);
    FillLimb(cr, {Spot{from.x + shift, from.y + shift}, Spot{to.x + shift, to.y + shift}},
             {width, width * 0.8});
    SetColour(cr, ScaleColour(shaded, 0.5));
    FillLimb(cr, {from, to}, {width + 1.2, width * 0.8 + 1.2});
    SetColour(cr, shaded);
    FillLimb(cr, {from, to}, {width, width * 0.8});
    // The sunward side of the round trunk.
    double side = angle - std::numbers::pi / 2;
    // If side points down-right (where cos + sin > 0), it is turned to face up-left. Example: a
    // log at angle 0 gives side −π/2, which points up (negative y) and is kept.
    if (std::cos(side) + std::sin(side) > 0) side += std::numbers::pi;
    SetColour(cr, lit);
    FillLimb(cr, {Towards(from, side, width * 0.2), Towards(to, side, width * 0.16)},
             {width * 0.45, width * 0.35});
  }
}

void PaintSpecks(cairo_t* cr, Box area, int count, Rgb colour, double size, Random& random) {
  // The colour is set once, so every speck in one call shares it.
  SetColour(cr, colour);
  for (int i = 0; i < count; ++i) {
    Spot at = RandomSpot(area, random);
    EllipsePath(cr, at.x, at.y, size, size);
    cairo_fill(cr);
  }
}

void PaintPatch(cairo_t* cr, Box area, Rgb colour, double size, double strength, Random& random) {
  Spot middle = RandomSpot(area, random);
  // A few overlapping soft blots make the patch's outline uneven.
  constexpr int kBlots = 4;
  for (int i = 0; i < kBlots; ++i) {
    Spot at = Towards(middle, RandomAngle(random), size * NextBetween(random, 0.0, 0.45));
    double radius = size * NextBetween(random, 0.45, 0.75);
    cairo_pattern_t* blot = cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius);
    // Each blot fades to zero at its rim and peaks at half of strength. Where blots overlap, the
    // opacity builds up toward the middle.
    AddColourStop(blot, 0.0, colour, strength / 2);
    AddColourStop(blot, 0.6, colour, strength / 3);
    AddColourStop(blot, 1.0, colour, 0.0);
    cairo_set_source(cr, blot);
    cairo_arc(cr, at.x, at.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(blot);
  }
}

void PaintCracks(cairo_t* cr, Box area, int count, Rgb colour, double length, Random& random) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  constexpr int kSteps = 4;
  for (int i = 0; i < count; ++i) {
    Spot at = RandomSpot(area, random);
    double angle = RandomAngle(random);
    cairo_move_to(cr, at.x, at.y);
    Spot fork = at;
    // Four equal steps, each turning up to ±0.7 rad, make a wandering crack of total length
    // `length`.
    for (int step = 0; step < kSteps; ++step) {
      angle += NextBetween(random, -0.7, 0.7);
      at = Towards(at, angle, length / kSteps);
      cairo_line_to(cr, at.x, at.y);
      // The fork is the end of the second step. The branch turns 0.8–1.4 rad from the heading
      // after the last step and is length/3 long.
      if (step == 1) fork = at;
    }
    Spot branch = Towards(fork, angle + NextBetween(random, 0.8, 1.4), length / 3);
    cairo_move_to(cr, fork.x, fork.y);
    cairo_line_to(cr, branch.x, branch.y);
    // Walk and branch form one path, stroked once at 0.55 opacity and 0.7 wide.
    SetColour(cr, colour, 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
}
