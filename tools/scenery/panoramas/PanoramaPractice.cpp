// The practice range: a mown field under a fair sky, the trap house on its
// mound, a backstop of hay bales with targets on posts before it, red range
// flags, and clays hanging in the air to swing on.
#include <tuple>

#include "scenery/land/Foliage.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/land/Trees.h"
#include "scenery/panoramas/PanoramaKit.h"
#include "scenery/panoramas/PanoramaRangeProps.h"
#include "scenery/panoramas/Panoramas.h"

namespace {

// Horizon row handed to the ground mottling.
constexpr double kHorizon = 560;
// The point at the far end of the field where the mowing stripes converge.
constexpr Spot kMowingVanish{1300, 640};

// Shared by the treeline painting and the brush filter, so brush roots are tested against the same
// ridge that is drawn.
const RangeStyle kTreeline{.base = 640,
                           .height = 30,
                           .peakSpacing = 300,
                           .sharpness = 0.2,
                           .colour = HexColour(0x3A5638),
                           .lightContrast = 0.2,
                           .haze = HexColour(0x5E7A58),
                           .hazeAlpha = 0.3,
                           .seed = 412};

void PaintRangeSky(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  // Sky gradient over rows 0–620 with a warm glow near the upper left and faint wisps higher up,
  // all on the backdrop.
  PaintSky(cr, RowsAcross(0, 620), HexColour(0x5A8CD0), HexColour(0xA8C8E6), HexColour(0xEEEAD8));
  PaintGlow(cr, Spot{200, 60}, 1000, HexColour(0xFFF6E0), 0.35);
  PaintBackdropWisps(backdrop, RowsAcross(30, 300), 411, HexColour(0xFFFFFF), HexColour(0xBCC6D6),
                     0.2);
}

// Alternate passes of the mower lie lighter and darker, fanning out from
// the far end of the field.
void PaintMowingStripes(cairo_t* cr, double bottom) {
  constexpr double kStripe = 180;
  // Each wedge runs from the vanishing point to a kStripe-wide span on the bottom row, with an
  // equal gap before the next, so stripes alternate with plain grass. The loop starts one picture
  // width to the left and runs to two widths right, so the off-centre fan covers the whole bottom
  // edge.
  for (double x = -kPanoramaWidth; x < kPanoramaWidth * 2; x += kStripe * 2) {
    cairo_move_to(cr, kMowingVanish.x, kMowingVanish.y);
    cairo_line_to(cr, x, bottom);
    cairo_line_to(cr, x + kStripe, bottom);
    cairo_close_path(cr);
  }
  // All wedges are filled at once with a pale gradient, transparent at the vanishing row and 16%
  // alpha at the bottom, so the stripes fade towards the far end.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, kMowingVanish.y, 0, bottom);
  AddColourStop(fade, 0.0, HexColour(0xF4F0B0), 0.0);
  AddColourStop(fade, 1.0, HexColour(0xF4F0B0), 0.16);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

void PaintRangeGround(Backdrop& backdrop) {
  cairo_t* cr = backdrop.canvas.cr;
  // Layers go from far to near, each painted over the last: a hazy distant range, the treeline,
  // brush, the flat field, stripes, then mottling.
  PaintBackdropRange(backdrop, RowsAcross(480, 660),
                     {.base = 600,
                      .height = 70,
                      .peakSpacing = 520,
                      .sharpness = 0.1,
                      .colour = HexColour(0x8296A0),
                      .lightContrast = 0.14,
                      .haze = HexColour(0xD8E0DC),
                      .hazeAlpha = 0.5,
                      .seed = 411});
  PaintBackdropRange(backdrop, RowsAcross(560, 700), kTreeline);
  PaintScatteredBrush(cr, RowsAcross(590, 650), 700, 16,
                      FoliageColours{HexColour(0x2C4630), HexColour(0x6E8C54)}, 413,
                      [](Spot root) { return root.y > RangeRidgeY(kTreeline, root.x) + 6; });
  PaintBackdropRange(backdrop, RowsAcross(630, 800),
                     {.base = 668,
                      .height = 10,
                      .peakSpacing = 900,
                      .sharpness = 0.0,
                      .colour = HexColour(0xA8B462),
                      .lightContrast = 0.1,
                      .haze = HexColour(0x94A04E),
                      .hazeAlpha = 0.4,
                      .seed = 414});
  PaintMowingStripes(cr, 820);
  MottleBackdropGround(backdrop, {.horizon = kHorizon,
                                  .top = 660,
                                  .featureSize = 150,
                                  .strength = 0.1,
                                  .patch = HexColour(0xC4B86A),
                                  .patchAlpha = 0.3,
                                  .seed = 415});
}

void PaintClaysInFlight(cairo_t* cr) {
  PaintClayTarget(cr, Spot{1160, 420}, 18, -0.25);
  PaintClayTarget(cr, Spot{1430, 360}, 15, 0.18);
  PaintClayTarget(cr, Spot{700, 290}, 13, -0.1);
  PaintClayTarget(cr, Spot{1980, 250}, 12, 0.3);
  // One just broken: a puff of dust and the shards flying apart.
  PaintGlow(cr, Spot{1720, 320}, 26, HexColour(0x8A7A6A), 0.5);
  for (auto [dx, dy, tilt] :
       {std::tuple{-9.0, -4.0, 0.8}, {7.0, -7.0, -0.5}, {10.0, 5.0, 1.4}, {-5.0, 8.0, -1.1}}) {
    PaintClayTarget(cr, Spot{1720 + dx, 320 + dy}, 6, tilt);
  }
}

void PaintRangeFurniture(cairo_t* cr, Random& random) {
  // Painting order sets the overlaps: the bale wall goes down first, so the targets on posts at
  // row 700 stand in front of it.
  PaintBaleWall(cr, Spot{1380, 676}, 9, 3, 60, random);
  for (double x : {1450.0, 1590.0, 1730.0, 1870.0}) PaintTargetOnPost(cr, Spot{x, 700}, 74);
  PaintRangeFlag(cr, Spot{2230, 700}, 120);
  PaintRangeFlag(cr, Spot{620, 706}, 130);
  PaintTrapHouse(cr, Spot{1000, 724}, 170);
  PaintRangeFlag(cr, Spot{1080, 690}, 70);
}

void PaintRangeNearGround(cairo_t* cr) {
  PaintGrass(cr, RowsAcross(730, 812),
             GrassStyle{.bladeCount = 3600,
                        .farHeight = 5,
                        .nearHeight = 18,
                        .bladeWidth = 1.5,
                        .lean = 0.15,
                        .dark = HexColour(0x5E6A2C),
                        .light = HexColour(0xD8D880),
                        .seedHeadShare = 0.03,
                        .seedHead = HexColour(0xF0ECC0),
                        .seed = 416});
  // Spent shells are painted after the grass so they lie on top of it.
  PaintSpentShell(cr, Spot{420, 776}, 34, 0.4);
  PaintSpentShell(cr, Spot{1580, 790}, 38, -0.3);
  PaintSpentShell(cr, Spot{1640, 770}, 30, 2.6);
  PaintSpentShell(cr, Spot{2040, 760}, 28, 1.2);
}

}  // namespace

void PaintPracticeRange(Canvas& picture) {
  // A fixed seed makes the picture the same on every run; this generator feeds only the range
  // furniture.
  Random random = MakeRandom(410);
  Backdrop backdrop;
  // Sky and far ground go onto the backdrop, which LayBackdrop transfers to the picture.
  // Everything after that is drawn straight onto the picture over it.
  PaintRangeSky(backdrop);
  PaintRangeGround(backdrop);
  LayBackdrop(picture, backdrop);
  PaintClaysInFlight(picture.cr);
  PaintRangeFurniture(picture.cr, random);
  PaintRangeNearGround(picture.cr);
  FinishPanorama(picture, 419, 0.03, 0.12);
}
