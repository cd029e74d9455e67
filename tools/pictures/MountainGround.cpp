// Area 2, mountain forest and alpine meadow: green-gold meadow grass, a
// worn trail, tall grass and low shrubs, the dark floor under the timber, a
// clear creek, grey granite and scree, deadfall and snow patches.
#include "TileAreas.h"
#include "scenery/topdown/TopDownGround.h"
#include "scenery/topdown/TopDownTextures.h"

namespace {

using terrain::kTileSize;

// Textures cover the whole tile with kWhole. Marks use kInside, which keeps them at least 7 px
// from every tile edge.
constexpr Box kWhole{0, 0, kTileSize, kTileSize};
constexpr Box kInside{7, 7, kTileSize - 14, kTileSize - 14};

constexpr Rgb kMeadowDark = HexColour(0x7A8840);
constexpr Rgb kMeadowLight = HexColour(0xB2B064);
// Scree also supplies the trail's pebble mark, and the granite stone is used in the base's fifth
// mark.
constexpr PebbleStyle kScree{HexColour(0xD4D4CC), HexColour(0x6E6E6A), 1.0, 2.2, 0.4};
constexpr PebbleStyle kGraniteStone{HexColour(0xDCDAD2), HexColour(0x64646A), 2.6, 3.6, 0.45};
constexpr TuftStyle kMeadowGrass{
    HexColour(0x5E6E2A), HexColour(0xD8D07A), 7.0, 12, 0.8, HexColour(0xF0E6B0), 0.2, 0.3};
constexpr TuftStyle kShortGrass{
    HexColour(0x5A6A2A), HexColour(0xBAB868), 3.5, 7, 0.7, HexColour(0xE0D890), 0.1, 0.2};
constexpr FoliageColours kWillow{HexColour(0x3A4A2A), HexColour(0x92A070)};
// Huckleberry in its autumn crimson, the shrub layer's fall colour.
constexpr FoliageColours kHuckleberry{HexColour(0x4E1420), HexColour(0xA8303E)};
constexpr FoliageColours kSpruceSeedling{HexColour(0x142A1C), HexColour(0x3E6044)};
constexpr FoliageColours kMoss{HexColour(0x2E4020), HexColour(0x6A8240)};
constexpr Rgb kAster = HexColour(0xA888D0);
constexpr Rgb kArnica = HexColour(0xF2D040);
constexpr Rgb kLupine = HexColour(0x6A70C8);

// The texture callback lays 40 straws and 3 short tufts over the whole tile. The marks list holds
// eight separate painters, each adding its own small detail inside kInside.
TileLooks Base() {
  TileLooks looks;
  looks.texture =
      MottledTexture(kMeadowDark, kMeadowLight, 4, 1.0, [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kWhole, 40, HexColour(0x5E6E2C), HexColour(0xB4B066), 3.0, 0.6, random);
        PaintGrassTufts(cr, kWhole, 3, kShortGrass, random);
      });
  // Area 2's layer seeds are 2101, 2201 and so on up to 2901, one hundred apart. The edge seeds
  // (2204, 2305, ...) sit within each look's own hundred.
  looks.seed = 2101;
  looks.marks = {
      [](cairo_t* cr, Random& random) {
        // Late asters and arnica in the meadow.
        PaintGrassTufts(cr, kInside, 2, kShortGrass, random);
        PaintSpecks(cr, kInside, 4, kArnica, 0.8, random);
        PaintSpecks(cr, kInside, 3, kAster, 0.8, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintPebbles(cr, kInside, 4, kScree, random);
        PaintGrassTufts(cr, kInside, 1, kMeadowGrass, random);
      },
      [](cairo_t* cr, Random& random) {
        // A wet swale where the grass grows greener.
        PaintPatch(cr, kInside, HexColour(0x5A7A30), 15.0, 0.5, random);
        PaintGrassTufts(cr, kInside, 2, kMeadowGrass, random);
      },
      [](cairo_t* cr, Random& random) {
        // Cured grass gone pale on a dry hump.
        PaintPatch(cr, kInside, HexColour(0xD0C47A), 14.0, 0.5, random);
        PaintStraws(cr, kInside, 6, HexColour(0x9A9050), HexColour(0xE8DC98), 4.0, 0.6, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintPebbles(cr, kInside, 1, kGraniteStone, random);
        PaintGrassTufts(cr, kInside, 1, kShortGrass, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintGrassTufts(cr, kInside, 2, kShortGrass, random);
        PaintSpecks(cr, kInside, 5, kLupine, 0.8, random);
      },
      [](cairo_t* cr, Random& random) {
        // Spruce needles and a cone blown down from the timber.
        PaintStraws(cr, kInside, 8, HexColour(0x5A4228), HexColour(0x8A6A40), 2.5, 0.6, random);
        PaintPebbles(cr, kInside, 1,
                     PebbleStyle{HexColour(0x9A7048), HexColour(0x4A3020), 1.4, 1.8, 0.35}, random);
      },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 3, kMeadowGrass, random); },
  };
  return looks;
}

TerrainLook Trail() {
  TerrainLook look;
  // Passing an empty MarkPainter adds no extra detail to the mottled dirt.
  look.layer.texture =
      MottledTexture(HexColour(0x7A6A40), HexColour(0xA89A62), 4, 0.5, MarkPainter{});
  look.layer.seed = 2201;
  // The first mark is an empty painter, so choosing it adds nothing to the tile.
  look.layer.marks = {
      [](cairo_t*, Random&) {},
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 3, kScree, random); },
  };
  look.edge = TileEdgeStyle{7.5, 4.0, 4.0, 24.0, 4, 2204};
  // The path is stroked at the tile centre, first 13 wide at alpha 0.45. `stroke_preserve` keeps
  // that path, which is then stroked again 8 wide at 0.9, leaving a 2.5 px faint margin ((13 - 8)
  // / 2) on each side of the solid core. Round caps are set first so the ends are rounded.
  look.alongTrack = [](cairo_t* cr, int edgeMask) {
    // The trodden path itself: bare brown dirt, softer at its sides.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeAlongEdges(cr, edgeMask, kTileSize, {0.0});
    cairo_set_source_rgba(cr, 0.45, 0.34, 0.22, 0.45);
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.52, 0.4, 0.27, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Two pale 1 px lines are drawn 2 px either side of the centre, inside the 8 px core, which
    // reaches 4 px out.
    StrokeAlongEdges(cr, edgeMask, kTileSize, {-2.0, 2.0});
    cairo_set_source_rgba(cr, 0.66, 0.54, 0.38, 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  };
  return look;
}

TerrainLook TallGrass() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x8A8A3A), HexColour(0xC8BC68), 4, 0.6,
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kWhole, 14, kMeadowGrass, random); });
  look.layer.seed = 2301;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kMeadowGrass, random); },
      [](cairo_t* cr, Random& random) { PaintSpecks(cr, kInside, 4, kArnica, 0.8, random); },
      [](cairo_t* cr, Random& random) { PaintSpecks(cr, kInside, 4, kAster, 0.8, random); },
  };
  look.edge = TileEdgeStyle{7.5, 5.0, 4.0, 24.0, 4, 2305};
  return look;
}

TerrainLook Shrubs() {
  TerrainLook look;
  // The texture mixes 5 grass tufts, 8 willow clumps and 2 huckleberry clumps, so willow dominates
  // and crimson shows here and there.
  look.layer.texture = MottledTexture(HexColour(0x5E6A30), HexColour(0x9A9A50), 4, 0.55,
                                      [](cairo_t* cr, Random& random) {
                                        PaintGrassTufts(cr, kWhole, 5, kMeadowGrass, random);
                                        PaintLeafClumps(cr, kWhole, 8, 3.8, kWillow, random);
                                        PaintLeafClumps(cr, kWhole, 2, 3.2, kHuckleberry, random);
                                      });
  look.layer.seed = 2401;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) {
        PaintLeafClumps(cr, kInside, 2, 3.5, kHuckleberry, random);
      },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 3.8, kWillow, random); },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kMeadowGrass, random); },
  };
  look.edge = TileEdgeStyle{9.0, 5.0, 3.0, 26.0, 4, 2405};
  // This is the lightest cast shadow of the looks that set one. Forest floor uses 0.35, deadfall
  // 0.5 and granite 0.55.
  look.castShadow = 0.2;
  return look;
}

TerrainLook ForestFloor() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x3A3222), HexColour(0x6A5A3A), 4, 1.0, [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kWhole, 40, HexColour(0x5A4228), HexColour(0xA0804E), 3.0, 0.6, random);
        PaintLeafClumps(cr, kWhole, 6, 3.0, kMoss, random);
        PaintLeafClumps(cr, kWhole, 4, 3.5, kSpruceSeedling, random);
      });
  look.layer.seed = 2501;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) {
        PaintFallenLogs(cr, kInside, 1, HexColour(0x9A8A74), HexColour(0x4A3E30), 16.0, 3.0,
                        random);
      },
      [](cairo_t* cr, Random& random) {
        PaintLeafClumps(cr, kInside, 2, 4.0, kMoss, random);
        // These small red specks are painted over the moss clumps from the line above.
        PaintSpecks(cr, kInside, 3, HexColour(0xB02A34), 0.8, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintLeafClumps(cr, kInside, 1, 4.0, kSpruceSeedling, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintPatch(cr, kInside, HexColour(0x7A6440), 14.0, 0.45, random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 28.0, 4, 2505};
  look.castShadow = 0.35;
  look.relief = 0.4;
  return look;
}

TerrainLook Creek() {
  TerrainLook look;
  // The texture is a callable taking the seed. The water is built by MakeWaterTexture rather than
  // MottledTexture.
  look.layer.texture = [](uint32_t seed) {
    return MakeWaterTexture(
        kTileSize, seed,
        WaterStyle{HexColour(0x2A5868), HexColour(0x5E9090), HexColour(0xEAF6F4), 5});
  };
  look.layer.seed = 2601;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) {
        // Stones on the bed, seen through clear water.
        PebbleStyle bed{HexColour(0x7A9A90), HexColour(0x3A5858), 1.2, 2.2, 0.25};
        PaintPebbles(cr, kInside, 4, bed, random);
      },
      [](cairo_t*, Random&) {},
  };
  look.edge = TileEdgeStyle{9.5, 3.5, 1.5, 28.0, 4, 2603};
  // Creek and granite are the only looks here that set a bank colour, width and strength.
  look.bank = HexColour(0x6A685A);
  look.bankWidth = 4.0;
  look.bankStrength = 0.8;
  // This is the only negative relief among these looks. Granite's 1.6 is the largest.
  look.relief = -1.1;
  return look;
}

TerrainLook Granite() {
  constexpr SlabRockStyle kGranite{.lit = HexColour(0xD6D4CC),
                                   .shaded = HexColour(0x6A6A6C),
                                   .crack = HexColour(0x3A3A3E),
                                   .cells = 2,
                                   .strata = 0.0,
                                   .rounding = 0.8,
                                   .jointWidth = 0.06};
  TerrainLook look;
  // `[=]` copies kGranite into the callable.
  look.layer.texture = [=](uint32_t seed) {
    return MakeSlabRockTexture(kTileSize, seed, kGranite);
  };
  look.layer.seed = 2701;
  look.layer.marks = {
      [](cairo_t*, Random&) {},
      [](cairo_t* cr, Random& random) {
        // Pale green map lichen on the stone.
        PaintSpecks(cr, kInside, 5, HexColour(0xB8C880), 1.0, random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 24.0, 4, 2704};
  look.bank = HexColour(0x9A9A92);
  look.bankWidth = 2.5;
  look.bankStrength = 0.55;
  look.castShadow = 0.55;
  look.relief = 1.6;
  return look;
}

TerrainLook Deadfall() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x2A2418), HexColour(0x4A4030), 4, 1.0, [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kWhole, 20, HexColour(0x3A2E1E), HexColour(0x7A6444), 4.0, 0.7, random);
        PaintLeafClumps(cr, kWhole, 6, 3.5, kSpruceSeedling, random);
        // These three logs (28.0) are longer than the single 18.0 log in the first mark. Leaf
        // clumps are painted both before and after them.
        PaintFallenLogs(cr, kWhole, 3, HexColour(0xB8AC98), HexColour(0x5A4E40), 28.0, 3.6, random);
        PaintLeafClumps(cr, kWhole, 4, 3.0, kSpruceSeedling, random);
      });
  look.layer.seed = 2801;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) {
        PaintFallenLogs(cr, kInside, 1, HexColour(0xC8BCA8), HexColour(0x5A4E40), 18.0, 4.0,
                        random);
      },
      [](cairo_t* cr, Random& random) {
        PaintLeafClumps(cr, kInside, 2, 4.5, kSpruceSeedling, random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 32.0, 4, 2805};
  look.castShadow = 0.5;
  look.relief = 0.8;
  return look;
}

TerrainLook Snow() {
  TerrainLook look;
  look.layer.texture = [](uint32_t seed) {
    return MakeSnowTexture(kTileSize, seed, HexColour(0xF6FAFE), HexColour(0xA8B8D2));
  };
  // No marks are assigned, so the snow layer keeps the default marks of TerrainLook.
  look.layer.seed = 2901;
  look.edge = TileEdgeStyle{8.5, 4.5, 3.0, 28.0, 4, 2904};
  look.relief = 0.5;
  return look;
}

}  // namespace

// Each of the eight terrain kinds listed gets its own look, and the base covers the plain ground.
// Any kind not assigned here keeps AreaGround's default entry.
AreaGround MakeMountainGround() {
  AreaGround ground;
  ground.base = Base();
  ground.looks[terrain::Track] = Trail();
  ground.looks[terrain::Cover] = TallGrass();
  ground.looks[terrain::DenseCover] = Shrubs();
  ground.looks[terrain::HeavyCover] = ForestFloor();
  ground.looks[terrain::Water] = Creek();
  ground.looks[terrain::Rock] = Granite();
  ground.looks[terrain::Thicket] = Deadfall();
  ground.looks[terrain::Snow] = Snow();
  return ground;
}
