// The two intro cards shown before the main menu, art/logo1.bmp and
// art/logo2.bmp. The first is the title over an upland afternoon with a
// thistle against the sky; the second a pointing dog at sundown with the
// game's full name.
#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Finish.h"
#include "Foliage.h"
#include "Grass.h"
#include "Lettering.h"
#include "PointingDog.h"
#include "Scenery.h"
#include "Textures.h"
#include "Thistle.h"
#include "core/ScreenLayout.h"

namespace {

constexpr Box kScreen{0, 0, layout::kScreenWidth, layout::kScreenHeight};

// Fills the top 330 px with a three-colour sky, then lays a broad warm glow left of centre at
// (110, 170) and wisps of cloud over the upper band.
void PaintAfternoonSky(cairo_t* cr) {
  PaintSky(cr, Box{0, 0, 640, 330}, HexColour(0x4C74AC), HexColour(0xA9BDCB),
           HexColour(0xF3D7A2));
  PaintGlow(cr, Spot{110, 170}, 300, HexColour(0xFFE3A8), 0.55);
  PaintCloudWisps(cr, Box{0, 20, 640, 200}, 11, HexColour(0xFFF1D6), HexColour(0xB79AA8), 0.4);
}

// Paints three ranges back to front, so each nearer one covers the foot of the one behind. Each
// style starts as a copy of the previous one and overrides only what differs: the middle range
// keeps the far range's sharpness 0.7 and haze colour, and the foothills keep the middle range's
// lightContrast 0.18.
void PaintDistantRanges(cairo_t* cr) {
  RangeStyle far;
  far.base = 300;
  far.height = 80;
  far.peakSpacing = 130;
  far.sharpness = 0.7;
  far.colour = HexColour(0x9890C0);
  far.haze = HexColour(0xEBD3B0);
  far.hazeAlpha = 0.6;
  far.lightContrast = 0.12;
  far.seed = 21;
  PaintRange(cr, Box{0, 180, 640, 160}, far);
  RangeStyle middle = far;
  middle.base = 322;
  middle.height = 60;
  middle.peakSpacing = 110;
  middle.colour = HexColour(0x7068A0);
  middle.hazeAlpha = 0.5;
  middle.lightContrast = 0.18;
  middle.seed = 22;
  PaintRange(cr, Box{0, 240, 640, 120}, middle);
  RangeStyle foothills = middle;
  foothills.base = 352;
  foothills.height = 45;
  foothills.peakSpacing = 160;
  foothills.sharpness = 0.2;
  foothills.colour = HexColour(0x8A6C58);
  foothills.haze = HexColour(0xD8B487);
  foothills.hazeAlpha = 0.35;
  foothills.seed = 23;
  // The brush predicate below reads `foothills` by reference, so this style must stay unchanged
  // until the brush is painted. The predicate keeps only roots more than 3 px below the foothill
  // ridge at their x, so juniper sits on the hills and not against the sky.
  PaintRange(cr, Box{0, 290, 640, 100}, foothills);
  // Juniper dotting the foothills.
  PaintScatteredBrush(cr, Box{0, 305, 640, 50}, 260, 5.0,
                      FoliageColours{HexColour(0x3E3A2C), HexColour(0x6E6A48)}, 26,
                      [&](Spot root) { return root.y > RangeRidgeY(foothills, root.x) + 3; });
}

// A low, smooth swell (sharpness 0) in front of the foothills, then grass over it. The grass box
// starts at x = -20 and is 680 wide, so it reaches 20 px past both sides of the 640-wide card.
void PaintGoldenUpland(cairo_t* cr) {
  RangeStyle upland;
  upland.base = 378;
  upland.height = 34;
  upland.peakSpacing = 260;
  upland.sharpness = 0.0;
  upland.colour = HexColour(0xC99645);
  upland.haze = HexColour(0x8A5E28);
  upland.hazeAlpha = 0.5;
  upland.lightContrast = 0.1;
  upland.seed = 24;
  PaintRange(cr, Box{0, 330, 640, 150}, upland);
  GrassStyle grass;
  grass.bladeCount = 2600;
  grass.farHeight = 3;
  grass.nearHeight = 46;
  grass.bladeWidth = 1.5;
  grass.lean = 0.18;
  grass.dark = HexColour(0x7A5420);
  grass.light = HexColour(0xF2CB76);
  grass.seedHead = HexColour(0xF6DFA0);
  grass.seedHeadShare = 0.12;
  grass.seed = 25;
  PaintGrass(cr, Box{-20, 365, 680, 130}, grass);
}

// Painted after the grass so the thistle stands in front of it. Its root at y = 500 lies 20 px
// below the bottom of the 480-high card, so the base of the stem falls off the picture.
void PaintThistleSilhouette(cairo_t* cr) {
  ThistleColours backlit{HexColour(0x2C2420), HexColour(0x302A22), HexColour(0x3A3026),
                         HexColour(0x7A3E78), HexColour(0xC07AB8)};
  PaintThistle(cr, Spot{548, 500}, 330, -0.06, backlit, 31);
}

void PaintTitle(cairo_t* cr) {
  Lettering title;
  title.size = 70;
  title.bold = true;
  title.graded = true;
  title.colour = HexColour(0xFFF2C8);
  title.lowerColour = HexColour(0xD9A24A);
  title.outlineWidth = 2.5;
  title.outlineColour = HexColour(0x3A2210);
  title.shadowOffset = 4;
  title.shadowBlur = 6;
  title.shadowAlpha = 0.6;
  DrawLettering(cr, Box{0, 70, 640, 80}, "Thistlebrook", title);
}

// The wide glow and the clouds go down first, then a smaller, stronger glow and the sun disc, both
// centred near (230, 335). The disc spans y 297 to 373, but the sky box ends at 345, and
// MakeSunsetCard paints the hills after this, so the lower part of the sun is hidden and it reads
// as setting.
void PaintSunsetSky(cairo_t* cr) {
  PaintSky(cr, Box{0, 0, 640, 345}, HexColour(0x2E2B5A), HexColour(0xB4506A),
           HexColour(0xF6A24A));
  PaintGlow(cr, Spot{230, 330}, 360, HexColour(0xFFB060), 0.6);
  PaintCloudWisps(cr, Box{0, 60, 640, 230}, 51, HexColour(0xFFC07A), HexColour(0x6A3050), 0.45);
  PaintGlow(cr, Spot{230, 335}, 90, HexColour(0xFFE6A0), 0.8);
  PaintSunDisc(cr, Spot{230, 335}, 38, HexColour(0xFFF4C8), HexColour(0xFFB45A));
}

// Two ranges, far then near. The near one inherits the far one's lightContrast 0.08 and is much
// darker, so it reads as the hills in shadow.
void PaintDuskHills(cairo_t* cr) {
  RangeStyle far;
  far.base = 345;
  far.height = 38;
  far.peakSpacing = 170;
  far.sharpness = 0.3;
  far.colour = HexColour(0x7A4A6A);
  far.haze = HexColour(0xE08A5A);
  far.hazeAlpha = 0.55;
  far.lightContrast = 0.08;
  far.seed = 52;
  PaintRange(cr, Box{0, 280, 640, 200}, far);
  RangeStyle near = far;
  near.base = 372;
  near.height = 40;
  near.peakSpacing = 260;
  near.sharpness = 0.0;
  near.colour = HexColour(0x3A2230);
  near.haze = HexColour(0x1C1018);
  near.hazeAlpha = 0.6;
  near.seed = 53;
  PaintRange(cr, Box{0, 320, 640, 160}, near);
}

void PaintDuskGrass(cairo_t* cr) {
  GrassStyle grass;
  grass.bladeCount = 2200;
  grass.farHeight = 6;
  grass.nearHeight = 55;
  grass.bladeWidth = 1.6;
  // Negative lean tilts these blades the opposite way to the afternoon card's 0.18.
  grass.lean = -0.15;
  grass.dark = HexColour(0x140A0E);
  grass.light = HexColour(0x3E2426);
  grass.seedHead = HexColour(0x5A3428);
  grass.seedHeadShare = 0.15;
  grass.seed = 54;
  PaintGrass(cr, Box{-20, 380, 680, 110}, grass);
}

// Paints the dog as a flat silhouette, then a short strip of grass over its feet. The strip covers
// y 396 to 426 around the dog's root at y 402, so it has to be painted after the dog.
void PaintDogOnPoint(cairo_t* cr) {
  DogLook shadow;
  shadow.silhouette = true;
  shadow.coat = HexColour(0x170C10);
  PaintPointingDog(cr, Spot{470, 402}, 200, true, shadow);
  // Grass in front of the dog's feet, so it stands in cover.
  GrassStyle cover;
  cover.bladeCount = 500;
  cover.farHeight = 10;
  cover.nearHeight = 28;
  cover.bladeWidth = 1.5;
  cover.lean = -0.1;
  cover.dark = HexColour(0x140A0E);
  cover.light = HexColour(0x2E1A1E);
  cover.seedHeadShare = 0.2;
  cover.seedHead = HexColour(0x3A2020);
  cover.seed = 55;
  PaintGrass(cr, Box{340, 396, 260, 30}, cover);
}

// A slightly smaller title than the first card (64 against 70), with an italic, tracked subtitle
// in the 34 px band just under it.
void PaintFullTitle(cairo_t* cr) {
  Lettering title;
  title.size = 64;
  title.bold = true;
  title.graded = true;
  title.colour = HexColour(0xFFF0CC);
  title.lowerColour = HexColour(0xE8A850);
  title.outlineWidth = 2.5;
  title.outlineColour = HexColour(0x2A1020);
  title.shadowOffset = 4;
  title.shadowBlur = 6;
  title.shadowAlpha = 0.6;
  DrawLettering(cr, Box{0, 56, 640, 70}, "Thistlebrook", title);
  Lettering subtitle;
  subtitle.size = 24;
  subtitle.italic = true;
  subtitle.colour = HexColour(0xFFE2B0);
  subtitle.shadowOffset = 2;
  subtitle.shadowBlur = 3;
  subtitle.shadowAlpha = 0.7;
  subtitle.shadowColour = HexColour(0x20081A);
  subtitle.tracking = 1.0;
  DrawLettering(cr, Box{0, 128, 640, 34}, "Upland Bird Hunting", subtitle);
}

// Layers go back to front: sky, hills, grass, dog, title. The grain pass comes last so it lies
// over every layer. The function returns whatever SaveBmp reports.
bool MakeSunsetCard(const std::filesystem::path& outputDir) {
  Canvas canvas(640, 480);
  PaintSunsetSky(canvas.cr);
  PaintDuskHills(canvas.cr);
  PaintDuskGrass(canvas.cr);
  PaintDogOnPoint(canvas.cr);
  PaintFullTitle(canvas.cr);
  AddCanvasGrain(canvas, 56, 0.025);
  return SaveBmp(canvas, ArtFile(outputDir, "logo2.bmp"));
}

// Uses the same back-to-front order as the sunset card, finishing with grain and then the save.
bool MakeTitleCard(const std::filesystem::path& outputDir) {
  Canvas canvas(640, 480);
  PaintAfternoonSky(canvas.cr);
  PaintDistantRanges(canvas.cr);
  PaintGoldenUpland(canvas.cr);
  PaintThistleSilhouette(canvas.cr);
  PaintTitle(canvas.cr);
  AddCanvasGrain(canvas, 41, 0.025);
  return SaveBmp(canvas, ArtFile(outputDir, "logo1.bmp"));
}

}  // namespace

// Both cards are always attempted. Because `made` sits on the right of `&&`, the sunset card is
// still made when the title card failed. The result is true only if both were saved.
bool MakeLogos(const std::filesystem::path& outputDir) {
  bool made = MakeTitleCard(outputDir);
  made = MakeSunsetCard(outputDir) && made;
  return made;
}
