// Area 2, mountain forest and alpine meadow: green-gold meadow grass, a
// worn trail, tall grass and low shrubs, the dark floor under the timber, a
// clear creek, grey granite and scree, deadfall and snow patches.
#include "TileAreas.h"
#include "scenery/topdown/TopDownGround.h"
#include "scenery/topdown/TopDownTextures.h"

namespace {

using terrain::kTileSize;

constexpr Box kWhole{0, 0, kTileSize, kTileSize};
constexpr Box kInside{7, 7, kTileSize - 14, kTileSize - 14};

constexpr Rgb kMeadowDark = HexColour(0x7A8840);
constexpr Rgb kMeadowLight = HexColour(0xB2B064);
constexpr PebbleStyle kScree{HexColour(0xD4D4CC), HexColour(0x6E6E6A), 1.0, 2.2, 0.4};
constexpr TuftStyle kMeadowGrass{
    HexColour(0x5E6E2A), HexColour(0xD8D07A), 7.0, 12, 0.8, HexColour(0xF0E6B0), 0.2, 0.3};
constexpr TuftStyle kShortGrass{
    HexColour(0x5A6A2A), HexColour(0xBAB868), 3.5, 7, 0.7, HexColour(0xE0D890), 0.1, 0.2};
constexpr FoliageColours kWillow{HexColour(0x3A4A2A), HexColour(0x92A070)};
constexpr FoliageColours kServiceberry{HexColour(0x7A2E16), HexColour(0xE08A38)};
constexpr FoliageColours kSpruceSeedling{HexColour(0x142A1C), HexColour(0x3E6044)};
constexpr FoliageColours kMoss{HexColour(0x2E4020), HexColour(0x6A8240)};

// A variation's own marks, painted once inside the tile.
Image Marks(uint32_t seed, const std::function<void(cairo_t*, Random&)>& paint) {
  return MakeMarks(kTileSize, seed, paint);
}

Image Base() {
  Image base = MakeMottleTexture(kTileSize, 2101, kMeadowDark, kMeadowLight, 4);
  PaintTiledMarks(base.get(), 2102, [](cairo_t* cr, Random& random) {
    PaintStraws(cr, kWhole, 40, HexColour(0x5E6E2C), HexColour(0xB4B066), 3.0, 0.6, random);
    PaintGrassTufts(cr, kWhole, 3, kShortGrass, random);
  });
  return base;
}

Image BaseDetails(int variation) {
  return Marks(2110 + variation, [&](cairo_t* cr, Random& random) {
    if (variation == 0) {
      // Late asters and arnica in the meadow.
      PaintGrassTufts(cr, kInside, 2, kShortGrass, random);
      PaintSpecks(cr, kInside, 4, HexColour(0xF2D040), 0.8, random);
      PaintSpecks(cr, kInside, 3, HexColour(0xA888D0), 0.8, random);
    } else {
      PaintPebbles(cr, kInside, 4, kScree, random);
      PaintGrassTufts(cr, kInside, 1, kMeadowGrass, random);
    }
  });
}

TerrainLook Trail() {
  TerrainLook look;
  look.pattern =
      MakeMottleTexture(kTileSize, 2201, HexColour(0x7A6A40), HexColour(0xA89A62), 4, 0.5);
  look.details[1] = Marks(
      2203, [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 3, kScree, random); });
  look.edge = TileEdgeStyle{7.5, 4.0, 4.0, 16.0, 4, 2204};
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
    StrokeAlongEdges(cr, edgeMask, kTileSize, {-2.0, 2.0});
    cairo_set_source_rgba(cr, 0.66, 0.54, 0.38, 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  };
  return look;
}

TerrainLook TallGrass() {
  TerrainLook look;
  look.pattern =
      MakeMottleTexture(kTileSize, 2301, HexColour(0x8A8A3A), HexColour(0xC8BC68), 4, 0.6);
  PaintTiledMarks(look.pattern.get(), 2302, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kWhole, 14, kMeadowGrass, random);
  });
  look.details[0] = Marks(2303, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kInside, 2, kMeadowGrass, random);
  });
  look.details[1] = Marks(2304, [](cairo_t* cr, Random& random) {
    PaintSpecks(cr, kInside, 4, HexColour(0xF2D040), 0.8, random);
  });
  look.edge = TileEdgeStyle{7.5, 5.0, 4.0, 16.0, 4, 2305};
  return look;
}

TerrainLook Shrubs() {
  TerrainLook look;
  look.pattern =
      MakeMottleTexture(kTileSize, 2401, HexColour(0x5E6A30), HexColour(0x9A9A50), 4, 0.55);
  PaintTiledMarks(look.pattern.get(), 2402, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kWhole, 5, kMeadowGrass, random);
    PaintLeafClumps(cr, kWhole, 8, 3.8, kWillow, random);
    PaintLeafClumps(cr, kWhole, 2, 3.2, kServiceberry, random);
  });
  look.details[0] = Marks(2403, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 3.5, kServiceberry, random);
  });
  look.details[1] = Marks(2404, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 3.8, kWillow, random);
  });
  look.edge = TileEdgeStyle{9.0, 5.0, 3.0, 16.0, 4, 2405};
  look.castShadow = 0.2;
  return look;
}

TerrainLook ForestFloor() {
  TerrainLook look;
  look.pattern = MakeMottleTexture(kTileSize, 2501, HexColour(0x3A3222), HexColour(0x6A5A3A), 4);
  PaintTiledMarks(look.pattern.get(), 2502, [](cairo_t* cr, Random& random) {
    PaintStraws(cr, kWhole, 40, HexColour(0x5A4228), HexColour(0xA0804E), 3.0, 0.6, random);
    PaintLeafClumps(cr, kWhole, 6, 3.0, kMoss, random);
    PaintLeafClumps(cr, kWhole, 4, 3.5, kSpruceSeedling, random);
  });
  look.details[0] = Marks(2503, [](cairo_t* cr, Random& random) {
    PaintFallenLogs(cr, kInside, 1, HexColour(0x9A8A74), HexColour(0x4A3E30), 16.0, 3.0, random);
  });
  look.details[1] = Marks(2504, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 4.0, kMoss, random);
    PaintSpecks(cr, kInside, 3, HexColour(0xC84A2A), 0.8, random);
  });
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 14.0, 4, 2505};
  look.castShadow = 0.35;
  look.relief = 0.4;
  return look;
}

TerrainLook Creek() {
  TerrainLook look;
  look.pattern = MakeWaterTexture(
      kTileSize, 2601,
      WaterStyle{HexColour(0x2A5868), HexColour(0x5E9090), HexColour(0xEAF6F4), 5});
  look.details[0] = Marks(2602, [](cairo_t* cr, Random& random) {
    // Stones on the bed, seen through clear water.
    PebbleStyle bed{HexColour(0x7A9A90), HexColour(0x3A5858), 1.2, 2.2, 0.25};
    PaintPebbles(cr, kInside, 4, bed, random);
  });
  look.edge = TileEdgeStyle{9.5, 3.5, 1.5, 16.0, 4, 2603};
  look.bank = HexColour(0x6A685A);
  look.bankWidth = 4.0;
  look.bankStrength = 0.8;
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
  look.pattern = MakeSlabRockTexture(kTileSize, 2701, kGranite);
  look.details[0] = MakeSlabRockTexture(kTileSize, 2702, kGranite);
  look.details[1] = MakeSlabRockTexture(kTileSize, 2703, kGranite);
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 12.0, 4, 2704};
  look.bank = HexColour(0x9A9A92);
  look.bankWidth = 2.5;
  look.bankStrength = 0.55;
  look.castShadow = 0.55;
  look.relief = 1.6;
  return look;
}

TerrainLook Deadfall() {
  TerrainLook look;
  look.pattern = MakeMottleTexture(kTileSize, 2801, HexColour(0x2A2418), HexColour(0x4A4030), 4);
  PaintTiledMarks(look.pattern.get(), 2802, [](cairo_t* cr, Random& random) {
    PaintStraws(cr, kWhole, 20, HexColour(0x3A2E1E), HexColour(0x7A6444), 4.0, 0.7, random);
    PaintLeafClumps(cr, kWhole, 6, 3.5, kSpruceSeedling, random);
    PaintFallenLogs(cr, kWhole, 3, HexColour(0xB8AC98), HexColour(0x5A4E40), 28.0, 3.6, random);
    PaintLeafClumps(cr, kWhole, 4, 3.0, kSpruceSeedling, random);
  });
  look.details[0] = Marks(2803, [](cairo_t* cr, Random& random) {
    PaintFallenLogs(cr, kInside, 1, HexColour(0xC8BCA8), HexColour(0x5A4E40), 18.0, 4.0, random);
  });
  look.details[1] = Marks(2804, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 4.5, kSpruceSeedling, random);
  });
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 14.0, 4, 2805};
  look.castShadow = 0.5;
  look.relief = 0.8;
  return look;
}

TerrainLook Snow() {
  auto snow = [](uint32_t seed) {
    return MakeSnowTexture(kTileSize, seed, HexColour(0xF6FAFE), HexColour(0xA8B8D2));
  };
  TerrainLook look;
  look.pattern = snow(2901);
  look.details[0] = snow(2902);
  look.details[1] = snow(2903);
  look.edge = TileEdgeStyle{8.5, 4.5, 3.0, 16.0, 4, 2904};
  look.relief = 0.5;
  return look;
}

}  // namespace

AreaGround MakeMountainGround() {
  AreaGround ground;
  ground.base = Base();
  for (int variation = 0; variation < terrain::kVariations; ++variation)
    ground.baseDetails[variation] = BaseDetails(variation);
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
