// The mountains: snowy peaks, dark spruce and fir, gold aspen, green-gold
// meadows with a creek, grey scree and boulders near timberline.
#include <algorithm>
#include <vector>

#include "Noise.h"
#include "scenery/land/Foliage.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/land/Trees.h"
#include "scenery/panoramas/PanoramaBoulders.h"
#include "scenery/panoramas/PanoramaKit.h"
#include "scenery/panoramas/PanoramaPeaks.h"
#include "scenery/panoramas/PanoramaPlants.h"
#include "scenery/panoramas/Panoramas.h"

namespace {

// Eye-level row for these scenes: NearnessAt(560, y) is 0 here and 1 at row 800, so these scenes'
// plants are scaled from a slightly lower horizon than the foothills'.
constexpr double kHorizon = 560;
constexpr FoliageColours kFarSpruce{HexColour(0x1E3428), HexColour(0x3C5A46)};
constexpr FoliageColours kSpruce{HexColour(0x14261C), HexColour(0x3A5A40)};
constexpr FoliageColours kAspenGold{HexColour(0xA8741E), HexColour(0xF6D45A)};
constexpr FoliageColours kWillow{HexColour(0x34361E), HexColour(0x7A7A44)};
constexpr RockColours kGranite{HexColour(0xC8C6BC), HexColour(0x5A5A58), HexColour(0x3E3E3C)};

// Spires standing on a range's skyline, close enough to make a saw edge.
void PaintSkylineSpruce(cairo_t* cr, const RangeStyle& slope, double height, Random& random) {
  // Spires step by 0.3 to 0.55 of their height, from just off the left edge to just past the
  // right, so the saw edge reaches both sides. With height 26 a step is 7.8 to 14.3 px, roughly
  // 170 to 310 spires. Each root sits 0.3 heights below the ridge so its base sinks into the
  // slope.
  for (double x = -10; x < kPanoramaWidth + 10; x += NextBetween(random, 0.3, 0.55) * height) {
    PaintSpruce(cr, Spot{x, RangeRidgeY(slope, x) + height * 0.3},
                height * NextBetween(random, 0.7, 1.2), kFarSpruce, random);
  }
}

// Spires scattered down a forested slope, larger lower down.
void PaintSlopeSpruce(cairo_t* cr, const RangeStyle& slope, Box band, int count, double height,
                      Random& random) {
  std::vector<Spot> roots;
  for (int i = 0; i < count; ++i) {
    Spot root{band.left + NextUnit(random) * band.width, band.top + NextUnit(random) * band.height};
    // Roots less than half a height below the ridge are dropped, so `count` is only an upper
    // bound.
    if (root.y > RangeRidgeY(slope, root.x) + height * 0.5) roots.push_back(root);
  }
  std::sort(roots.begin(), roots.end(), [](Spot a, Spot b) { return a.y < b.y; });
  for (Spot root : roots) {
    // depth runs from 0 at the band top to 1 at its bottom, so spires grow from 0.7 to 1.3 times
    // the height down the slope.
    double depth = (root.y - band.top) / band.height;
    PaintSpruce(cr, root, height * (0.7 + 0.6 * depth) * NextBetween(random, 0.75, 1.2), kFarSpruce,
                random);
  }
}

// Groves of small aspens far off: pale stems under gold crowns.
void PaintDistantAspens(cairo_t* cr, const RangeStyle& slope, Box band, int count, double height,
                        Random& random) {
  std::vector<Spot> roots;
  for (int i = 0; i < count; ++i) {
    Spot root{band.left + NextUnit(random) * band.width, band.top + NextUnit(random) * band.height};
    // The grove mask varies only with x, seeded from the slope, so groves fall in columns; above
    // 0.6 counts as a grove.
    bool inGrove = ValueNoise(root.x / 220.0, 0.5, slope.seed + 3) > 0.6;
    if (inGrove && root.y > RangeRidgeY(slope, root.x) + height) roots.push_back(root);
  }
  std::sort(roots.begin(), roots.end(), [](Spot a, Spot b) { return a.y < b.y; });
  for (Spot root : roots) {
    double size = height * NextBetween(random, 0.7, 1.2);
    // A pale stem is stroked first, then a crown set at 0.68 of the size so it overlaps the stem's
    // top at 0.7.
    cairo_move_to(cr, root.x, root.y);
    cairo_line_to(cr, root.x, root.y - size * 0.7);
    cairo_set_line_width(cr, std::max(1.0, size * 0.07));
    SetColour(cr, HexColour(0xD8D4C4));
    cairo_stroke(cr);
    PaintFoliageClump(cr, Spot{root.x, root.y - size * 0.68}, size * 0.3, size * 0.3, size * 0.22,
                      kAspenGold, random);
  }
}

// A creek winding out of the trees towards the viewer, catching the sky:
// a ribbon that widens as it comes nearer, with a dark bank along it.
void PaintCreek(cairo_t* cr, const std::vector<Spot>& course, double nearWidth) {
  // Width grows with the square of nearness, so the creek stays thin longer than the linear wash
  // in the foothills. With nearWidth 60 it is 61.5 px each side at row 800 and 1.5 + 60 × 0.25 =
  // 16.5 at row 680.
  auto widthAt = [&](double y) {
    double nearness = NearnessAt(kHorizon, y);
    return 1.5 + nearWidth * nearness * nearness;
  };
  std::vector<Spot> left;
  std::vector<Spot> right;
  for (const Spot& point : course) {
    left.push_back(Spot{point.x - widthAt(point.y), point.y});
    right.push_back(Spot{point.x + widthAt(point.y), point.y});
  }
  // Left bank forward, then the right bank reversed, closes the ribbon without crossing.
  std::vector<Spot> outline = left;
  outline.insert(outline.end(), right.rbegin(), right.rend());
  SmoothClosedPath(cr, outline);
  SetColour(cr, HexColour(0x4A4A30), 0.8);
  cairo_set_line_width(cr, 5);
  // The bank is stroked with the path preserved and then filled over, so the fill hides the
  // stroke's inner half and leaves a 2.5 px dark rim outside the water.
  cairo_stroke_preserve(cr);
  // The water gradient runs vertically from the first course point's row, pale, to the last, dark.
  cairo_pattern_t* water = cairo_pattern_create_linear(0, course.front().y, 0, course.back().y);
  AddColourStop(water, 0.0, HexColour(0xB8CCDC));
  AddColourStop(water, 1.0, HexColour(0x5E7E9A));
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  // Ripples catch the light along the middle.
  cairo_set_line_width(cr, 2);
  // The ripple line follows the course itself, along the creek's centre.
  SmoothOpenPath(cr, course);
  SetColour(cr, HexColour(0xEAF2F8), 0.45);
  cairo_stroke(cr);
}

// Meadow carpet: more and taller blades than the foothills' carpet, with fewer seed heads tinted a
// little more towards white.
void PaintMeadowGrass(cairo_t* cr, Box band, const TuftColours& colours, uint32_t seed) {
  PaintGrass(cr, band,
             GrassStyle{.bladeCount = 3200,
                        .farHeight = 8,
                        .nearHeight = 34,
                        .bladeWidth = 1.7,
                        .lean = 0.12,
                        .dark = colours.dark,
                        .light = colours.light,
                        .seedHeadShare = 0.06,
                        .seedHead = MixColours(colours.light, HexColour(0xFFFFFF), 0.35),
                        .seed = seed});
}

// Tufts scattered far to near, each sized by its nearness and a random factor of 0.6 to 1.2.
void PaintTufts(cairo_t* cr, Box band, int count, double size, const TuftColours& colours,
                Random& random) {
  for (const Planting& planting : ScatterPlantings(band, count, kHorizon, random)) {
    PaintGrassTuft(cr, planting.root, size * planting.scale * NextBetween(random, 0.6, 1.2),
                   colours, random);
  }
}

void PaintShrubs(cairo_t* cr, Box band, int count, double size, const FoliageColours& colours,
                 Random& random) {
  for (const Planting& planting : ScatterPlantings(band, count, kHorizon, random)) {
    double radius = size * planting.scale * NextBetween(random, 0.6, 1.2);
    // The clump centre is lifted 0.7 radius above the root so it rests on the ground; the last
    // argument has a floor of 1.5 so distant shrubs keep it.
    PaintFoliageClump(cr, Spot{planting.root.x, planting.root.y - radius * 0.7}, radius * 0.6,
                      radius * 0.8, std::max(1.5, radius * 0.22), colours, random);
  }
}

// --- Meadow --------------------------------------------------------------

const RangeStyle kForestSlope{.base = 650,
                              .height = 150,
                              .peakSpacing = 560,
                              .sharpness = 0.3,
                              .colour = HexColour(0x2C4636),
                              .lightContrast = 0.2,
                              .haze = HexColour(0x4A6452),
                              .hazeAlpha = 0.3,
                              .seed = 213};
// The meadow plane, flat with zero sharpness, painted over the forest slope's foot.
const RangeStyle kMeadow{.base = 700,
                         .height = 34,
                         .peakSpacing = 800,
                         .sharpness = 0.0,
                         .colour = HexColour(0xA4A458),
                         .lightContrast = 0.12,
                         .haze = HexColour(0x84903E),
                         .hazeAlpha = 0.35,
                         .seed = 214};
constexpr TuftColours kMeadowGrass{HexColour(0x4A5426), HexColour(0xC8BC6A)};

// A deeper blue sky with a fainter glow near the top left and a lighter cover of wisps than the
// other scenes.
void PaintMeadowSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintSky(cr, RowsAcross(0, 620), HexColour(0x3A6AB2), HexColour(0x8AB0D6), HexColour(0xDCE6EA));
  PaintGlow(cr, Spot{200, 60}, 1000, HexColour(0xFFF6E0), 0.35);
  PaintBackdropWisps(backdrop, RowsAcross(20, 280), 211, HexColour(0xFFFFFF), HexColour(0xB8C4D4),
                     0.22);
}

// The lower, paler peaks go first, 170 high with snow from halfway; the nearer range, 390 high, is
// painted over them.
void PaintMeadowPeaks(Backdrop& backdrop) {
  PaintBackdropPeaks(backdrop, {.base = 580,
                                .highest = 170,
                                .spacing = 420,
                                .steepness = 0.9,
                                .lit = HexColour(0xA8ACC0),
                                .shaded = HexColour(0x5E6480),
                                .haze = HexColour(0xD6E0EA),
                                .hazeAlpha = 0.65,
                                .snowLine = 0.5,
                                .snowLit = HexColour(0xF6F8FC),
                                .snowShaded = HexColour(0xA8B4CC),
                                .seed = 211});
  PaintBackdropPeaks(backdrop, {.base = 640,
                                .highest = 390,
                                .spacing = 300,
                                .steepness = 0.75,
                                .lit = HexColour(0x8A8E9C),
                                .shaded = HexColour(0x4A5066),
                                .haze = HexColour(0x9EACBC),
                                .hazeAlpha = 0.55,
                                .snowLine = 0.8,
                                .snowLit = HexColour(0xEEF2F8),
                                .snowShaded = HexColour(0x9CA8C0),
                                .seed = 212});
}

// All on the backdrop, in order: the slope, spires on its skyline, spires down it, aspen groves,
// then the meadow plane over the slope's foot, willows, creek and mottling from row 680.
// Everything here draws from the scene's stream before the near ground does.
void PaintMeadowForest(Backdrop& backdrop, Random& random) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintBackdropRange(backdrop, RowsAcross(480, 720), kForestSlope);
  PaintSkylineSpruce(cr, kForestSlope, 26, random);
  PaintSlopeSpruce(cr, kForestSlope, RowsAcross(500, 690), 1400, 22, random);
  // Aspen groves gold among the dark timber.
  PaintDistantAspens(cr, kForestSlope, RowsAcross(520, 700), 1600, 26, random);
  PaintBackdropRange(backdrop, RowsAcross(640, 800), kMeadow);
  // A thin strip of 14 willows just above where the creek course begins.
  PaintShrubs(cr, Box{1380, 690, 300, 20}, 14, 20, kWillow, random);
  // Course points run from far to near; the last lies below the picture so the creek runs off the
  // bottom.
  PaintCreek(
      cr,
      {{1560, 682}, {1500, 692}, {1600, 708}, {1760, 728}, {1700, 760}, {1880, 800}, {1920, 830}},
      60);
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 680,
                                  .featureSize = 160,
                                  .strength = 0.2,
                                  .patch = HexColour(0xC8A856),
                                  .patchAlpha = 0.45,
                                  .seed = 217});
}

// Trees spread 0.6 of the height either side of the centre and 0.1 of it up or down, sorted far
// first, each 0.5 to 1.1 of the height.
void PaintSpruceStand(cairo_t* cr, Spot centre, int count, double height, Random& random) {
  std::vector<Spot> roots;
  for (int i = 0; i < count; ++i) {
    roots.push_back(Spot{centre.x + NextBetween(random, -1.2, 1.2) * height * 0.5,
                         centre.y + NextBetween(random, -0.1, 0.1) * height});
  }
  std::sort(roots.begin(), roots.end(), [](Spot a, Spot b) { return a.y < b.y; });
  for (Spot root : roots)
    PaintSpruce(cr, root, height * NextBetween(random, 0.5, 1.1), kSpruce, random);
}

// Aspens grow with nearness: at 300, a root near row 700 gives about 300 × 140/240 ≈ 175 before
// the random factor.
void PaintAspenGrove(cairo_t* cr, Box ground, int count, double height, Random& random) {
  for (const Planting& planting : ScatterPlantings(ground, count, kHorizon, random)) {
    PaintAspen(cr, planting.root, height * planting.scale * NextBetween(random, 0.7, 1.15),
               kAspenGold, random);
  }
}

// Near layers in drawing order: spruce stands and the aspen grove, willows and boulders, tufts,
// the carpet, extra tufts, then the large trees that frame the edges.
void PaintMeadowNearGround(cairo_t* cr, Random& random) {
  PaintSpruceStand(cr, Spot{160, 700}, 7, 150, random);
  PaintSpruceStand(cr, Spot{720, 700}, 5, 110, random);
  PaintSpruceStand(cr, Spot{1560, 702}, 6, 120, random);
  PaintAspenGrove(cr, Box{1880, 700, 480, 24}, 14, 300, random);
  PaintShrubs(cr, Box{1800, 706, 320, 50}, 10, 44, kWillow, random);
  PaintNearBoulder(cr, Spot{620, 744}, 22, kGranite, random);
  PaintNearBoulder(cr, Spot{1700, 738}, 16, kGranite, random);
  PaintTufts(cr, RowsAcross(720, 800), 90, 46, kMeadowGrass, random);
  PaintMeadowGrass(cr, RowsAcross(730, 812), kMeadowGrass, 218);
  PaintTufts(cr, Box{940, 740, 380, 70}, 22, 56, kMeadowGrass, random);
  PaintNearBoulder(cr, Spot{2160, 800}, 56, kGranite, random);
  // The tree is rooted at 818, below the picture's bottom, so its base stays out of view.
  PaintSpruce(cr, Spot{70, 818}, 560, kSpruce, random);
  PaintAspen(cr, Spot{2350, 812}, 420, kAspenGold, random);
}

// --- High basin -----------------------------------------------------------

const PeakRangeStyle kScree{.base = 720,
                            .highest = 470,
                            .spacing = 360,
                            .steepness = 0.42,
                            .lit = HexColour(0xB4AAA0),
                            .shaded = HexColour(0x5E5C62),
                            .haze = HexColour(0x8A8680),
                            .hazeAlpha = 0.35,
                            .snowLine = 0.86,
                            .snowLit = HexColour(0xFFF2EA),
                            .snowShaded = HexColour(0xA4A8C4),
                            .seed = 222};
// The basin floor: flat, and painted over the scree's foot.
const RangeStyle kBasinFloor{.base = 712,
                             .height = 30,
                             .peakSpacing = 700,
                             .sharpness = 0.0,
                             .colour = HexColour(0x9C8C58),
                             .lightContrast = 0.12,
                             .haze = HexColour(0x6E6438),
                             .hazeAlpha = 0.35,
                             .seed = 223};
constexpr TuftColours kAlpineTurf{HexColour(0x4A4228), HexColour(0xB8A470)};

// The glow sits lower than in the meadow, in warmer colours.
void PaintBasinSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintSky(cr, RowsAcross(0, 620), HexColour(0x4A68A6), HexColour(0xAEB2C8), HexColour(0xF2D6BE));
  PaintGlow(cr, Spot{250, 320}, 1200, HexColour(0xFFD8A8), 0.45);
  PaintBackdropWisps(backdrop, RowsAcross(30, 330), 221, HexColour(0xFFE2CC), HexColour(0x9A8AA8),
                     0.34);
}

// A single low distant range behind the scree, snow from 0.42 of its height.
void PaintBasinPeaks(Backdrop& backdrop) {
  PaintBackdropPeaks(backdrop, {.base = 620,
                                .highest = 120,
                                .spacing = 520,
                                .steepness = 1.0,
                                .lit = HexColour(0xCCA8A2),
                                .shaded = HexColour(0x625E7A),
                                .haze = HexColour(0xE6CCC4),
                                .hazeAlpha = 0.55,
                                .snowLine = 0.42,
                                .snowLit = HexColour(0xFFEEE6),
                                .snowShaded = HexColour(0xA4A6C6),
                                .seed = 221});
}

void PaintBasinScree(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintBackdropPeaks(backdrop, kScree);
  // The skyline holds the scree's ridge row for each whole full-size column; the lambda clamps x
  // into the picture before indexing it.
  std::vector<double> skyline = PeakSkyline(kScree);
  auto below = [&](Spot at, double depth) {
    int x = std::clamp(static_cast<int>(at.x), 0, kPanoramaWidth - 1);
    return at.y > skyline[x] + depth;
  };
  // Only pixels at least 1 px below the scree's skyline are speckled.
  SpeckleBackdrop(backdrop, RowsAcross(420, 740), 6, 0.14, 224,
                  [&](Spot at) { return below(at, 1); });
  // Krummholz: wind-stunted spruce low on the scree.
  PaintScatteredBrush(cr, RowsAcross(560, 710), 500, 7, kFarSpruce, 225, [&](Spot root) {
    // Krummholz needs a root 40 px below the skyline and a noise value over 0.5 along x, so it
    // grows in patches.
    return below(root, 40) && ValueNoise(root.x / 200.0, 1.5, 226) > 0.5;
  });
  PaintBackdropRange(backdrop, RowsAcross(660, 800), kBasinFloor);
  // A small tarn holding the evening sky.
  cairo_pattern_t* water = cairo_pattern_create_linear(0, 700, 0, 730);
  AddColourStop(water, 0.0, HexColour(0xC4C4D4));
  AddColourStop(water, 1.0, HexColour(0x6A84A8));
  EllipsePath(cr, 1480, 716, 240, 15);
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  // The mottle is applied after the tarn and starts at row 700, so it tints the water as well as
  // the ground.
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 700,
                                  .featureSize = 120,
                                  .strength = 0.14,
                                  .patch = HexColour(0x7A7A60),
                                  .patchAlpha = 0.4,
                                  .seed = 227});
}

void PaintBasinNearGround(cairo_t* cr, Random& random) {
  // A boulder field of 70 stones scattered far to near, each 0.4 to 1.1 of 26 px times its
  // nearness.
  for (const Planting& planting : ScatterPlantings(RowsAcross(716, 760), 70, kHorizon, random)) {
    PaintNearBoulder(cr, planting.root, 26 * planting.scale * NextBetween(random, 0.4, 1.1),
                     kGranite, random);
  }
  PaintSpruceStand(cr, Spot{330, 722}, 6, 90, random);
  PaintSpruceStand(cr, Spot{2080, 724}, 5, 80, random);
  PaintTufts(cr, RowsAcross(730, 800), 90, 54, kAlpineTurf, random);
  PaintNearBoulder(cr, Spot{1740, 786}, 50, kGranite, random);
  PaintMeadowGrass(cr, RowsAcross(745, 812), kAlpineTurf, 228);
  PaintTufts(cr, Box{940, 745, 380, 65}, 24, 70, kAlpineTurf, random);
  PaintNearBoulder(cr, Spot{260, 808}, 84, kGranite, random);
  PaintNearBoulder(cr, Spot{2260, 812}, 100, kGranite, random);
  // Rooted on the right edge and below the bottom row, so only the left part of the tree shows.
  PaintSpruce(cr, Spot{2400, 818}, 380, kSpruce, random);
}

}  // namespace

// The near ground goes straight on after the backdrop, with no grit pass. The one stream feeds
// both the forest and the near ground, so any change in the forest's draws changes the near plants
// too.
void PaintMountainMeadow(Canvas& picture) {
  Random random = MakeRandom(210);
  Backdrop backdrop;
  PaintMeadowSky(backdrop);
  PaintMeadowPeaks(backdrop);
  PaintMeadowForest(backdrop, random);
  LayBackdrop(picture, backdrop);
  PaintMeadowNearGround(picture.cr, random);
  FinishPanorama(picture, 219, 0.03, 0.12);
}

// Same order as the meadow, with the scree step between peaks and laying, and a stronger light
// falloff of 0.2 in the finish.
void PaintMountainBasin(Canvas& picture) {
  Random random = MakeRandom(220);
  Backdrop backdrop;
  PaintBasinSky(backdrop);
  PaintBasinPeaks(backdrop);
  PaintBasinScree(backdrop);
  LayBackdrop(picture, backdrop);
  PaintBasinNearGround(picture.cr, random);
  FinishPanorama(picture, 229, 0.03, 0.2);
}
