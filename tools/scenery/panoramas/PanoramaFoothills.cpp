// The dry foothills: tan and ochre ground, red rock, desert brush and cactus
// below blue-violet ranges.
#include <vector>

#include "Noise.h"
#include "scenery/land/Cacti.h"
#include "scenery/land/Foliage.h"
#include "scenery/land/Grass.h"
#include "scenery/land/Rocks.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/land/Trees.h"
#include "scenery/panoramas/PanoramaKit.h"
#include "scenery/panoramas/PanoramaMesa.h"
#include "scenery/panoramas/PanoramaPlants.h"
#include "scenery/panoramas/Panoramas.h"

namespace {

// Eye-level row shared by every sizing and mottling call in this file: NearnessAt(540, y) is 0
// here and 1 at the bottom row 800, so a plant rooted at y = 670 gets scale 130 / 260 = 0.5.
constexpr double kHorizon = 540;
constexpr FoliageColours kJuniper{HexColour(0x2E3A2A), HexColour(0x66704E)};
constexpr FoliageColours kMesquite{HexColour(0x45522A), HexColour(0x9EA65C)};
// One rock palette used by three of the four mesas in both scenes; the evening canyon wall brings
// its own brighter colours.
constexpr RockColours kRedRock{HexColour(0xDC8C5A), HexColour(0x95523A), HexColour(0x6A3424)};

// A pale sandy wash winding down from the middle distance, widening as it
// comes nearer.
void PaintWash(cairo_t* cr, const std::vector<Spot>& course, double nearWidth, Rgb sand) {
  // Half the wash's width at row y: 3 px at the horizon, growing linearly with nearness; with
  // nearWidth 170 at y = 790 it is 3 + 170 × 250/260 ≈ 166 px.
  auto halfWidth = [&](double y) { return 3 + nearWidth * NearnessAt(kHorizon, y); };
  std::vector<Spot> farBank;
  // The far (left) bank is offset by the plain half width; it is kept on its own because it is
  // stroked again below as the shadow line.
  for (const Spot& point : course) farBank.push_back(Spot{point.x - halfWidth(point.y), point.y});
  std::vector<Spot> outline = farBank;
  // Walking the course backwards up the near bank closes the outline without crossing itself; that
  // bank sits 1.2 times farther out, so the wash is lopsided towards the right.
  for (auto point = course.rbegin(); point != course.rend(); ++point)
    outline.push_back(Spot{point->x + halfWidth(point->y) * 1.2, point->y});
  SmoothClosedPath(cr, outline);
  SetColour(cr, sand, 0.8);
  cairo_fill(cr);
  // The cut bank on the far side throws a thin shadow.
  cairo_set_line_width(cr, 3);
  // The shadow is stroked after the sand fill so it lies on top of it, along the far bank only.
  SmoothOpenPath(cr, farBank);
  SetColour(cr, HexColour(0x7A5434), 0.45);
  cairo_stroke(cr);
}

// Grass colours plus cumulative thresholds that PaintDesertPlant compares against one draw; they
// must rise in the order grass, creosote, pear, cholla, or a plant kind is silently skipped.
struct DesertLook {
  TuftColours grass;
  // Shares of the plants, cumulative: grass, creosote, prickly pear, cholla;
  // the rest are yuccas.
  double grassShare;
  double creosoteShare;
  double pearShare;
  double chollaShare;
};

// One low plant of the near desert ground, chosen by a draw.
void PaintDesertPlant(cairo_t* cr, const Planting& planting, double size, const DesertLook& look,
                      Random& random) {
  // A single draw picks the plant kind against the cumulative shares. With the afternoon look
  // (0.5, 0.8, 0.88, 0.94), a pick of 0.85 falls past creosote but under the pear threshold, so a
  // prickly pear is painted.
  double pick = NextUnit(random);
  // Size comes from the planting's nearness and a random factor of 0.7 to 1.25. The pick and this
  // factor are drawn before the painter draws its own numbers, so reordering them reshapes every
  // later plant.
  double height = size * planting.scale * NextBetween(random, 0.7, 1.25);
  // Each kind gets its own fraction of the common height so that grass, pear and cholla keep their
  // proportions next to creosote.
  if (pick < look.grassShare) {
    PaintGrassTuft(cr, planting.root, height * 0.5, look.grass, random);
  } else if (pick < look.creosoteShare) {
    PaintCreosote(cr, planting.root, height, random);
  } else if (pick < look.pearShare) {
    PaintPricklyPear(cr, planting.root, height * 0.5, random);
  } else if (pick < look.chollaShare) {
    PaintChollaTree(cr, planting.root, height * 0.9, random);
  } else {
    PaintYucca(cr, planting.root, height * 0.8, random);
  }
}

// Plants gather in loose stands with open ground between them.
void PaintDesertCover(cairo_t* cr, Box band, int count, double size, const DesertLook& look,
                      Random& random) {
  // ScatterPlantings hands the spots back far first, so nearer plants paint over farther ones.
  for (const Planting& planting : ScatterPlantings(band, count, kHorizon, random)) {
    // The stand value varies only with x, with a fixed seed, so both scenes put their stands in
    // the same columns. A stand value above 0.6 always passes the threshold drawn next and one at
    // or below 0.15 never does. The threshold is drawn for every planting, kept or not.
    double stand = ValueNoise(planting.root.x / 260.0, 0.5, 140);
    if (stand > NextBetween(random, 0.15, 0.6)) PaintDesertPlant(cr, planting, size, look, random);
  }
}

// Fine grit and pebbles of the near ground.
void AddNearGrit(Canvas& picture, double top, uint32_t seed) {
  // Only the first row and the seed change between scenes. featureSize 14 keeps the patches
  // grit-sized, and with patch left unset patchAlpha stays 0, so only brightness is mottled and no
  // second colour is mixed in.
  MottleNearGround(
      picture, {.horizon = kHorizon, .top = top, .featureSize = 14, .strength = 0.1, .seed = seed});
}

// A dense, low-leaning carpet: 2600 blades rising from 8 px far off to 30 px near, with 8 %
// carrying seed heads tinted 30 % towards white.
void PaintGrassCarpet(cairo_t* cr, Box band, const TuftColours& colours, uint32_t seed) {
  PaintGrass(cr, band,
             GrassStyle{.bladeCount = 2600,
                        .farHeight = 8,
                        .nearHeight = 30,
                        .bladeWidth = 1.7,
                        .lean = 0.15,
                        .dark = colours.dark,
                        .light = colours.light,
                        .seedHeadShare = 0.08,
                        .seedHead = MixColours(colours.light, HexColour(0xFFFFFF), 0.3),
                        .seed = seed});
}

// --- Midafternoon --------------------------------------------------------

const RangeStyle kAfternoonHills{.base = 612,
                                 .height = 70,
                                 .peakSpacing = 560,
                                 .sharpness = 0.15,
                                 .colour = HexColour(0xB8946C),
                                 .lightContrast = 0.22,
                                 .haze = HexColour(0xA07C56),
                                 .hazeAlpha = 0.3,
                                 .seed = 113};
// Two ground layers: the hills above have a little relief, while this one has zero sharpness and
// reads as flat ground. Both are reused through RangeRidgeY to keep brush and junipers rooted
// below their edges.
const RangeStyle kAfternoonFlat{.base = 684,
                                .height = 34,
                                .peakSpacing = 700,
                                .sharpness = 0.0,
                                .colour = HexColour(0xD2B488),
                                .lightContrast = 0.12,
                                .haze = HexColour(0xBE9866),
                                .hazeAlpha = 0.4,
                                .seed = 114};
// Plant mix of the afternoon: 50 % grass, 30 % creosote, 8 % prickly pear, 6 % cholla and the
// remaining 6 % yucca.
const DesertLook kAfternoonDesert{.grass = {HexColour(0x7A6238), HexColour(0xE6CC8E)},
                                  .grassShare = 0.5,
                                  .creosoteShare = 0.8,
                                  .pearShare = 0.88,
                                  .chollaShare = 0.94};

// Painted far to near on the half-size backdrop: gradient, then a glow near the top left, then
// wisps over both.
void PaintAfternoonSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  // PaintSky draws through the backdrop's 0.5 scale, so it takes full-size rows directly.
  PaintSky(cr, RowsAcross(0, 580), HexColour(0x74A0D0), HexColour(0xB0C8DC), HexColour(0xEEDFC8));
  PaintGlow(cr, Spot{150, 40}, 1100, HexColour(0xFFF4D8), 0.45);
  // The wisps helper resets the matrix and halves the box itself, so full-size rows are passed
  // here too.
  PaintBackdropWisps(backdrop, RowsAcross(30, 330), 111, HexColour(0xFFFBF2), HexColour(0xC6BED0),
                     0.3);
}

// Taller, paler range first, then a lower and darker one over its foot, then the mesas over both;
// each later call covers the earlier ones where they overlap.
void PaintAfternoonRanges(Backdrop& backdrop) {
  PaintBackdropRange(backdrop, RowsAcross(320, 580),
                     {.base = 520,
                      .height = 190,
                      .peakSpacing = 620,
                      .sharpness = 0.55,
                      .colour = HexColour(0xB0AECC),
                      .lightContrast = 0.14,
                      .haze = HexColour(0xE8DCCC),
                      .hazeAlpha = 0.6,
                      .seed = 111});
  PaintBackdropRange(backdrop, RowsAcross(420, 600),
                     {.base = 552,
                      .height = 100,
                      .peakSpacing = 380,
                      .sharpness = 0.45,
                      .colour = HexColour(0x9690B6),
                      .lightContrast = 0.16,
                      .haze = HexColour(0xE0D0C2),
                      .hazeAlpha = 0.5,
                      .seed = 112});
  // With this box the caprock runs from x = 110 + 0.24 × 660 ≈ 268 to 110 + 0.76 × 660 ≈ 612, and
  // the cliffs end at 462 + 0.45 × 150 = 529.5, where talus takes over.
  PaintBackdropMesa(backdrop, {.base = Box{110, 462, 660, 150},
                               .capFrom = 0.24,
                               .capTo = 0.76,
                               .cliffFoot = 0.45,
                               .strataSpacing = 9,
                               .colours = kRedRock,
                               .talus = HexColour(0xC4906A),
                               .haze = HexColour(0xE6D0BC),
                               .hazeAmount = 0.22,
                               .seed = 131});
  // A smaller mesa near the right edge with nearly twice the haze of the left one, so it reads as
  // farther away.
  PaintBackdropMesa(backdrop, {.base = Box{1720, 514, 460, 80},
                               .capFrom = 0.25,
                               .capTo = 0.7,
                               .cliffFoot = 0.5,
                               .strataSpacing = 6,
                               .colours = kRedRock,
                               .talus = HexColour(0xC4906A),
                               .haze = HexColour(0xE2CCC0),
                               .hazeAmount = 0.42,
                               .seed = 132});
}

// Each layer covers the one before: the hills, junipers on them, the flat plain over their foot,
// the wash on the plain, and the mottling last, tinting everything from row 590 down.
void PaintAfternoonGround(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintBackdropRange(backdrop, RowsAcross(530, 720), kAfternoonHills);
  PaintScatteredBrush(cr, RowsAcross(540, 690), 600, 6, kJuniper, 115,
                      [](Spot root) { return root.y > RangeRidgeY(kAfternoonHills, root.x) + 4; });
  PaintBackdropRange(backdrop, RowsAcross(640, 800), kAfternoonFlat);
  // Course points run from far (y 668) to near (y 830); the wash widens with y, and the last point
  // lies below the picture so the wash runs off the bottom edge.
  PaintWash(cr, {{1520, 668}, {1450, 690}, {1580, 718}, {1720, 750}, {1660, 790}, {1780, 830}}, 170,
            HexColour(0xEEDCB2));
  // Mottles the backdrop in 2 × 2 full-size blocks from row 590 down, with reddish patches showing
  // through where the second noise is high.
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 590,
                                  .featureSize = 150,
                                  .strength = 0.12,
                                  .patch = HexColour(0xC48058),
                                  .patchAlpha = 0.3,
                                  .seed = 116});
}

// Painted straight onto the full-size picture, far to near, after the backdrop has been laid.
// Every call here takes draws from the same stream, so changing the order or count of calls
// changes everything painted after.
void PaintAfternoonNearGround(cairo_t* cr, Random& random) {
  PaintScatteredBrush(cr, RowsAcross(670, 720), 220, 8, kMesquite, 117,
                      [](Spot root) { return root.y > RangeRidgeY(kAfternoonFlat, root.x) + 3; });
  // Junipers are set 10 px below the hills' ridge at fixed columns, so they stand on that ridge
  // wherever its shape puts it.
  for (double x : {820.0, 1180.0, 2280.0})
    PaintJuniper(cr, Spot{x, RangeRidgeY(kAfternoonHills, x) + 10}, 24, kJuniper, random);
  PaintMesquite(cr, Spot{560, 700}, 60, kMesquite, random);
  PaintMesquite(cr, Spot{2000, 712}, 84, kMesquite, random);
  // Two bands of desert cover; the nearer one has fewer plants but a larger base size.
  PaintDesertCover(cr, RowsAcross(690, 735), 110, 120, kAfternoonDesert, random);
  PaintDesertCover(cr, RowsAcross(735, 800), 70, 130, kAfternoonDesert, random);
  // The carpet spans the lower edge of the first band and all of the second, so grass blades
  // overlap the plants there.
  PaintGrassCarpet(cr, RowsAcross(730, 812), kAfternoonDesert.grass, 118);
  // The cover the birds rise from.
  PaintDesertCover(cr, Box{940, 735, 380, 75}, 26, 120, kAfternoonDesert, random);
  // The largest plants go last, near the bottom corners, so they overlap everything else.
  PaintChollaTree(cr, Spot{2330, 806}, 170, random);
  PaintMesquite(cr, Spot{300, 806}, 240, kMesquite, random);
}

// --- Sundown -------------------------------------------------------------

const RangeStyle kEveningSlopes{.base = 640,
                                .height = 120,
                                .peakSpacing = 620,
                                .sharpness = 0.2,
                                .colour = HexColour(0x9A7458),
                                .lightContrast = 0.3,
                                .haze = HexColour(0x7A5A48),
                                .hazeAlpha = 0.35,
                                .seed = 123};
// The evening plain: flat like the afternoon one, with warmer colours and a lower base row.
const RangeStyle kEveningFlat{.base = 700,
                              .height = 30,
                              .peakSpacing = 800,
                              .sharpness = 0.0,
                              .colour = HexColour(0xC89C6C),
                              .lightContrast = 0.12,
                              .haze = HexColour(0xA8784C),
                              .hazeAlpha = 0.45,
                              .seed = 124};
// Plant mix of sundown: 62 % grass, 16 % creosote, 8 % prickly pear, 11 % cholla and 3 % yucca.
const DesertLook kEveningDesert{.grass = {HexColour(0x6E4E2C), HexColour(0xF4D48E)},
                                .grassShare = 0.62,
                                .creosoteShare = 0.78,
                                .pearShare = 0.86,
                                .chollaShare = 0.97};

// Glow and sun disc share the centre (300, 430), low in the sky, with wisps spread lower than in
// the afternoon.
void PaintEveningSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintSky(cr, RowsAcross(0, 600), HexColour(0x5674B0), HexColour(0xA4AEC6), HexColour(0xF6CC92));
  PaintGlow(cr, Spot{300, 430}, 1000, HexColour(0xFFDCA0), 0.55);
  PaintSunDisc(cr, Spot{300, 430}, 24, HexColour(0xFFFBE8), HexColour(0xFFE0A0));
  PaintBackdropWisps(backdrop, RowsAcross(60, 420), 121, HexColour(0xFFDCB4), HexColour(0x9C809E),
                     0.4);
}

// The canyon wall's capTo of 1.2 puts its caprock end at 1380 + 1.2 × 1200 = 2820, past the
// picture's right edge, so only its western cliff and talus show.
void PaintEveningRanges(Backdrop& backdrop) {
  PaintBackdropRange(backdrop, RowsAcross(380, 600),
                     {.base = 545,
                      .height = 120,
                      .peakSpacing = 300,
                      .sharpness = 0.6,
                      .colour = HexColour(0x847AA8),
                      .lightContrast = 0.12,
                      .haze = HexColour(0xEEC6A4),
                      .hazeAlpha = 0.55,
                      .seed = 122});
  // The canyon wall catches the last sun on its western face.
  PaintBackdropMesa(backdrop,
                    {.base = Box{1380, 396, 1200, 280},
                     .capFrom = 0.16,
                     .capTo = 1.2,
                     .cliffFoot = 0.5,
                     .strataSpacing = 13,
                     .colours = {HexColour(0xF29E62), HexColour(0x8A4A3C), HexColour(0x6A3028)},
                     .talus = HexColour(0xB47A58),
                     .haze = HexColour(0xEEC6A4),
                     .hazeAmount = 0.1,
                     .seed = 133});
  // The small mesa is hazed four times as much as the canyon wall, so it sits well behind it.
  PaintBackdropMesa(backdrop, {.base = Box{360, 514, 420, 70},
                               .capFrom = 0.3,
                               .capTo = 0.7,
                               .cliffFoot = 0.5,
                               .strataSpacing = 6,
                               .colours = kRedRock,
                               .talus = HexColour(0xC08864),
                               .haze = HexColour(0xEEC6A4),
                               .hazeAmount = 0.4,
                               .seed = 134});
}

// Same layering as the afternoon: slopes, brush on them, then the plain and the mottling from row
// 640 down, with no wash.
void PaintEveningGround(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  // These slopes have the most relief of the ground layers and take the juniper scatter that
  // follows.
  PaintBackdropRange(backdrop, RowsAcross(510, 740), kEveningSlopes);
  // Juniper thick on the slopes, thinning out below.
  PaintScatteredBrush(cr, RowsAcross(520, 720), 1500, 8, kJuniper, 125,
                      [](Spot root) { return root.y > RangeRidgeY(kEveningSlopes, root.x) + 3; });
  PaintBackdropRange(backdrop, RowsAcross(660, 800), kEveningFlat);
  // The patches are a deeper red than in the afternoon, cover slightly more, and have a smaller
  // featureSize.
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 640,
                                  .featureSize = 130,
                                  .strength = 0.14,
                                  .patch = HexColour(0xB0603C),
                                  .patchAlpha = 0.35,
                                  .seed = 126});
}

// Far to near again, on one shared stream: junipers on the slopes' ridge, brush on the plain, then
// cover, grass and the large framing plants.
void PaintEveningNearGround(cairo_t* cr, Random& random) {
  for (double x : {240.0, 980.0, 1300.0})
    PaintJuniper(cr, Spot{x, RangeRidgeY(kEveningSlopes, x) + 14}, 34, kJuniper, random);
  PaintScatteredBrush(cr, RowsAcross(690, 740), 200, 9, kJuniper, 127,
                      [](Spot root) { return root.y > RangeRidgeY(kEveningFlat, root.x) + 3; });
  // A single larger juniper in the middle distance, painted before the cover bands so their plants
  // overlap its foot.
  PaintJuniper(cr, Spot{1880, 732}, 90, kJuniper, random);
  PaintDesertCover(cr, RowsAcross(705, 745), 110, 120, kEveningDesert, random);
  PaintDesertCover(cr, RowsAcross(745, 800), 70, 130, kEveningDesert, random);
  PaintGrassCarpet(cr, RowsAcross(740, 812), kEveningDesert.grass, 128);
  PaintDesertCover(cr, Box{940, 740, 380, 70}, 24, 120, kEveningDesert, random);
  // The big juniper and cholla close to the bottom corners come last and overlap all else.
  PaintJuniper(cr, Spot{2260, 812}, 230, kJuniper, random);
  PaintChollaTree(cr, Spot{120, 804}, 150, random);
}

}  // namespace

// Steps must run in this order: build the half-size backdrop, lay it on the picture, add grit from
// row 690, paint near plants over the grit, then the finishing pass over everything. The fixed
// seed makes every run paint the same picture.
void PaintFoothillsAfternoon(Canvas& picture) {
  Random random = MakeRandom(110);
  Backdrop backdrop;
  PaintAfternoonSky(backdrop);
  PaintAfternoonRanges(backdrop);
  PaintAfternoonGround(backdrop);
  LayBackdrop(picture, backdrop);
  AddNearGrit(picture, 690, 1191);
  PaintAfternoonNearGround(picture.cr, random);
  // Seed 119 fixes the grain tile; 0.035 is the grain's brightness swing and 0.12 the strength of
  // the light falloff from the upper left.
  FinishPanorama(picture, 119, 0.035, 0.12);
}

// Same sequence as the afternoon, with the grit starting at row 700 and a stronger light falloff
// of 0.22 in the finishing pass.
void PaintFoothillsEvening(Canvas& picture) {
  Random random = MakeRandom(120);
  Backdrop backdrop;
  PaintEveningSky(backdrop);
  PaintEveningRanges(backdrop);
  PaintEveningGround(backdrop);
  LayBackdrop(picture, backdrop);
  AddNearGrit(picture, 700, 1291);
  PaintEveningNearGround(picture.cr, random);
  FinishPanorama(picture, 129, 0.035, 0.22);
}
