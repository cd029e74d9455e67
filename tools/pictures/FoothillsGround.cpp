// Area 1, the dry foothills: ochre dirt and gravel, pale sandy washes,
// bunchgrass and creosote, mesquite thickets, a muddy stock pond, red
// sandstone outcrops and white caliche flats.
#include <cmath>

#include "TileAreas.h"
#include "scenery/topdown/TopDownGround.h"
#include "scenery/topdown/TopDownTextures.h"

namespace {

using terrain::kTileSize;

constexpr Box kWhole{0, 0, kTileSize, kTileSize};
constexpr Box kInside{7, 7, kTileSize - 14, kTileSize - 14};

constexpr Rgb kDirtDark = HexColour(0xB88A52);
constexpr Rgb kDirtLight = HexColour(0xDDBA82);
constexpr PebbleStyle kGravel{HexColour(0xD8C0A0), HexColour(0x8A6448), 0.5, 1.1, 0.3};
constexpr PebbleStyle kStones{HexColour(0xE4B890), HexColour(0x8E5434), 1.2, 2.4, 0.4};
constexpr TuftStyle kBunchgrass{
    HexColour(0x7A6434), HexColour(0xE4CC88), 7.0, 12, 0.8, HexColour(0xF0DCA8), 0.15, 0.3};
constexpr TuftStyle kGrama{
    HexColour(0x7A7038), HexColour(0xC8C07A), 3.5, 7, 0.7, HexColour(0xE8D8A0), 0.3, 0.25};
constexpr FoliageColours kCreosote{HexColour(0x3E4420), HexColour(0x8E9450)};
constexpr FoliageColours kMesquite{HexColour(0x2E3A18), HexColour(0x74883E)};

// A variation's own marks, painted once inside the tile.
Image Marks(uint32_t seed, const std::function<void(cairo_t*, Random&)>& paint) {
  return MakeMarks(kTileSize, seed, paint);
}

Image Base() {
  Image base = MakeMottleTexture(kTileSize, 101, kDirtDark, kDirtLight, 4);
  PaintTiledMarks(base.get(), 102, [](cairo_t* cr, Random& random) {
    PaintPebbles(cr, kWhole, 16, kGravel, random);
    PaintStraws(cr, kWhole, 4, HexColour(0x9A7A48), HexColour(0xE4CC94), 4.0, 0.6, random);
  });
  return base;
}

Image BaseDetails(int variation) {
  return Marks(110 + variation, [&](cairo_t* cr, Random& random) {
    if (variation == 0) {
      PaintPebbles(cr, kInside, 3, kStones, random);
      PaintGrassTufts(cr, kInside, 1, kGrama, random);
    } else {
      PaintGrassTufts(cr, kInside, 2, kBunchgrass, random);
      PaintPebbles(cr, kInside, 2, kStones, random);
    }
  });
}

TerrainLook Wash() {
  TerrainLook look;
  look.pattern = MakeMottleTexture(kTileSize, 201, HexColour(0xDCC496), HexColour(0xF2E2BC), 8);
  PaintTiledMarks(look.pattern.get(), 202, [](cairo_t* cr, Random& random) {
    PaintPebbles(cr, kWhole, 6, kGravel, random);
  });
  look.details[1] = Marks(
      203, [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 4, kStones, random); });
  look.edge = TileEdgeStyle{8.0, 4.0, 3.0, 16.0, 4, 204};
  look.relief = -0.3;
  look.alongTrack = [](cairo_t* cr, int edgeMask) {
    // The damp low line where the last flood ran.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeAlongEdges(cr, edgeMask, kTileSize, {0.0});
    cairo_set_source_rgba(cr, 0.62, 0.5, 0.34, 0.18);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    StrokeAlongEdges(cr, edgeMask, kTileSize, {-4.0, 4.0});
    cairo_set_source_rgba(cr, 0.5, 0.38, 0.24, 0.25);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  };
  return look;
}

TerrainLook Bunchgrass() {
  TerrainLook look;
  look.pattern =
      MakeMottleTexture(kTileSize, 301, HexColour(0x8A7040), HexColour(0xB89C60), 4, 0.6);
  PaintTiledMarks(look.pattern.get(), 302, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kWhole, 12, kBunchgrass, random);
    PaintGrassTufts(cr, kWhole, 5, kGrama, random);
  });
  look.details[0] = Marks(303, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kInside, 2, kBunchgrass, random);
  });
  look.details[1] = Marks(304, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 1, 3.0, kCreosote, random);
  });
  look.edge = TileEdgeStyle{7.5, 5.0, 4.0, 16.0, 4, 305};
  return look;
}

TerrainLook Brush() {
  TerrainLook look;
  look.pattern =
      MakeMottleTexture(kTileSize, 401, HexColour(0x8A7040), HexColour(0xB09060), 4, 0.55);
  PaintTiledMarks(look.pattern.get(), 402, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kWhole, 8, kBunchgrass, random);
    PaintLeafClumps(cr, kWhole, 5, 3.2, kCreosote, random);
  });
  look.details[0] = Marks(403, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 3.5, kCreosote, random);
  });
  look.details[1] = Marks(404, [](cairo_t* cr, Random& random) {
    PaintGrassTufts(cr, kInside, 3, kBunchgrass, random);
  });
  look.edge = TileEdgeStyle{9.0, 5.0, 3.0, 16.0, 4, 405};
  look.castShadow = 0.2;
  return look;
}

TerrainLook MesquiteThicket() {
  TerrainLook look;
  look.pattern = MakeMottleTexture(kTileSize, 501, HexColour(0x5A4426), HexColour(0x8A6A40), 4);
  PaintTiledMarks(look.pattern.get(), 502, [](cairo_t* cr, Random& random) {
    PaintStraws(cr, kWhole, 14, HexColour(0x3A2A18), HexColour(0x7A5A36), 5.0, 0.8, random);
    PaintLeafClumps(cr, kWhole, 11, 4.2, kMesquite, random);
  });
  look.details[0] = Marks(503, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 4.5, kMesquite, random);
  });
  look.details[1] = Marks(504, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 1, 5.5, kCreosote, random);
  });
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 14.0, 4, 505};
  look.castShadow = 0.4;
  look.relief = 0.6;
  return look;
}

TerrainLook StockPond() {
  TerrainLook look;
  look.pattern = MakeWaterTexture(
      kTileSize, 601, WaterStyle{HexColour(0x4A5E58), HexColour(0x7A8A78), HexColour(0xE8EEDC), 4});
  look.details[1] = Marks(602, [](cairo_t* cr, Random& random) {
    PaintSpecks(cr, kInside, 3, HexColour(0x9AAA88), 0.7, random);
  });
  look.edge = TileEdgeStyle{9.5, 3.5, 1.5, 16.0, 4, 603};
  look.bank = HexColour(0x5E4630);
  look.bankWidth = 4.0;
  look.bankStrength = 0.85;
  look.relief = -1.0;
  return look;
}

TerrainLook Sandstone() {
  constexpr SlabRockStyle kSandstone{.lit = HexColour(0xEAA67E),
                                     .shaded = HexColour(0x9A4C32),
                                     .crack = HexColour(0x4A2216),
                                     .cells = 2,
                                     .strata = 0.35,
                                     .rounding = 0.5,
                                     .jointWidth = 0.12};
  TerrainLook look;
  look.pattern = MakeSlabRockTexture(kTileSize, 701, kSandstone);
  // Each variation is a different lie of the slabs inside the tile.
  look.details[0] = MakeSlabRockTexture(kTileSize, 702, kSandstone);
  look.details[1] = MakeSlabRockTexture(kTileSize, 703, kSandstone);
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 12.0, 4, 704};
  look.bank = HexColour(0xA0644A);
  look.bankWidth = 2.5;
  look.bankStrength = 0.5;
  look.castShadow = 0.55;
  look.relief = 1.6;
  return look;
}

TerrainLook CatclawThicket() {
  TerrainLook look;
  look.pattern = MakeMottleTexture(kTileSize, 801, HexColour(0x2A2214), HexColour(0x4A3A22), 4);
  PaintTiledMarks(look.pattern.get(), 802, [](cairo_t* cr, Random& random) {
    PaintStraws(cr, kWhole, 18, HexColour(0x2A1E12), HexColour(0x6A5030), 7.0, 1.0, random);
    PaintLeafClumps(cr, kWhole, 16, 4.5, kMesquite, random);
    PaintLeafClumps(cr, kWhole, 6, 3.0, kCreosote, random);
  });
  look.details[0] = Marks(803, [](cairo_t* cr, Random& random) {
    PaintLeafClumps(cr, kInside, 2, 5.0, kMesquite, random);
  });
  look.details[1] = Marks(804, [](cairo_t* cr, Random& random) {
    PaintStraws(cr, kInside, 5, HexColour(0x4A3A2A), HexColour(0x8A7860), 8.0, 1.2, random);
  });
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 14.0, 4, 805};
  look.castShadow = 0.5;
  look.relief = 0.9;
  return look;
}

TerrainLook Caliche() {
  TerrainLook look;
  look.pattern = MakeCrustTexture(kTileSize, 901, HexColour(0xF2E8D0), HexColour(0xDCCAA6),
                                  HexColour(0xC0AA84), 4);
  look.details[0] = Marks(
      902, [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 2, kGravel, random); });
  look.details[1] = Marks(
      903, [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 1, kGrama, random); });
  look.edge = TileEdgeStyle{7.0, 4.5, 3.0, 16.0, 4, 904};
  return look;
}

}  // namespace

AreaGround MakeFoothillsGround() {
  AreaGround ground;
  ground.base = Base();
  for (int variation = 0; variation < terrain::kVariations; ++variation)
    ground.baseDetails[variation] = BaseDetails(variation);
  ground.looks[terrain::Track] = Wash();
  ground.looks[terrain::Cover] = Bunchgrass();
  ground.looks[terrain::DenseCover] = Brush();
  ground.looks[terrain::HeavyCover] = MesquiteThicket();
  ground.looks[terrain::Water] = StockPond();
  ground.looks[terrain::Rock] = Sandstone();
  ground.looks[terrain::Thicket] = CatclawThicket();
  ground.looks[terrain::Snow] = Caliche();
  return ground;
}
