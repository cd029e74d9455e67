// The two intro cards shown before the main menu. art/logo1.bmp is the title
// over an upland afternoon, blue-violet ranges beyond golden grass and a
// thistle against the sky; art/logo2.bmp is a pointer on point at sundown
// with the game's full name.
#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Finish.h"
#include "Lettering.h"
#include "scenery/dogs/PointingDog.h"
#include "scenery/land/Foliage.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/land/Thistle.h"
#include "state/ScreenLayout.h"

namespace {

// These are kept as doubles so that the box arithmetic below, such as `kHeight - top`, stays in
// floating point.
constexpr double kWidth = layout::kScreenWidth;
constexpr double kHeight = layout::kScreenHeight;

// A band across the whole card from `top` down to its bottom edge.
constexpr Box FromDownwards(double top) {
  // For example, FromDownwards(180) is Box{0, 180, kWidth, kHeight - 180}.
  return Box{0, top, kWidth, kHeight - top};
}

void PaintAfternoonSky(cairo_t* cr) {
  // The sky box stops at y 330. The ranges painted next, starting from y 180, cover its lower
  // part.
  PaintSky(cr, Box{0, 0, kWidth, 330}, HexColour(0x4C74AC), HexColour(0xA9BDCB),
           HexColour(0xF3D7A2));
  // The sun stands high to the left, out of the picture.
  PaintGlow(cr, Spot{110, 170}, 300, HexColour(0xFFE3A8), 0.55);
  // The afternoon card draws its wisps with seed 11 and the sunset card with seed 51, so the two
  // cloud patterns differ.
  PaintCloudWisps(cr, Box{0, 20, kWidth, 200}, 11, HexColour(0xFFF1D6), HexColour(0xB79AA8), 0.4);
}

void PaintDistantRanges(cairo_t* cr) {
  // The far and middle ranges fade toward the same haze colour. The foothills use a warmer haze at
  // a lower alpha (0.35).
  constexpr Rgb kHaze = HexColour(0xEBD3B0);
  // Down the card the bases grow (300, 322, 352) while the haze alpha falls (0.6, 0.5, 0.35) and
  // the light contrast rises, so each nearer range reads stronger.
  const RangeStyle far{.base = 300,
                       .height = 80,
                       .peakSpacing = 130,
                       .sharpness = 0.7,
                       .colour = HexColour(0x9890C0),
                       .lightContrast = 0.12,
                       .haze = kHaze,
                       .hazeAlpha = 0.6,
                       .seed = 21};
  const RangeStyle middle{.base = 322,
                          .height = 60,
                          .peakSpacing = 110,
                          .sharpness = 0.7,
                          .colour = HexColour(0x7068A0),
                          .lightContrast = 0.18,
                          .haze = kHaze,
                          .hazeAlpha = 0.5,
                          .seed = 22};
  const RangeStyle foothills{.base = 352,
                             .height = 45,
                             .peakSpacing = 160,
                             .sharpness = 0.2,
                             .colour = HexColour(0x8A6C58),
                             .lightContrast = 0.18,
                             .haze = HexColour(0xD8B487),
                             .hazeAlpha = 0.35,
                             .seed = 23};
  // The ranges go far to near, so each later call paints over the one before. Each band starts
  // above its range's base: 180 against 300, 240 against 322, 290 against 352.
  PaintRange(cr, FromDownwards(180), far);
  PaintRange(cr, FromDownwards(240), middle);
  // The scattered-brush filter below reads this same `foothills` style and keeps only roots more
  // than 3 px below its ridge at that x.
  PaintRange(cr, FromDownwards(290), foothills);
  // Juniper dotting the foothills.
  PaintScatteredBrush(cr, Box{0, 305, kWidth, 50}, 300, 3.5,
                      FoliageColours{HexColour(0x4A4236), HexColour(0x76684C)}, 26,
                      [&](Spot root) { return root.y > RangeRidgeY(foothills, root.x) + 3; });
}

void PaintGoldenUpland(cairo_t* cr) {
  // With sharpness 0.0 and peaks 260 apart, this range is the broadest and lowest on the card. It
  // is painted before the grass, which starts lower at y 365.
  const RangeStyle upland{.base = 378,
                          .height = 34,
                          .peakSpacing = 260,
                          .sharpness = 0.0,
                          .colour = HexColour(0xC99645),
                          .lightContrast = 0.1,
                          .haze = HexColour(0x8A5E28),
                          .hazeAlpha = 0.5,
                          .seed = 24};
  PaintRange(cr, FromDownwards(330), upland);
  // Blade heights run from 3 for far blades to 46 for near ones. About 12% of blades carry a seed
  // head.
  const GrassStyle grass{.bladeCount = 2600,
                         .farHeight = 3,
                         .nearHeight = 46,
                         .bladeWidth = 1.5,
                         .lean = 0.18,
                         .dark = HexColour(0x7A5420),
                         .light = HexColour(0xF2CB76),
                         .seedHeadShare = 0.12,
                         .seedHead = HexColour(0xF6DFA0),
                         .seed = 25};
  // The box reaches 20 px past each side of the card. Cairo clips whatever falls outside the
  // canvas.
  PaintGrass(cr, Box{-20, 365, kWidth + 40, 130}, grass);
}

void PaintThistleAgainstSky(cairo_t* cr) {
  ThistleColours backlit{HexColour(0x2C2420), HexColour(0x302A22), HexColour(0x3A3026),
                         HexColour(0x7A3E78), HexColour(0xC07AB8)};
  // The thistle is the last piece of scenery painted, so it stands over the grass and the ranges.
  PaintThistle(cr, Spot{556, 510}, 360, -0.06, backlit, 31);
}

// The outline colour is the only parameter, so each card can match the title outline to its sky.
// Size, colours and shadow are shared.
Lettering GoldTitle(Rgb outline) {
  return Lettering{.size = 70,
                   .bold = true,
                   .colour = HexColour(0xFFF2C8),
                   .graded = true,
                   .lowerColour = HexColour(0xD9A24A),
                   .outlineWidth = 2.5,
                   .outlineColour = outline,
                   .shadowOffset = 4,
                   .shadowAlpha = 0.6,
                   .shadowBlur = 6};
}

// The order matters: sky, ranges, upland, thistle, title, then grain. The grain therefore also
// lies over the lettering.
bool MakeTitleCard(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  PaintAfternoonSky(canvas.cr);
  PaintDistantRanges(canvas.cr);
  PaintGoldenUpland(canvas.cr);
  PaintThistleAgainstSky(canvas.cr);
  DrawLettering(canvas.cr, Box{0, 70, kWidth, 80}, "Thistlebrook", GoldTitle(HexColour(0x3A2210)));
  // The title card uses grain seed 41 and the sunset card seed 56, both at strength 0.025.
  AddCanvasGrain(canvas, 41, 0.025);
  return SaveBmp(canvas, ArtFile(outputDir, "logo1.bmp"));
}

void PaintSunsetSky(cairo_t* cr) {
  // The sun sits 10 px above the bottom of the sky box (345), which is where the far hills' base
  // lies.
  constexpr Spot kSun{230, 335};
  PaintSky(cr, Box{0, 0, kWidth, 345}, HexColour(0x2E2B5A), HexColour(0xB4506A),
           HexColour(0xF6A24A));
  // A wide glow, 5 px above the sun, goes under the clouds. Then a tighter, brighter glow (radius
  // 90) and the disc itself are painted on top.
  PaintGlow(cr, Spot{kSun.x, kSun.y - 5}, 360, HexColour(0xFFB060), 0.6);
  PaintCloudWisps(cr, Box{0, 60, kWidth, 230}, 51, HexColour(0xFFC07A), HexColour(0x6A3050), 0.45);
  PaintGlow(cr, kSun, 90, HexColour(0xFFE6A0), 0.8);
  PaintSunDisc(cr, kSun, 38, HexColour(0xFFF4C8), HexColour(0xFFB45A));
}

void PaintDuskHills(cairo_t* cr) {
  // The far hills are lilac under an orange haze. The near hills are almost black, and their haze
  // is even darker.
  const RangeStyle far{.base = 345,
                       .height = 38,
                       .peakSpacing = 170,
                       .sharpness = 0.3,
                       .colour = HexColour(0x7A4A6A),
                       .lightContrast = 0.08,
                       .haze = HexColour(0xE08A5A),
                       .hazeAlpha = 0.55,
                       .seed = 52};
  const RangeStyle near{.base = 372,
                        .height = 40,
                        .peakSpacing = 260,
                        .sharpness = 0.0,
                        .colour = HexColour(0x3A2230),
                        .lightContrast = 0.08,
                        .haze = HexColour(0x1C1018),
                        .hazeAlpha = 0.6,
                        .seed = 53};
  // The far hills are painted first so the near hills, in a band starting at y 320, overlap them.
  PaintRange(cr, FromDownwards(280), far);
  PaintRange(cr, FromDownwards(320), near);
}

// Grass against the light: nearly black, its seed heads just catching red.
GrassStyle DuskGrass(int bladeCount, double farHeight, double nearHeight, uint32_t seed) {
  // Only the count, the two heights and the seed vary between calls. The lean of -0.15 runs
  // opposite to the afternoon grass's 0.18.
  return GrassStyle{.bladeCount = bladeCount,
                    .farHeight = farHeight,
                    .nearHeight = nearHeight,
                    .bladeWidth = 1.6,
                    .lean = -0.15,
                    .dark = HexColour(0x140A0E),
                    .light = HexColour(0x3E2426),
                    .seedHeadShare = 0.15,
                    .seedHead = HexColour(0x5A3428),
                    .seed = seed};
}

void PaintDogInCover(cairo_t* cr) {
  // The grass is painted in three steps: back strip, dog, then the front strip. This layering puts
  // the dog inside the grass.
  PaintGrass(cr, Box{-20, 380, kWidth + 40, 110}, DuskGrass(2200, 6, 55, 54));
  // The coat 0x170C10 is close to the grass's dark 0x140A0E, so the silhouette merges with the
  // cover.
  DogLook silhouette{.silhouette = true, .coat = HexColour(0x170C10)};
  PaintPointingDog(cr, Spot{470, 402}, 200, true, silhouette);
  // A few blades in front of its feet, so it stands in the cover.
  PaintGrass(cr, Box{340, 396, 260, 30}, DuskGrass(500, 10, 28, 55));
}

void PaintFullTitle(cairo_t* cr) {
  Lettering title = GoldTitle(HexColour(0x2A1020));
  // The size drops from 70 to 64, and the title box (y 56 to 126) ends just above the subtitle
  // box, which starts at y 128.
  title.size = 64;
  DrawLettering(cr, Box{0, 56, kWidth, 70}, "Thistlebrook", title);
  // Fields not named here keep their Lettering defaults.
  Lettering subtitle{.size = 24,
                     .italic = true,
                     .colour = HexColour(0xFFE2B0),
                     .shadowOffset = 2,
                     .shadowAlpha = 0.7,
                     .shadowBlur = 3,
                     .shadowColour = HexColour(0x20081A),
                     .tracking = 1.0};
  DrawLettering(cr, Box{0, 128, kWidth, 34}, "Upland Bird Hunting", subtitle);
}

bool MakeSunsetCard(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  PaintSunsetSky(canvas.cr);
  PaintDuskHills(canvas.cr);
  PaintDogInCover(canvas.cr);
  PaintFullTitle(canvas.cr);
  AddCanvasGrain(canvas, 56, 0.025);
  return SaveBmp(canvas, ArtFile(outputDir, "logo2.bmp"));
}

}  // namespace

bool MakeLogos(const std::filesystem::path& outputDir) {
  bool made = MakeTitleCard(outputDir);
  // The sunset card is still made when the title card failed, and the result is false if either
  // save failed.
  made = MakeSunsetCard(outputDir) && made;
  return made;
}
