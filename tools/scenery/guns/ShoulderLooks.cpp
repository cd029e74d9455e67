/*
 * Builds the SurfaceLook values the shoulder view paints with: a shade-to-light colour ramp, a
 * highlight colour, its gloss, tightness and mirror strength, and a modelling laid across round
 * parts. SteelLook picks a metal look by finish. FlatSteelLook keeps that look but swaps its
 * modelling for BoxPart. WoodLook builds its ramp from the design's two wood colours.
 */
#include "scenery/guns/ShoulderLooks.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};

// A round part: dark at both edges, a lit stripe left of the middle.
RoundModelling RoundPart(Rgb shade, Rgb light, double strength) {
  // Stops run from the left silhouette edge (0) to the right (1), with alpha scaled by strength.
  // At strength 1.0 the left edge is 0.6 dark and the lit stripe peaks at 0.27 with alpha 0.5. The
  // stripe is gone by 0.42, and the right edge darkens to 0.65.
  return RoundModelling{{0.0, shade, 0.6 * strength},  {0.12, shade, 0.15 * strength},
                        {0.27, light, 0.5 * strength}, {0.42, light, 0.0},
                        {0.7, shade, 0.15 * strength}, {1.0, shade, 0.65 * strength}};
}

// A flat-sided part: only its edges catch the light or fall into shade.
RoundModelling BoxPart(Rgb light) {
  // Only the first 6% takes the light, fading from alpha 0.3. The dark starts at 0.5 and reaches
  // 0.4 at the right edge.
  return RoundModelling{{0.0, light, 0.3},
                        {0.06, light, 0.0},
                        {0.5, kBlack, 0.0},
                        {0.85, kBlack, 0.1},
                        {1.0, kBlack, 0.4}};
}

SurfaceLook BluedLook() {
  // Fields in order: ramp, shine, gloss 0.85, tightness 28, mirror 0.5, then the round modelling.
  return SurfaceLook{{{0.0, HexColour(0x0C0E12)},
                      {0.3, HexColour(0x1A1E28)},
                      {0.55, HexColour(0x2E3440)},
                      {0.8, HexColour(0x4A5468)},
                      {1.0, HexColour(0x76809A)}},
                     HexColour(0xC4CEE2),
                     0.85,
                     28.0,
                     0.5,
                     RoundPart(kBlack, HexColour(0xDCE6FA), 1.0)};
}

SurfaceLook SilverLook() {
  return SurfaceLook{{{0.0, HexColour(0x4A4844)},
                      {0.35, HexColour(0x8E8C84)},
                      {0.7, HexColour(0xC8C6BC)},
                      {1.0, HexColour(0xF4F2EA)}},
                     HexColour(0xFFFFFF),
                     0.8,
                     24.0,
                     0.45,
                     RoundPart(HexColour(0x201E1A), HexColour(0xFFFFFF), 0.9)};
}

// The grey ground of case hardening; its colours are laid over it after.
SurfaceLook CaseLook() {
  return SurfaceLook{
      {{0.0, HexColour(0x3A3832)}, {0.45, HexColour(0x7A7568)}, {1.0, HexColour(0xDCD4C4)}},
      HexColour(0xF4F0E8),
      0.6,
      22.0,
      0.3,
      RoundPart(HexColour(0x1A1610), HexColour(0xFFF8EC), 0.8)};
}

}  // namespace

// Blued is also the result for any finish the switch doesn't list.
SurfaceLook SteelLook(MetalFinish finish) {
  switch (finish) {
    case MetalFinish::EngravedSilver:
      return SilverLook();
    case MetalFinish::CaseColoured:
      return CaseLook();
    case MetalFinish::Blued:
      break;
  }
  return BluedLook();
}

// The ramp reaches past the design's colours, from woodDark at 0.6 up to woodLight at 1.1.
SurfaceLook WoodLook(const GunDesign& design) {
  return SurfaceLook{{{0.0, ScaleColour(design.woodDark, 0.6)},
                      {0.45, design.woodDark},
                      {0.88, design.woodLight},
                      {1.0, ScaleColour(design.woodLight, 1.1)}},
                     HexColour(0xFFE6C0),
                     0.35,
                     14.0,
                     0.1,
                     RoundPart(HexColour(0x1E0C02), HexColour(0xFFE8C8), 0.5)};
}

SurfaceLook FlatSteelLook(MetalFinish finish) {
  // Only the modelling changes, so flat and round parts of one finish keep the same ramp, shine
  // and reflection. Blued edges catch a bluish light, the others white.
  SurfaceLook look = SteelLook(finish);
  look.modelling =
      BoxPart(finish == MetalFinish::Blued ? HexColour(0xC8D4F0) : HexColour(0xFFFFFF));
  return look;
}
