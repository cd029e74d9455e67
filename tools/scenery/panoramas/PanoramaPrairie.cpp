// The prairie and farmland: rolling grass, stubble and crop rows,
// shelterbelts of cottonwood with plum thickets, fence lines, sagebrush and
// a slough with cattails, under a big sky.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "scenery/land/Fences.h"
#include "scenery/land/Foliage.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/land/Trees.h"
#include "scenery/panoramas/PanoramaClouds.h"
#include "scenery/panoramas/PanoramaFarm.h"
#include "scenery/panoramas/PanoramaKit.h"
#include "scenery/panoramas/PanoramaPlants.h"
#include "scenery/panoramas/Panoramas.h"

namespace {

// The horizon row in pixels. Every ScatterPlantings call and both ground mottles in this file are
// handed this one value, so plantings and ground patches agree on where the land meets the sky.
constexpr double kHorizon = 570;
constexpr FoliageColours kCottonwood{HexColour(0x3A4426), HexColour(0xB0A85A)};
// Plum thicket colours. PaintShelterbelt uses them for its thicket in both scenes, and the evening
// fence-line thicket uses them too.
constexpr FoliageColours kPlum{HexColour(0x3A2620), HexColour(0x74463A)};

// A row of cottonwoods planted against the wind along a rise, plum thicket
// crowding their feet.
void PaintShelterbelt(cairo_t* cr, const RangeStyle& rise, double from, double to, double height,
                      const FoliageColours& leaves, Random& random) {
  // Trunks step a random 0.18 to 0.34 of the belt height apart, so a 110-pixel belt spaces them
  // about 20 to 37 pixels. Each stands 6% of the height below the ridge so its base sinks into the
  // rise, and each is 0.65 to 1.25 times the belt height tall.
  for (double x = from; x < to; x += NextBetween(random, 0.18, 0.34) * height) {
    PaintCottonwood(cr, Spot{x, RangeRidgeY(rise, x) + height * 0.06},
                    height * NextBetween(random, 0.65, 1.25), leaves, random);
  }
  // The thicket is painted after the trees so it covers their trunks. It reaches a fifth of the
  // height beyond both ends of the tree row, stepping 0.12 to 0.25 heights.
  for (double x = from - height * 0.2; x < to + height * 0.2;
       x += NextBetween(random, 0.12, 0.25) * height) {
    double size = height * NextBetween(random, 0.1, 0.16);
    // Each clump is centred half its size above a point 4% of the height below the ridge. It is
    // 1.3 sizes wide and 0.7 tall, and its last size argument is never under 1.5.
    PaintFoliageClump(cr, Spot{x, RangeRidgeY(rise, x) + height * 0.04 - size * 0.5}, size * 1.3,
                      size * 0.7, std::max(1.5, size * 0.4), kPlum, random);
  }
}

// Every call shares the same blade geometry: 8 pixels tall far off, 40 near, with a 0.22 lean.
// Calls differ only in colours, blade count and seed. 12% of blades carry a seed head, coloured as
// a 0.4 mix of the light tone with a fixed pale colour.
void PaintPrairieGrass(cairo_t* cr, Box band, const TuftColours& colours, int blades,
                       uint32_t seed) {
  PaintGrass(cr, band,
             GrassStyle{.bladeCount = blades,
                        .farHeight = 8,
                        .nearHeight = 40,
                        .bladeWidth = 1.7,
                        .lean = 0.22,
                        .dark = colours.dark,
                        .light = colours.light,
                        .seedHeadShare = 0.12,
                        .seedHead = MixColours(colours.light, HexColour(0xFFF4DC), 0.4),
                        .seed = seed});
}

// Tall grass and sage of the near prairie, gathered in clumps.
void PaintPrairieCover(cairo_t* cr, Box band, int count, double size, const TuftColours& grass,
                       double sageShare, Random& random) {
  // Each planting's height is size times its scale times a random 0.65 to 1.2. A second roll under
  // sageShare turns it into sagebrush at 60% of that height, so a share of 0.25 makes about one
  // plant in four sage. Both rolls come from the caller's stream, so the number of plantings
  // shifts everything drawn afterwards.
  for (const Planting& planting : ScatterPlantings(band, count, kHorizon, random)) {
    double height = size * planting.scale * NextBetween(random, 0.65, 1.2);
    if (NextUnit(random) < sageShare) {
      PaintSagebrush(cr, planting.root, height * 0.6, random);
    } else {
      PaintGrassTuft(cr, planting.root, height, grass, random);
    }
  }
}

// A crop field seen across its rows: each row a wedge from the vanishing
// point, so the rows widen and part as they come nearer.
void PaintCropRows(cairo_t* cr, Spot vanish, double bottom, double spacing, Rgb soil, Rgb crop) {
  // The ground goes down first. The whole band from the vanishing row to the bottom is filled with
  // a vertical gradient: a 0.55 mix of soil and crop at the far edge, plain soil at the near edge.
  double depth = bottom - vanish.y;
  cairo_rectangle(cr, 0, vanish.y, kPanoramaWidth, depth);
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, vanish.y, 0, bottom);
  AddColourStop(ground, 0.0, MixColours(soil, crop, 0.55));
  AddColourStop(ground, 1.0, soil);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
  // Each row is a triangle from the vanishing point to a base 0.55 of the spacing wide, leaving
  // 0.45 of each spacing as bare soil along the bottom. Bases run from two picture widths left of
  // the picture to three widths right, so slanted rows still cross the far corners. All triangles
  // form one path, filled once.
  for (double x = -kPanoramaWidth * 2; x < kPanoramaWidth * 3; x += spacing) {
    cairo_move_to(cr, vanish.x, vanish.y);
    cairo_line_to(cr, x, bottom);
    cairo_line_to(cr, x + spacing * 0.55, bottom);
    cairo_close_path(cr);
  }
  // The rows' gradient fades them in from nothing at the vanishing row, through 0.8 a quarter of
  // the way down, to full crop colour at the bottom, so distant rows melt into the ground tint.
  cairo_pattern_t* rows = cairo_pattern_create_linear(0, vanish.y, 0, bottom);
  AddColourStop(rows, 0.0, crop, 0.0);
  AddColourStop(rows, 0.25, crop, 0.8);
  AddColourStop(rows, 1.0, crop);
  cairo_set_source(cr, rows);
  cairo_fill(cr);
  cairo_pattern_destroy(rows);
}

// --- Afternoon ------------------------------------------------------------

const RangeStyle kFarRise{.base = 596,
                          .height = 28,
                          .peakSpacing = 600,
                          .sharpness = 0.0,
                          .colour = HexColour(0xB0AE88),
                          .lightContrast = 0.1,
                          .haze = HexColour(0xDCD6BC),
                          .hazeAlpha = 0.5,
                          .seed = 312};
// The afternoon shelterbelt and the farmyard both stand on this ridge through RangeRidgeY, so
// changing its shape moves them with it.
const RangeStyle kRollingGrass{.base = 668,
                               .height = 60,
                               .peakSpacing = 760,
                               .sharpness = 0.05,
                               .colour = HexColour(0xC4B074),
                               .lightContrast = 0.18,
                               .haze = HexColour(0xA89458),
                               .hazeAlpha = 0.3,
                               .seed = 313};
const RangeStyle kStubbleField{.base = 724,
                               .height = 18,
                               .peakSpacing = 900,
                               .sharpness = 0.0,
                               .colour = HexColour(0xD8BE7C),
                               .lightContrast = 0.1,
                               .haze = HexColour(0xBCA058),
                               .hazeAlpha = 0.35,
                               .seed = 314};
// Tuft colours, dark then light, for the afternoon grass band and both afternoon cover layers.
constexpr TuftColours kBluestem{HexColour(0x6A3E2A), HexColour(0xDEB27C)};

// Paints the sky over rows 0 to 640, then a wide glow centred at (200, 80), then seven cumulus
// with bases between rows 250 and 440. All of it goes on the backdrop canvas, not the final
// picture.
void PaintAfternoonSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintSky(cr, RowsAcross(0, 640), HexColour(0x5686C8), HexColour(0xA6C4E2), HexColour(0xF0E6CE));
  PaintGlow(cr, Spot{200, 80}, 1100, HexColour(0xFFF6DE), 0.35);
  PaintBackdropCumulus(backdrop, {.highestBase = 250,
                                  .lowestBase = 440,
                                  .count = 7,
                                  .smallest = 170,
                                  .largest = 460,
                                  .lit = HexColour(0xFFFDF6),
                                  .shaded = HexColour(0xA4AEC4),
                                  .seed = 311});
}

void PaintAfternoonFields(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintBackdropRange(backdrop, RowsAcross(550, 660), kFarRise);
  // Brush is kept only where a root lies within 5 pixels of the point 4 below the far ridge. With
  // the ridge at row 600, that accepts roots between rows 599 and 609, lining the brush along the
  // crest.
  PaintScatteredBrush(
      cr, Box{1500, 560, 900, 40}, 260, 9, FoliageColours{HexColour(0x667468), HexColour(0x94A08E)},
      315, [](Spot root) { return std::abs(root.y - RangeRidgeY(kFarRise, root.x) - 4) < 5; });
  // Ranges are painted far to near, each overlapping the one behind. The mottle comes last, so it
  // spreads over all three.
  PaintBackdropRange(backdrop, RowsAcross(580, 740), kRollingGrass);
  PaintBackdropRange(backdrop, RowsAcross(680, 800), kStubbleField);
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 620,
                                  .featureSize = 180,
                                  .strength = 0.14,
                                  .patch = HexColour(0x9CA060),
                                  .patchAlpha = 0.3,
                                  .seed = 316});
}

void PaintAfternoonFarm(cairo_t* cr) {
  // The yard sits 4 pixels below the rolling-grass ridge at x 1880. The bins stand 70 and 96
  // pixels to its right and the windmill 70 to its left. Where parts meet, later ones paint over
  // earlier ones.
  Spot yard{1880, RangeRidgeY(kRollingGrass, 1880) + 4};
  PaintGrainBin(cr, Spot{yard.x + 70, yard.y}, 30);
  PaintGrainBin(cr, Spot{yard.x + 96, yard.y + 1}, 26);
  PaintBarn(cr, yard, 40);
  PaintWindmill(cr, Spot{yard.x - 70, yard.y + 2}, 70);
}

void PaintAfternoonNearGround(cairo_t* cr, Random& random) {
  // The shelterbelt draws from the shared stream before any foreground cover, so the order of
  // these calls fixes the whole layout.
  PaintShelterbelt(cr, kRollingGrass, 120, 1260, 110, kCottonwood, random);
  PaintAfternoonFarm(cr);
  // The stubble field takes the right of the foreground, grass the left.
  cairo_save(cr);
  // This quadrilateral runs from (1380, 812) up to (1760, 700) and out to the right edge. It
  // confines the crop rows and stubble, which is why the stubble box can span the full width.
  cairo_move_to(cr, 1380, 812);
  cairo_line_to(cr, 1760, 700);
  cairo_line_to(cr, kPanoramaWidth, 700);
  cairo_line_to(cr, kPanoramaWidth, 812);
  cairo_close_path(cr);
  cairo_clip(cr);
  PaintCropRows(cr, Spot{2100, 700}, 812, 40, HexColour(0xC4A466), HexColour(0xE2C88C));
  PaintStubble(cr, Box{0, 712, kPanoramaWidth, 100}, 2100, 60, HexColour(0xEED49A),
               HexColour(0x7A6030), 317);
  cairo_restore(cr);
  // The fence runs 20 pixels right of the field's slanted edge. It is painted outside any clip,
  // between the field and grass regions.
  PaintFenceLine(cr, Spot{1400, 812}, Spot{1780, 700}, 120, 9);
  cairo_save(cr);
  // The grass region shares the corner (1380, 812) with the field, but its top reaches x 1780, 20
  // pixels past the field's 1760. The two clips therefore overlap slightly and leave no unpainted
  // seam.
  cairo_move_to(cr, 0, 690);
  cairo_line_to(cr, 1780, 690);
  cairo_line_to(cr, 1380, 812);
  cairo_line_to(cr, 0, 812);
  cairo_close_path(cr);
  cairo_clip(cr);
  PaintPrairieGrass(cr, RowsAcross(700, 812), kBluestem, 3200, 318);
  PaintPrairieCover(cr, RowsAcross(700, 800), 130, 80, kBluestem, 0.25, random);
  cairo_restore(cr);
  // This cover is unclipped, but its box lies wholly left of the slanted edge. At row 735 the edge
  // is near x 1632 and at row 810 near 1387, both right of the box's end at 1320.
  PaintPrairieCover(cr, Box{940, 735, 380, 75}, 24, 90, kBluestem, 0.2, random);
  // A lone sagebrush on the stubble side, painted after the clip is restored.
  PaintSagebrush(cr, Spot{2250, 800}, 90, random);
}

// --- Evening --------------------------------------------------------------

const RangeStyle kEveningRise{.base = 598,
                              .height = 24,
                              .peakSpacing = 700,
                              .sharpness = 0.0,
                              .colour = HexColour(0x8C7E58),
                              .lightContrast = 0.1,
                              .haze = HexColour(0xC8A878),
                              .hazeAlpha = 0.4,
                              .seed = 322};
const RangeStyle kEveningGrass{.base = 660,
                               .height = 40,
                               .peakSpacing = 800,
                               .sharpness = 0.05,
                               .colour = HexColour(0xB89A5C),
                               .lightContrast = 0.2,
                               .haze = HexColour(0x8A7040),
                               .hazeAlpha = 0.35,
                               .seed = 323};
// The water and its cattails share this box, so they line up. Its ellipse is centred at (950, 670)
// with radii 430 and 28.
constexpr Box kSlough{520, 642, 860, 56};
constexpr TuftColours kEveningTuft{HexColour(0x5A3E26), HexColour(0xF2CE86)};

// The glow and the sun disc share the centre (420, 470), low in the sky band. Wisps fill rows 40
// to 440.
void PaintEveningSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintSky(cr, RowsAcross(0, 640), HexColour(0x44669E), HexColour(0x98A8C0), HexColour(0xF6CA8A));
  PaintGlow(cr, Spot{420, 470}, 900, HexColour(0xFFD89A), 0.55);
  PaintSunDisc(cr, Spot{420, 470}, 22, HexColour(0xFFFBEA), HexColour(0xFFDA96));
  PaintBackdropWisps(backdrop, RowsAcross(40, 440), 321, HexColour(0xFFD4A4), HexColour(0x8E6E8C),
                     0.42);
}

// The slough: still water holding the evening sky, ringed by cattails.
void PaintSlough(cairo_t* cr, Box water) {
  // The ellipse fills the box exactly. Its colour is a fixed three-stop vertical gradient over the
  // box's height, independent of the sky painted above.
  EllipsePath(cr, water.CentreX(), water.CentreY(), water.width / 2, water.height / 2);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, water.top, 0, water.Bottom());
  AddColourStop(sky, 0.0, HexColour(0xF4D49A));
  AddColourStop(sky, 0.6, HexColour(0xC8A890));
  AddColourStop(sky, 1.0, HexColour(0x7A7C94));
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
}

// Unlike the afternoon backdrop, this one draws from the shared stream. The shelterbelt along the
// far rise is painted here and then partly covered by the nearer grass range.
void PaintEveningFields(Backdrop& backdrop, Random& random) {
  cairo_t* cr = backdrop.canvas.cr;
  PaintBackdropRange(backdrop, RowsAcross(560, 660), kEveningRise);
  PaintShelterbelt(cr, kEveningRise, 0, 760, 44,
                   FoliageColours{HexColour(0x4E4640), HexColour(0x7A6A5A)}, random);
  PaintBackdropRange(backdrop, RowsAcross(600, 760), kEveningGrass);
  cairo_save(cr);
  cairo_move_to(cr, 1100, 800);
  cairo_line_to(cr, 1560, 640);
  cairo_line_to(cr, kPanoramaWidth, 640);
  cairo_line_to(cr, kPanoramaWidth, 800);
  cairo_close_path(cr);
  // The crop field is clipped to the quadrilateral from (1100, 800) to (1560, 640) and the right
  // edge. The vanishing point at row 600 and the rows' bottom at 820 both lie outside the clip, so
  // only the middle stretch of the rows shows.
  cairo_clip(cr);
  PaintCropRows(cr, Spot{2000, 600}, 820, 46, HexColour(0x6A4E34), HexColour(0xCCB07A));
  cairo_restore(cr);
  // The slough is painted after the grass range and the crop field, so it lies on top of them.
  PaintSlough(cr, kSlough);
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 640,
                                  .featureSize = 160,
                                  .strength = 0.14,
                                  .patch = HexColour(0x8A6A40),
                                  .patchAlpha = 0.3,
                                  .seed = 326});
}

void PaintSloughCattails(cairo_t* cr, Box water, Random& random) {
  for (const Planting& planting :
       ScatterPlantings(Box{water.left, water.top - 2, water.width, 8}, 50, kHorizon, random)) {
    // along runs from -1 at the water's left end, through 0 at its centre, to +1 at its right end.
    // Far-shore stems beyond 0.3 are always kept; those nearer the middle survive only a 0.3 roll.
    // The roll is drawn only for middle stems, so the number of draws varies with the scatter.
    double along = (planting.root.x - water.CentreX()) / (water.width / 2);
    if (std::abs(along) > 0.3 || NextUnit(random) < 0.3)
      PaintCattails(cr, planting.root, 50 * planting.scale * NextBetween(random, 0.7, 1.2), random);
  }
  // Reeds crowd the near shore at both ends, leaving open water between.
  for (const Planting& planting : ScatterPlantings(
           Box{water.left, water.Bottom() - 10, water.width, 18}, 50, kHorizon, random)) {
    // On the near shore only stems past 0.45 are kept. For kSlough that means x below about 756 or
    // above about 1144.
    double along = (planting.root.x - water.CentreX()) / (water.width / 2);
    if (std::abs(along) > 0.45)
      PaintCattails(cr, planting.root, 70 * planting.scale * NextBetween(random, 0.7, 1.2), random);
  }
}

void PaintEveningNearGround(cairo_t* cr, Random& random) {
  PaintSloughCattails(cr, kSlough, random);
  PaintFenceLine(cr, Spot{1420, 812}, Spot{1700, 646}, 130, 9);
  // A plum thicket along the fence, thick in places and broken in others.
  for (double x = 1620; x < 2200; x += NextBetween(random, 8, 22)) {
    // Where the noise, varying on a scale of about 90 pixels of x, falls under 0.4, the clump is
    // skipped, which breaks the thicket into stretches. The step draw still happens on a skip; the
    // size draw does not.
    if (ValueNoise(x / 90.0, 0.5, 329) < 0.4) continue;
    double size = NextBetween(random, 8, 20);
    // Clumps are lifted 0.6 of their size above row 642, near the far end of the fence at row 646.
    PaintFoliageClump(cr, Spot{x, 642 - size * 0.6}, size * 1.2, size, std::max(2.0, size * 0.3),
                      kPlum, random);
  }
  PaintPrairieGrass(cr, RowsAcross(730, 812), kEveningTuft, 3000, 328);
  PaintPrairieCover(cr, RowsAcross(720, 800), 120, 80, kEveningTuft, 0.2, random);
  PaintPrairieCover(cr, Box{940, 740, 380, 70}, 24, 90, kEveningTuft, 0.15, random);
  // Tall cattails in the lower left corner are painted last, so they stand in front of everything
  // else.
  for (const Planting& planting : ScatterPlantings(Box{0, 760, 300, 50}, 10, kHorizon, random))
    PaintCattails(cr, planting.root, 150 * planting.scale * NextBetween(random, 0.8, 1.1), random);
}

}  // namespace

void PaintPrairieAfternoon(Canvas& picture) {
  // The fixed seed 310 makes the picture repeat exactly. The sky and fields go on the backdrop,
  // which LayBackdrop puts on the picture before the near ground is painted straight onto it.
  // FinishPanorama runs last with its own seed.
  Random random = MakeRandom(310);
  Backdrop backdrop;
  PaintAfternoonSky(backdrop);
  PaintAfternoonFields(backdrop);
  LayBackdrop(picture, backdrop);
  PaintAfternoonNearGround(picture.cr, random);
  FinishPanorama(picture, 319, 0.03, 0.12);
}

void PaintPrairieEvening(Canvas& picture) {
  // Same sequence with seed 320, but here the fields consume the stream too. Anything that changes
  // the backdrop's draws also shifts the near ground.
  Random random = MakeRandom(320);
  Backdrop backdrop;
  PaintEveningSky(backdrop);
  PaintEveningFields(backdrop, random);
  LayBackdrop(picture, backdrop);
  PaintEveningNearGround(picture.cr, random);
  FinishPanorama(picture, 329, 0.03, 0.22);
}
