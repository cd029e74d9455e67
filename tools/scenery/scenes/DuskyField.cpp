/*
 * Paints a dusk field in three layers (sky, far ridge, grassy ground), all split at a caller-given
 * horizon, plus two helpers used around such a picture: a sparser grass layer painted later over
 * whatever stands on the field, and a radial vignette. PaintDuskyField and PaintNearGrass clip to
 * the box between cairo_save and cairo_restore, so nothing spills past it and the caller's clip
 * comes back afterwards. One seed drives the ridge (seed), the ground grass (seed + 1) and the
 * near grass (seed + 2), so each seed gives a repeatable set of layers that differ from one
 * another.
 */
#include "scenery/scenes/DuskyField.h"

#include <cmath>

#include "Rgb.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"

namespace {

constexpr Rgb kGrassDark = HexColour(0x3A2E1C);
constexpr Rgb kGrassLight = HexColour(0xB89050);
constexpr Rgb kSeedHeads = HexColour(0xCFA868);

void PaintDuskSky(cairo_t* cr, Box box, double horizon) {
  // The sky runs 2 px past the horizon so that no gap shows under the ridge and ground painted
  // over it.
  Box sky{box.left, box.top, box.width, horizon - box.top + 2};
  PaintSky(cr, sky, HexColour(0x2C2F52), HexColour(0x8C6074), HexColour(0xEAA866));
  // The sun has just gone behind the hills on the left.
  PaintGlow(cr, Spot{box.left + box.width * 0.18, horizon}, box.width * 0.55, HexColour(0xFFD08A),
            0.5);
}

void PaintFarRidge(cairo_t* cr, Box box, double horizon, uint32_t seed) {
  const RangeStyle ridge{.base = horizon + 2,
                         .height = box.height * 0.14,
                         .peakSpacing = box.width * 0.45,
                         .sharpness = 0.35,
                         .colour = HexColour(0x4E4468),
                         .lightContrast = 0.1,
                         .haze = HexColour(0xB07A78),
                         .hazeAlpha = 0.45,
                         .seed = seed};
  // The range box starts 2 px above the ridge's height and ends 4 px below the horizon (horizon −
  // h − 2 + h + 6), so it covers the ridge base at horizon + 2.
  PaintRange(cr, Box{box.left, horizon - ridge.height - 2, box.width, ridge.height + 6}, ridge);
}

void PaintGround(cairo_t* cr, Box box, double horizon, uint32_t seed) {
  Box ground{box.left, horizon, box.width, box.Bottom() - horizon};
  PaintSky(cr, ground, HexColour(0x8E6C3C), HexColour(0x5E4628), HexColour(0x3A2A18));
  // Blade count scales with width: a 200 px box gets int(480.0) = 480 blades.
  const GrassStyle grass{.bladeCount = int(box.width * 2.4),
                         .farHeight = 2.0,
                         .nearHeight = box.height * 0.14,
                         .bladeWidth = 1.0,
                         .lean = 0.15,
                         .dark = kGrassDark,
                         .light = kGrassLight,
                         .seedHeadShare = 0.07,
                         .seedHead = kSeedHeads,
                         .seed = seed + 1};
  PaintGrass(cr, ground, grass);
}

}  // namespace

// The order matters: each layer overdraws the one before, so the ridge sits on the sky and the
// ground covers the ridge's foot.
void PaintDuskyField(cairo_t* cr, Box box, double horizon, uint32_t seed) {
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  PaintDuskSky(cr, box, horizon);
  PaintFarRidge(cr, box, horizon, seed);
  PaintGround(cr, box, horizon, seed);
  cairo_restore(cr);
}

void PaintNearGrass(cairo_t* cr, Box box, double top, uint32_t seed) {
  // Uses 0.5 blades per pixel of width against the ground's 2.4, with more seed heads and a dimmer
  // light colour, so the front layer reads as a few separate stalks.
  const GrassStyle grass{.bladeCount = int(box.width * 0.5),
                         .farHeight = 4.0,
                         .nearHeight = box.height * 0.1,
                         .bladeWidth = 1.0,
                         .lean = 0.2,
                         .dark = kGrassDark,
                         .light = ScaleColour(kGrassLight, 0.85),
                         .seedHeadShare = 0.2,
                         .seedHead = kSeedHeads,
                         .seed = seed + 2};
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  // The clip is the whole box, while the blades are laid only in the band from `top` down to the
  // box bottom.
  PaintGrass(cr, Box{box.left, top, box.width, box.Bottom() - top}, grass);
  cairo_restore(cr);
}

void DarkenEdges(cairo_t* cr, Box box) {
  // reach is the distance from the centre to a corner: a 300×400 box gives 250.
  double reach = std::hypot(box.width, box.height) / 2;
  // Stop offsets run from the inner circle to the outer one. For reach 250 the darkening starts at
  // 112.5 px, is 35% black at 112.5 + 0.7 × 137.5 ≈ 208.8 px, and is 80% black at the corners.
  cairo_pattern_t* edges = cairo_pattern_create_radial(box.CentreX(), box.CentreY(), reach * 0.45,
                                                       box.CentreX(), box.CentreY(), reach);
  cairo_pattern_add_color_stop_rgba(edges, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(edges, 0.7, 0, 0, 0, 0.35);
  cairo_pattern_add_color_stop_rgba(edges, 1.0, 0, 0, 0, 0.8);
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_set_source(cr, edges);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(edges);
}
