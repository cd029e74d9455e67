/*
 * Paints a small scene for each area into any box. Every position and size is a fraction of the
 * box, so the same scene scales to any size. Each public function seeds its own Random with a
 * fixed value and paints back to front, sky first and foreground last. Helpers that take the
 * stream consume it in call order, so reordering calls changes the scene. Ranges are written in
 * box fractions and turned into pixels by InBox before PaintRange; trees are set on them through
 * RangeRidgeY on the converted style, while brush, grass, stubble and clouds use their own fixed
 * seeds.
 */
#include "scenery/scenes/AreaScenes.h"

#include "Random.h"
#include "scenery/common/BoxFractions.h"
#include "scenery/land/Cacti.h"
#include "scenery/land/Fences.h"
#include "scenery/land/Foliage.h"
#include "scenery/land/Grass.h"
#include "scenery/land/Rocks.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/land/Trees.h"

namespace {

double Y(Box box, double down) {
  // Maps a fraction of the box's height to a row: 0 is the top, 1 the bottom, and values past 1
  // fall below the box.
  return box.top + down * box.height;
}

// Scenes give their ranges in fractions of the box: base and height of its
// height, peak spacing of its width. This turns them into pixels.
RangeStyle InBox(Box box, RangeStyle style) {
  // Only base gains the box's top, since it is a position; height and peakSpacing are lengths and
  // are only scaled. For a box with top 100 and height 400, base 0.68 becomes row 372 and height
  // 0.1 becomes 40 pixels. Other fields, such as snowLine, pass through unchanged.
  style.base = Y(box, style.base);
  style.height *= box.height;
  style.peakSpacing *= box.width;
  return style;
}

void PaintFoothillsGround(cairo_t* cr, Box box) {
  RangeStyle ground = InBox(box, {.base = 0.68,
                                  .height = 0.1,
                                  .peakSpacing = 0.8,
                                  .sharpness = 0.0,
                                  .colour = HexColour(0xD2AC72),
                                  .haze = HexColour(0xA87A46),
                                  .hazeAlpha = 0.45,
                                  .seed = 1103});
  PaintRange(cr, Band(box, 0.45, 1.0), ground);
  // A pale sandy wash, narrow in the distance and widening towards the viewer.
  auto across = [&](double t) { return box.left + t * box.width; };
  cairo_move_to(cr, across(0.44), Y(box, 0.69));
  cairo_curve_to(cr, across(0.5), Y(box, 0.78), across(0.3), Y(box, 0.86), across(0.36),
                 Y(box, 1.0));
  cairo_line_to(cr, across(0.62), Y(box, 1.0));
  cairo_curve_to(cr, across(0.5), Y(box, 0.86), across(0.56), Y(box, 0.76), across(0.46),
                 Y(box, 0.69));
  cairo_close_path(cr);
  SetColour(cr, HexColour(0xE8D4A4), 0.55);
  cairo_fill(cr);
  // Forty shrubs over the lower third, with a predicate that accepts every root.
  PaintScatteredBrush(cr, Band(box, 0.66, 1.0), 40, box.height * 0.035,
                      FoliageColours{HexColour(0x5A5A2E), HexColour(0x9A9A56)}, 1104,
                      [](Spot) { return true; });
}

void PaintMountainMeadow(cairo_t* cr, Box box) {
  RangeStyle meadow = InBox(box, {.base = 0.8,
                                  .height = 0.08,
                                  .peakSpacing = 0.9,
                                  .sharpness = 0.0,
                                  .colour = HexColour(0xA8AE58),
                                  .haze = HexColour(0x6A7A36),
                                  .hazeAlpha = 0.4,
                                  .seed = 1205});
  PaintRange(cr, Band(box, 0.6, 1.0), meadow);
  // The creek, catching the sky.
  cairo_move_to(cr, box.left + box.width * 0.42, Y(box, 0.76));
  cairo_curve_to(cr, box.left + box.width * 0.62, Y(box, 0.84), box.left + box.width * 0.38,
                 Y(box, 0.92), box.left + box.width * 0.6, Y(box, 1.05));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, box.height * 0.05);
  SetColour(cr, HexColour(0x6E8AA0));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, box.height * 0.015);
  SetColour(cr, HexColour(0xD8E6F0), 0.7);
  cairo_stroke(cr);
  // Three blades per pixel of box width, so the density stays the same as the box grows.
  const GrassStyle grass{.bladeCount = static_cast<int>(box.width * 3),
                         .farHeight = box.height * 0.02,
                         .nearHeight = box.height * 0.1,
                         .bladeWidth = 0.9,
                         .lean = 0.15,
                         .dark = HexColour(0x5A6A2A),
                         .light = HexColour(0xD8C86A),
                         .seedHeadShare = 0.05,
                         .seedHead = HexColour(0xF0E0A0),
                         .seed = 1206};
  PaintGrass(cr, Band(box, 0.82, 1.02), grass);
}

void PaintPrairieGrass(cairo_t* cr, Box box) {
  // Five blades per pixel of width, in a band that runs just past the box's bottom.
  const GrassStyle grass{.bladeCount = static_cast<int>(box.width * 5),
                         .farHeight = box.height * 0.02,
                         .nearHeight = box.height * 0.16,
                         .bladeWidth = 1.0,
                         .lean = 0.25,
                         .dark = HexColour(0x8A7A3A),
                         .light = HexColour(0xEED896),
                         .seedHeadShare = 0.1,
                         .seedHead = HexColour(0xF4E6B0),
                         .seed = 1307};
  cairo_save(cr);
  // Only the left of the foreground is grass; the right is the stubble field.
  cairo_move_to(cr, box.left, Y(box, 0.62));
  cairo_line_to(cr, box.left + box.width * 0.55, Y(box, 0.62));
  cairo_line_to(cr, box.left + box.width * 0.25, box.Bottom());
  cairo_line_to(cr, box.left, box.Bottom());
  cairo_close_path(cr);
  cairo_clip(cr);
  PaintGrass(cr, Band(box, 0.62, 1.05), grass);
  cairo_restore(cr);
}

void PaintMountainsAndForest(cairo_t* cr, Box box, Random& random) {
  // snowLine is not converted by InBox, so it stays a fraction.
  RangeStyle peaks = InBox(box, {.base = 0.55,
                                 .height = 0.42,
                                 .peakSpacing = 0.35,
                                 .sharpness = 0.9,
                                 .colour = HexColour(0x8A90A8),
                                 .lightContrast = 0.3,
                                 .haze = HexColour(0xDCE6EC),
                                 .hazeAlpha = 0.35,
                                 .seed = 1202,
                                 .snowLine = 0.55});
  PaintRange(cr, Band(box, 0.0, 0.8), peaks);
  RangeStyle forest = InBox(box, {.base = 0.68,
                                  .height = 0.14,
                                  .peakSpacing = 0.4,
                                  .sharpness = 0.3,
                                  .colour = HexColour(0x2A4434),
                                  .haze = HexColour(0x5A7A6A),
                                  .hazeAlpha = 0.3,
                                  .seed = 1203});
  PaintRange(cr, Band(box, 0.4, 0.9), forest);
  // Its skyline is a saw edge of spruce tops.
  for (double across = 0.02; across < 1.0; across += 0.045) {
    double x = box.left + across * box.width;
    PaintSpruce(cr, Spot{x, RangeRidgeY(forest, x) + box.height * 0.04}, box.height * 0.12,
                FoliageColours{HexColour(0x1E3428), HexColour(0x3E5E44)}, random);
  }
}

void PaintMountainForeground(cairo_t* cr, Box box, Random& random) {
  // The boulder is painted first so trees painted after overlap it. All positions are fixed; only
  // the shapes draw from the stream.
  PaintBoulder(cr, At(box, 0.55, 0.84), box.height * 0.05,
               RockColours{HexColour(0xB0B0A8), HexColour(0x5A5A58), HexColour(0x404040)}, random);
  FoliageColours spruce{HexColour(0x14261C), HexColour(0x3A5A40)};
  PaintSpruce(cr, At(box, 0.1, 0.98), box.height * 0.75, spruce, random);
  PaintSpruce(cr, At(box, 0.24, 0.9), box.height * 0.55, spruce, random);
  FoliageColours aspen{HexColour(0xA8741E), HexColour(0xF6D45A)};
  PaintAspen(cr, At(box, 0.76, 0.86), box.height * 0.5, aspen, random);
  PaintAspen(cr, At(box, 0.9, 0.95), box.height * 0.62, aspen, random);
  PaintAspen(cr, At(box, 0.83, 0.8), box.height * 0.4, aspen, random);
}

// Blue-violet ranges far off, red sandstone buttes nearer.
void PaintRedRockCountry(cairo_t* cr, Box box, Random& random) {
  PaintRange(cr, Band(box, 0.2, 0.7),
             InBox(box, {.base = 0.55,
                         .height = 0.2,
                         .peakSpacing = 0.3,
                         .sharpness = 0.6,
                         .colour = HexColour(0x9A90C2),
                         .haze = HexColour(0xEEE0CC),
                         .hazeAlpha = 0.5,
                         .seed = 1102}));
  // The large butte spans the right half from 0.32 down to 0.68; the small one spans 0.3 to 0.6
  // across, from 0.5 to 0.68. Both feet stop at 0.68, the ground range's base, and
  // PaintFoothillsGround paints over them afterwards.
  PaintButte(cr, Box{box.left + box.width * 0.5, Y(box, 0.32), box.width * 0.5, box.height * 0.36},
             RockColours{HexColour(0xDA8A5C), HexColour(0x94543A), HexColour(0x6A3424)}, random);
  PaintButte(cr, Box{box.left + box.width * 0.3, Y(box, 0.5), box.width * 0.3, box.height * 0.18},
             RockColours{HexColour(0xCE7A4E), HexColour(0x8A4630), HexColour(0x64301E)}, random);
}

void PaintDesertPlants(cairo_t* cr, Box box, Random& random) {
  PaintJuniper(cr, At(box, 0.08, 0.7), box.height * 0.12,
               FoliageColours{HexColour(0x2E3E30), HexColour(0x5E7050)}, random);
  PaintMesquite(cr, At(box, 0.25, 0.9), box.height * 0.5,
                FoliageColours{HexColour(0x4A5A28), HexColour(0xA6AE5E)}, random);
  PaintPricklyPear(cr, At(box, 0.75, 0.93), box.height * 0.22, random);
  PaintCholla(cr, At(box, 0.92, 0.86), box.height * 0.25, random);
}

// A dark line of cottonwoods with plum thicket at their feet along the far
// rise, planted against the wind.
void PaintShelterbelt(cairo_t* cr, Box box, Random& random) {
  RangeStyle rise = InBox(box, {.base = 0.6,
                                .height = 0.04,
                                .peakSpacing = 0.6,
                                .sharpness = 0.0,
                                .colour = HexColour(0xA8A878),
                                .haze = HexColour(0xE8E4C8),
                                .hazeAlpha = 0.4,
                                .seed = 1303});
  PaintRange(cr, Band(box, 0.45, 1.0), rise);
  FoliageColours cottonwood{HexColour(0x34482A), HexColour(0x7A9450)};
  // The row starts at 0.28 of the width and runs to 1.05, past the right edge, stepping a random
  // 2.5% to 5%. Each trunk stands 1 pixel below the rise's ridge and is 0.12 to 0.22 of the box
  // height tall.
  for (double across = 0.28; across < 1.05; across += NextBetween(random, 0.025, 0.05)) {
    double x = box.left + across * box.width;
    PaintCottonwood(cr, Spot{x, RangeRidgeY(rise, x) + 1},
                    box.height * NextBetween(random, 0.12, 0.22), cottonwood, random);
  }
  // The brush strip lies from 0.585 to 0.615 of the height, around the rise's base at 0.6. It
  // spans 0.28 to 1.03 of the width, like the tree row.
  PaintScatteredBrush(
      cr, Box{box.left + box.width * 0.28, Y(box, 0.585), box.width * 0.75, box.height * 0.03}, 30,
      box.height * 0.03, FoliageColours{HexColour(0x4A3A2A), HexColour(0x8A6A44)}, 1306,
      [](Spot) { return true; });
}

void PaintStubbleField(cairo_t* cr, Box box) {
  RangeStyle field = InBox(box, {.base = 0.64,
                                 .height = 0.03,
                                 .peakSpacing = 0.9,
                                 .sharpness = 0.0,
                                 .colour = HexColour(0xD8BE72),
                                 .haze = HexColour(0xB89A50),
                                 .hazeAlpha = 0.4,
                                 .seed = 1304});
  PaintRange(cr, Band(box, 0.55, 1.0), field);
  // The stubble spans the full width from 0.63 to 1.03. PaintPrairieGrass, painted next, covers
  // its left part.
  PaintStubble(cr, Box{box.left, Y(box, 0.63), box.width, box.height * 0.4},
               box.left + box.width * 0.8, 14, HexColour(0xE8CC82), HexColour(0x7A6030), 1305);
}

}  // namespace

void PaintFoothillsScene(cairo_t* cr, Box box) {
  // Sky over the top 60% and a glow at the upper left come first, then the rock country, ground
  // and plants. Only the rock country and the plants draw from this stream.
  Random random = MakeRandom(1101);
  PaintSky(cr, Band(box, 0.0, 0.6), HexColour(0x86AED4), HexColour(0xCADCE2), HexColour(0xF4E4C4));
  PaintGlow(cr, At(box, 0.1, 0.1), box.width * 0.7, HexColour(0xFFF6DA), 0.5);
  PaintRedRockCountry(cr, box, random);
  PaintFoothillsGround(cr, box);
  PaintDesertPlants(cr, box, random);
}

void PaintMountainScene(cairo_t* cr, Box box) {
  Random random = MakeRandom(1201);
  PaintSky(cr, Band(box, 0.0, 0.6), HexColour(0x4E7EC0), HexColour(0x9CBCDC), HexColour(0xDCE6EC));
  PaintMountainsAndForest(cr, box, random);
  PaintMountainMeadow(cr, box);
  PaintMountainForeground(cr, box, random);
}

void PaintPrairieScene(cairo_t* cr, Box box) {
  // The stream seeded 1301 is used only by the shelterbelt; the wisps, stubble and grass have
  // fixed seeds. The fence, 0.22 of the box height, is painted last, along the edge between grass
  // and stubble.
  Random random = MakeRandom(1301);
  PaintSky(cr, Band(box, 0.0, 0.62), HexColour(0x5E8ECC), HexColour(0xAECAE4), HexColour(0xF2E8CC));
  PaintCloudWisps(cr, Band(box, 0.05, 0.45), 1302, HexColour(0xFFFFFF), HexColour(0xB0B8C8), 0.5);
  PaintShelterbelt(cr, box, random);
  PaintStubbleField(cr, box);
  PaintPrairieGrass(cr, box);
  PaintFenceLine(cr, At(box, 0.3, 1.0), At(box, 0.62, 0.63), box.height * 0.22, 9);
}
