/*
 * Paints the three menu vignettes, each filling the box it is given, with every position written
 * as a fraction of that box through At and Band so that the pictures scale. Each scene lays down
 * its background first and then its subjects over it. The kennel scene adds a second, sparser
 * grass pass after the dog, so blades lie in front of it. The seeded layers get fixed literal
 * seeds, so they come out the same on every call.
 */
#include "scenery/scenes/MenuScenes.h"

#include "Textures.h"
#include "scenery/birds/Pheasant.h"
#include "scenery/common/BoxFractions.h"
#include "scenery/dogs/PointingDog.h"
#include "scenery/guns/Shotgun.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"

namespace {

void PaintBaize(cairo_t* cr, Box box) {
  // The texture is one pixel larger each way than the truncated box size, so fractional right and
  // bottom edges are still covered.
  Image baize =
      MakeMottledTexture(static_cast<int>(box.width) + 1, static_cast<int>(box.height) + 1, 1401,
                         HexColour(0x183A22), HexColour(0x2E6038), 6.0);
  SetTextureSource(cr, baize, box.left, box.top);
  // cairo_paint covers the whole current clip, not only the box, so without a clip set by the
  // caller the baize spreads beyond the box.
  cairo_paint(cr);
  // A lamp above and to the left lights the cloth unevenly.
  cairo_pattern_t* lamp = cairo_pattern_create_radial(
      box.left + box.width * 0.3, box.top, 0, box.left + box.width * 0.3, box.top, box.width);
  cairo_pattern_add_color_stop_rgba(lamp, 0.0, 1, 0.95, 0.7, 0.2);
  cairo_pattern_add_color_stop_rgba(lamp, 1.0, 0, 0, 0, 0.35);
  cairo_set_source(cr, lamp);
  cairo_paint(cr);
  cairo_pattern_destroy(lamp);
}

// Soft hills under a warm evening sky, a golden meadow in front.
void PaintEveningMeadow(cairo_t* cr, Box box, uint32_t seed) {
  // The sky fills the top 62%. The hills' base is at 60% and the meadow's at 66%, each inside its
  // own band.
  PaintSky(cr, Band(box, 0.0, 0.62), HexColour(0x7E9CC4), HexColour(0xE4C89A), HexColour(0xF6D8A0));
  const RangeStyle hills{.base = box.top + box.height * 0.6,
                         .height = box.height * 0.12,
                         .peakSpacing = box.width * 0.5,
                         .sharpness = 0.2,
                         .colour = HexColour(0x8A86A8),
                         .haze = HexColour(0xF0D8B0),
                         .hazeAlpha = 0.4,
                         .seed = seed};
  const RangeStyle meadow{.base = box.top + box.height * 0.66,
                          .height = box.height * 0.05,
                          .peakSpacing = box.width * 0.5,
                          .sharpness = 0.0,
                          .colour = HexColour(0xC8A458),
                          .haze = HexColour(0x8A6A30),
                          .hazeAlpha = 0.4,
                          .seed = seed + 1};
  // The hills go first, so the meadow lies over them where the two meet.
  PaintRange(cr, Band(box, 0.3, 0.8), hills);
  PaintRange(cr, Band(box, 0.5, 1.0), meadow);
}

GrassStyle MeadowGrass(Box box, uint32_t seed) {
  // Four blades per pixel of width: a 160 px box gets 640 blades.
  return GrassStyle{.bladeCount = static_cast<int>(box.width * 4),
                    .farHeight = box.height * 0.03,
                    .nearHeight = box.height * 0.18,
                    .bladeWidth = 1.0,
                    .lean = 0.2,
                    .dark = HexColour(0x7A5E28),
                    .light = HexColour(0xF0D080),
                    .seedHeadShare = 0.08,
                    .seedHead = HexColour(0xF6E4A8),
                    .seed = seed};
}

}  // namespace

void PaintGunScene(cairo_t* cr, Box box) {
  PaintBaize(cr, box);
  // The shells sit in the lower right. The gun runs from near the left edge at 56% down to 99%
  // across at 12% down, a diagonal rising to the right.
  PaintShell(cr, At(box, 0.62, 0.66), box.width * 0.16, -0.3);
  PaintShell(cr, At(box, 0.74, 0.72), box.width * 0.16, 0.2);
  PaintShotgun(cr, At(box, 0.04, 0.56), At(box, 0.99, 0.12), 1);
}

void PaintKennelScene(cairo_t* cr, Box box) {
  PaintEveningMeadow(cr, box, 1501);
  // The grass band stops at 95%, so the dog, placed at 84% down, stands within it.
  PaintGrass(cr, Band(box, 0.64, 0.95), MeadowGrass(box, 1502));
  // An English Pointer: white with liver patches.
  const DogLook pointer{.coat = HexColour(0xF4EEE2),
                        .patches = HexColour(0x6A3418),
                        .outline = HexColour(0x2A1A10),
                        .seed = 1503};
  PaintPointingDog(cr, At(box, 0.48, 0.84), box.width * 0.62, false, pointer);
  // The cover pass reuses the meadow style with a third of the blades (640 becomes 213 for a 160
  // px box) and taller far blades. Its band runs 2% past the bottom, and it is painted after the
  // dog, so these blades lie in front of it.
  GrassStyle cover = MeadowGrass(box, 1504);
  cover.bladeCount /= 3;
  cover.farHeight = box.height * 0.08;
  PaintGrass(cr, Band(box, 0.8, 1.02), cover);
}

void PaintBirdScene(cairo_t* cr, Box box) {
  PaintEveningMeadow(cr, box, 1601);
  PaintStubble(cr, Band(box, 0.64, 1.0), box.left + box.width * 0.5, 16, HexColour(0xE8CC82),
               HexColour(0x7A6030), 1602);
  PaintPheasant(cr, At(box, 0.42, 0.86), box.width * 0.85, true);
}
