// Area 3, prairie and farmland: wheat stubble in drill rows, a two-rut farm
// track, bluestem grass strips, sagebrush flats, the leaf litter under the
// shelterbelts, a slough, field stones, plum thickets and alkali flats.
#include <algorithm>
#include <cmath>

#include "TileAreas.h"
#include "TileableNoise.h"
#include "scenery/topdown/TopDownGround.h"
#include "scenery/topdown/TopDownTextures.h"

namespace {

using terrain::kTileSize;

// Texture marks span the whole tile; the variant marks use kInside, which keeps 7 pixels clear of
// each edge.
constexpr Box kWhole{0, 0, kTileSize, kTileSize};
constexpr Box kInside{7, 7, kTileSize - 14, kTileSize - 14};
// Drill rows run east and west, four to a tile.
constexpr int kRowSpacing = 8;

// The stubble mixes between these two straw colours, and the furrows darken toward kSoil.
constexpr Rgb kStrawDark = HexColour(0xB89A5A);
constexpr Rgb kStrawLight = HexColour(0xE6D090);
constexpr Rgb kSoil = HexColour(0x7A6440);
constexpr TuftStyle kBluestem{
    HexColour(0x6A4428), HexColour(0xDCA468), 7.0, 12, 0.8, HexColour(0xC88A50), 0.25, 0.3};
constexpr TuftStyle kShortGrass{
    HexColour(0x6A6A30), HexColour(0xB8B070), 3.5, 7, 0.7, HexColour(0xD8C890), 0.1, 0.2};
constexpr FoliageColours kSage{HexColour(0x56604E), HexColour(0xBAC2AA)};
// Wild plum in the wine red of its autumn leaves.
constexpr FoliageColours kPlum{HexColour(0x4A1628), HexColour(0xA83C56)};
// The green plum leaves, used in the shelterbelt litter and the thicket floor.
constexpr FoliageColours kPlumGreen{HexColour(0x2E3A1C), HexColour(0x7A8A44)};
constexpr FoliageColours kKochia{HexColour(0x4A5A24), HexColour(0x9AAA4A)};
constexpr TuftStyle kFoxtail{
    HexColour(0x5A6A2A), HexColour(0xA8B060), 4.5, 8, 0.7, HexColour(0xD8D49A), 0.4, 0.2};
// Used both in the stubble marks and as the stone colours on the base.
constexpr PebbleStyle kFieldStones{HexColour(0xE0D0C4), HexColour(0x7A6A62), 1.2, 2.4, 0.4};

// Stubble: straw-coloured ground with a furrow of darker soil between the
// drill rows, and the cut stalks standing along each row. Every look keeps
// the rows where they are, so they run on straight from tile to tile.
Image Stubble(uint32_t seed) {
  // The per-pixel base: a straw colour from large-scale mottle and fine grain, darkened along each
  // furrow.
  Image base = MakePixelImage(kTileSize, kTileSize, [seed](int x, int y) {
    double mottle = TileableFractal(x + 0.5, y + 0.5, kTileSize, 4, seed, 3);
    // The coordinates are halved and the period is kTileSize / 2, so the grain also repeats every
    // kTileSize pixels and meets itself at the tile edge.
    double grain = TileableNoise(x * 0.5, y * 0.5, kTileSize / 2, seed + 1);
    // The mottle is stretched and shifted, then nudged by the grain. For example, mottle 0.5 with
    // grain 0.5 gives 0.5, while mottle 0.2 gives 0.02. The clamp keeps the result between the two
    // straw colours.
    Rgb colour = MixColours(kStrawDark, kStrawLight,
                            std::clamp(mottle * 1.6 - 0.3 + (grain - 0.5) * 0.3, 0.0, 1.0));
    // The distance of the pixel centre from the middle of its 8-pixel band. For y=3 the band
    // middle is 4, so fromRow is 0.5 and the furrow weight is (1 - 0.5/1.6) * 0.35, about 0.24. At
    // y=0 the distance is 3.5, so there is no furrow.
    double fromRow = std::abs((y + 0.5) - kRowSpacing * (std::floor(y / kRowSpacing) + 0.5));
    double furrow = std::clamp(1.0 - fromRow / 1.6, 0.0, 1.0) * 0.35;
    // The soil mix reaches at most 0.35 * 1.4 = 0.49 where the grain is full.
    return MixColours(colour, kSoil, furrow * (0.6 + 0.8 * grain));
  });
  PaintTiledMarks(base.get(), seed + 2, [](cairo_t* cr, Random& random) {
    // One row of stalks for each band, set at 2 pixels into the band, which is 2 pixels above the
    // furrow line at 4.
    for (int row = 0; row < kTileSize / kRowSpacing; ++row) {
      double y = row * kRowSpacing + 2.0;
      // The first stalk starts randomly between 0 and 2 pixels, and the later ones follow every 2
      // to 3.5 pixels, so no two rows line up.
      for (double x = NextUnit(random) * 2; x < kTileSize; x += NextBetween(random, 2.0, 3.5)) {
        double stalkY = y + NextBetween(random, -0.7, 0.7);
        // A dark shadow square, offset by 0.6, goes down before the stalk so that the stalk covers
        // most of it.
        cairo_rectangle(cr, x + 0.6, stalkY + 0.6, 1.0, 1.0);
        cairo_set_source_rgba(cr, 0.3, 0.22, 0.1, 0.45);
        cairo_fill(cr);
        cairo_rectangle(cr, x, stalkY, 1.0, 1.0);
        SetColour(cr, MixColours(kStrawLight, HexColour(0xFFF4CC), NextUnit(random)));
        cairo_fill(cr);
      }
    }
    // Loose straws are scattered over the whole tile after the stalks and lie on top of them.
    PaintStraws(cr, kWhole, 6, kStrawDark, kStrawLight, 4.0, 0.6, random);
  });
  return base;
}

// The plain stubble. Its rowSpacing matches the spacing used by the texture.
TileLooks Base() {
  TileLooks looks;
  looks.texture = Stubble;
  // Each look has its own block of seeds, 3101 here and up to 3901 for the alkali flat. The edge
  // seeds stay inside their look's block.
  looks.seed = 3101;
  looks.rowSpacing = kRowSpacing;
  // Eight mark variants for the stubble. The last one paints nothing, so that variant stays plain
  // stubble.
  looks.marks = {
      [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kInside, 6, kStrawDark, HexColour(0xF4E4B0), 6.0, 0.8, random);
      },
      [](cairo_t* cr, Random& random) {
        // A green kochia weed come up in the stubble.
        PaintLeafClumps(cr, kInside, 1, 3.0, kKochia, random);
        // A single field stone next to the weed.
        PaintPebbles(cr, kInside, 1, kFieldStones, random);
      },
      [](cairo_t* cr, Random& random) {
        // A bare spot where the combine dropped no straw.
        PaintPatch(cr, kInside, kSoil, 13.0, 0.45, random);
      },
      [](cairo_t* cr, Random& random) {
        // A windrow of chaff, paler than the stubble.
        PaintPatch(cr, kInside, HexColour(0xF6E6B4), 15.0, 0.55, random);
        // Straws are scattered over the chaff patch so that it reads as straw and not bare ground.
        PaintStraws(cr, kInside, 8, kStrawDark, HexColour(0xF4E4B0), 3.0, 0.6, random);
      },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kFoxtail, random); },
      [](cairo_t* cr, Random& random) {
        // A few stones with a little loose straw among them.
        PaintPebbles(cr, kInside, 2, kFieldStones, random);
        PaintStraws(cr, kInside, 3, kStrawDark, kStrawLight, 4.0, 0.6, random);
      },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 2.2, kKochia, random); },
      [](cairo_t*, Random&) {},
  };
  return looks;
}

TerrainLook FarmTrack() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x8A8448), HexColour(0xB4AC6A), 4, 0.7,
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kWhole, 6, kShortGrass, random); });
  look.layer.seed = 3201;
  look.edge = TileEdgeStyle{7.0, 3.5, 3.0, 24.0, 4, 3204};
  // Draws the ruts along whichever tile edges the mask names.
  look.alongTrack = [](cairo_t* cr, int edgeMask) {
    // Two wheel ruts of bare dirt, the grass worn off between them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two parallel paths, 7 pixels to either side of the track's centre line, one for each rut.
    StrokeAlongEdges(cr, edgeMask, kTileSize, {-7.0, 7.0});
    // Three strokes over the same path, from widest to narrowest: a soft 7-pixel shoulder, a
    // 4.5-pixel opaque rut, then a thin dark line down the middle. stroke_preserve keeps the path
    // for the next pass, and each narrower pass must follow the wider one or it would be hidden.
    cairo_set_source_rgba(cr, 0.5, 0.4, 0.26, 0.5);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.58, 0.47, 0.32, 1.0);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.36, 0.27, 0.16, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  };
  return look;
}

TerrainLook Bluestem() {
  TerrainLook look;
  // Tall bluestem tufts over a rust mottle, fourteen to a tile, the densest tufts of these looks.
  look.layer.texture = MottledTexture(
      HexColour(0x7A5A32), HexColour(0xB08652), 4, 0.7,
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kWhole, 14, kBluestem, random); });
  look.layer.seed = 3301;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kBluestem, random); },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kShortGrass, random); },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 1, 3.0, kSage, random); },
  };
  look.edge = TileEdgeStyle{7.5, 5.0, 4.0, 24.0, 4, 3305};
  return look;
}

TerrainLook Sagebrush() {
  TerrainLook look;
  look.layer.texture = MottledTexture(HexColour(0x9A8E66), HexColour(0xC0B48A), 4, 0.7,
                                      [](cairo_t* cr, Random& random) {
                                        PaintGrassTufts(cr, kWhole, 5, kShortGrass, random);
                                        PaintLeafClumps(cr, kWhole, 6, 3.4, kSage, random);
                                      });
  look.layer.seed = 3401;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 3.8, kSage, random); },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kBluestem, random); },
      [](cairo_t* cr, Random& random) {
        PaintPatch(cr, kInside, HexColour(0xD8CCA4), 12.0, 0.45, random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 5.0, 3.0, 26.0, 4, 3405};
  // A light cast shadow; the thicker looks use 0.35 and 0.5.
  look.castShadow = 0.2;
  return look;
}

// The leaf litter under the trees: yellow leaf specks and green brush. It is the only look here
// with a positive relief below 0.5.
TerrainLook Shelterbelt() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x4A3E26), HexColour(0x7A6840), 4, 1.0, [](cairo_t* cr, Random& random) {
        // Fallen cottonwood leaves over the litter, and low brush.
        PaintSpecks(cr, kWhole, 14, HexColour(0xD8B040), 0.9, random);
        PaintSpecks(cr, kWhole, 8, HexColour(0x9A7A2A), 0.9, random);
        PaintLeafClumps(cr, kWhole, 8, 3.6, kPlumGreen, random);
      });
  look.layer.seed = 3501;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 4.0, kPlum, random); },
      [](cairo_t* cr, Random& random) {
        // One weathered grey log, 14 long and 2.6 thick.
        PaintFallenLogs(cr, kInside, 1, HexColour(0xA89A84), HexColour(0x4A4034), 14.0, 2.6,
                        random);
      },
      [](cairo_t* cr, Random& random) {
        PaintSpecks(cr, kInside, 10, HexColour(0xE8C450), 1.0, random);
      },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 1, 4.0, kPlumGreen, random); },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 28.0, 4, 3505};
  look.castShadow = 0.35;
  look.relief = 0.4;
  return look;
}

TerrainLook Slough() {
  TerrainLook look;
  // A water texture, not a mottled one. The slough uses the same layer seed scheme as the other
  // looks.
  look.layer.texture = [](uint32_t seed) {
    return MakeWaterTexture(
        kTileSize, seed,
        WaterStyle{HexColour(0x2E4A58), HexColour(0x56706E), HexColour(0xDCE8EC), 3});
  };
  look.layer.seed = 3601;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) {
        // Duckweed drifting on the still water.
        PaintSpecks(cr, kInside, 6, HexColour(0x7A9A3A), 0.8, random);
      },
      [](cairo_t*, Random&) {},
  };
  look.edge = TileEdgeStyle{9.5, 3.5, 1.5, 28.0, 4, 3603};
  look.bank = HexColour(0x4A4830);
  look.bankWidth = 4.0;
  look.bankStrength = 0.85;
  // The only negative relief among these looks, set alongside the bank colour, width and strength.
  look.relief = -1.0;
  return look;
}

// Uses a slab-rock texture with three rounded cells and no strata. Its relief of 1.4 is the
// highest here.
TerrainLook FieldStones() {
  // Stones heaped along the field edges, grass growing between them.
  constexpr SlabRockStyle kStones{.lit = HexColour(0xE0D0C6),
                                  .shaded = HexColour(0x76665E),
                                  .crack = HexColour(0x5A5430),
                                  .cells = 3,
                                  .strata = 0.0,
                                  .rounding = 1.0,
                                  .jointWidth = 0.35};
  TerrainLook look;
  // The lambda copies kStones, so the texture function does not depend on this function's frame.
  look.layer.texture = [=](uint32_t seed) { return MakeSlabRockTexture(kTileSize, seed, kStones); };
  look.layer.seed = 3701;
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 24.0, 4, 3704};
  look.castShadow = 0.5;
  look.relief = 1.4;
  return look;
}

TerrainLook PlumThicket() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x2A1E14), HexColour(0x4A3422), 4, 1.0, [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kWhole, 14, HexColour(0x2A1A10), HexColour(0x6A4A30), 6.0, 0.9, random);
        PaintLeafClumps(cr, kWhole, 10, 4.5, kPlumGreen, random);
        PaintLeafClumps(cr, kWhole, 8, 4.0, kPlum, random);
      });
  look.layer.seed = 3801;
  // Two variants, one red and one green, with larger clumps than in the texture.
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 5.0, kPlum, random); },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 5.0, kPlumGreen, random); },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 32.0, 4, 3805};
  look.castShadow = 0.5;
  look.relief = 0.9;
  return look;
}

TerrainLook AlkaliFlat() {
  TerrainLook look;
  // A salt crust in three near-white shades.
  look.layer.texture = [](uint32_t seed) {
    return MakeCrustTexture(kTileSize, seed, HexColour(0xF6F4EC), HexColour(0xD8D2C2),
                            HexColour(0xAAA294), 4);
  };
  look.layer.seed = 3901;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) {
        // A crust of salt blooms whiter in patches.
        PaintSpecks(cr, kInside, 5, HexColour(0xFFFFFA), 1.2, random);
      },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 1, kShortGrass, random); },
  };
  look.edge = TileEdgeStyle{7.0, 4.5, 3.0, 24.0, 4, 3904};
  return look;
}

}  // namespace

// Fills each terrain kind with its prairie look.
AreaGround MakePrairieGround() {
  AreaGround ground;
  ground.base = Base();
  ground.looks[terrain::Track] = FarmTrack();
  ground.looks[terrain::Cover] = Bluestem();
  ground.looks[terrain::DenseCover] = Sagebrush();
  ground.looks[terrain::HeavyCover] = Shelterbelt();
  ground.looks[terrain::Water] = Slough();
  ground.looks[terrain::Rock] = FieldStones();
  ground.looks[terrain::Thicket] = PlumThicket();
  // The alkali flat fills the Snow slot in this area.
  ground.looks[terrain::Snow] = AlkaliFlat();
  return ground;
}
