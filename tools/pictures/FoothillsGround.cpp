// Area 1, the dry foothills: ochre dirt and gravel, pale sandy washes,
// bunchgrass and creosote, mesquite thickets, a muddy stock pond, red
// sandstone outcrops and white caliche flats.
#include <cmath>

#include "TileAreas.h"
#include "scenery/topdown/TopDownGround.h"
#include "scenery/topdown/TopDownTextures.h"

namespace {

using terrain::kTileSize;

// The whole tile, used by every tiled texture's painter so its pebbles, straws and tufts may fill
// it to the edges.
constexpr Box kWhole{0, 0, kTileSize, kTileSize};
// The tile less 7 pixels on every side, used by all the marks, so their patches, pebbles and
// plants keep that clear margin from the tile's edges.
constexpr Box kInside{7, 7, kTileSize - 14, kTileSize - 14};

constexpr Rgb kDirtDark = HexColour(0xB88A52);
constexpr Rgb kDirtLight = HexColour(0xDDBA82);
// The three pebble grades: the third and fourth numbers rise from gravel (0.5, 1.1) to stones
// (1.2, 2.4) to cobble (2.6, 3.6), keeping the grades apart in size.
constexpr PebbleStyle kGravel{HexColour(0xD8C0A0), HexColour(0x8A6448), 0.5, 1.1, 0.3};
constexpr PebbleStyle kStones{HexColour(0xE4B890), HexColour(0x8E5434), 1.2, 2.4, 0.4};
constexpr PebbleStyle kCobble{HexColour(0xEAC09A), HexColour(0x7E4A2E), 2.6, 3.6, 0.45};
// The tall grass tuft; the grama below is the same kind of style with every number smaller and
// lower, so it reads as a short sward.
constexpr TuftStyle kBunchgrass{
    HexColour(0x7A6434), HexColour(0xE4CC88), 7.0, 12, 0.8, HexColour(0xF0DCA8), 0.15, 0.3};
constexpr TuftStyle kGrama{
    HexColour(0x7A7038), HexColour(0xC8C07A), 3.5, 7, 0.7, HexColour(0xE8D8A0), 0.3, 0.25};
// Two foliage colour pairs shared by the ground's leaf clumps: creosote lighter, mesquite darker.
constexpr FoliageColours kCreosote{HexColour(0x3E4420), HexColour(0x8E9450)};
constexpr FoliageColours kMesquite{HexColour(0x2E3A18), HexColour(0x74883E)};

// The plain ground under every other look: mottled dirt with gravel and straw over the whole tile,
// and eight marks, each painting into the inner box with the random it is handed.
TileLooks Base() {
  TileLooks looks;
  looks.texture = MottledTexture(kDirtDark, kDirtLight, 4, 1.0, [](cairo_t* cr, Random& random) {
    PaintPebbles(cr, kWhole, 16, kGravel, random);
    PaintStraws(cr, kWhole, 4, HexColour(0x9A7A48), HexColour(0xE4CC94), 4.0, 0.6, random);
  });
  looks.seed = 101;
  looks.marks = {
      [](cairo_t* cr, Random& random) {
        PaintPebbles(cr, kInside, 3, kStones, random);
        PaintGrassTufts(cr, kInside, 1, kGrama, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintGrassTufts(cr, kInside, 2, kBunchgrass, random);
        PaintPebbles(cr, kInside, 2, kStones, random);
      },
      [](cairo_t* cr, Random& random) {
        // Darker, coarser gravel where the slope sheds its rain.
        PaintPatch(cr, kInside, HexColour(0x9A6A3E), 14.0, 0.45, random);
        PaintPebbles(cr, kInside, 6, kGravel, random);
      },
      [](cairo_t* cr, Random& random) {
        // A pale spot of blown sand.
        PaintPatch(cr, kInside, HexColour(0xF0DAAA), 15.0, 0.55, random);
        PaintStraws(cr, kInside, 3, HexColour(0x9A7A48), HexColour(0xE4CC94), 4.0, 0.6, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintCracks(cr, kInside, 2, HexColour(0x6A4A2A), 10.0, random);
        PaintPebbles(cr, kInside, 1, kStones, random);
      },
      [](cairo_t* cr, Random& random) {
        PaintLeafClumps(cr, kInside, 1, 2.6, kCreosote, random);
        PaintPebbles(cr, kInside, 2, kGravel, random);
      },
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 1, kCobble, random); },
      [](cairo_t* cr, Random& random) {
        PaintGrassTufts(cr, kInside, 3, kGrama, random);
        PaintPatch(cr, kInside, HexColour(0xA8784A), 10.0, 0.3, random);
      },
  };
  return looks;
}

// The Track look: pale sand with gravel, a shallow negative relief like the pond's, and a line
// drawn along its tracked edges.
TerrainLook Wash() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0xDCC496), HexColour(0xF2E2BC), 8, 1.0,
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kWhole, 6, kGravel, random); });
  look.layer.seed = 201;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 4, kStones, random); },
      [](cairo_t* cr, Random& random) {
        PaintPatch(cr, kInside, HexColour(0xC8A87A), 12.0, 0.4, random);
      },
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 1, kCobble, random); },
  };
  look.edge = TileEdgeStyle{8.0, 4.0, 3.0, 24.0, 4, 204};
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

// The Cover look: tufted grass over darker dirt, its marks adding more grass, a creosote clump or
// stones.
TerrainLook Bunchgrass() {
  TerrainLook look;
  look.layer.texture = MottledTexture(HexColour(0x8A7040), HexColour(0xB89C60), 4, 0.6,
                                      [](cairo_t* cr, Random& random) {
                                        PaintGrassTufts(cr, kWhole, 12, kBunchgrass, random);
                                        PaintGrassTufts(cr, kWhole, 5, kGrama, random);
                                      });
  look.layer.seed = 301;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 2, kBunchgrass, random); },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 1, 3.0, kCreosote, random); },
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 3, kStones, random); },
  };
  look.edge = TileEdgeStyle{7.5, 5.0, 4.0, 24.0, 4, 305};
  return look;
}

// Denser cover: grass with creosote clumps and the lightest cast shadow, 0.2, of the four looks
// that set one.
TerrainLook Brush() {
  TerrainLook look;
  look.layer.texture = MottledTexture(HexColour(0x8A7040), HexColour(0xB09060), 4, 0.55,
                                      [](cairo_t* cr, Random& random) {
                                        PaintGrassTufts(cr, kWhole, 8, kBunchgrass, random);
                                        PaintLeafClumps(cr, kWhole, 5, 3.2, kCreosote, random);
                                      });
  look.layer.seed = 401;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 3.5, kCreosote, random); },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 3, kBunchgrass, random); },
      [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kInside, 4, HexColour(0x5A4428), HexColour(0x9A7A50), 6.0, 0.9, random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 5.0, 3.0, 26.0, 4, 405};
  look.castShadow = 0.2;
  return look;
}

// Cast shadow 0.4 and relief 0.6, both between the brush's and the catclaw thicket's.
TerrainLook MesquiteThicket() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x5A4426), HexColour(0x8A6A40), 4, 1.0, [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kWhole, 14, HexColour(0x3A2A18), HexColour(0x7A5A36), 5.0, 0.8, random);
        PaintLeafClumps(cr, kWhole, 11, 4.2, kMesquite, random);
      });
  look.layer.seed = 501;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 4.5, kMesquite, random); },
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 1, 5.5, kCreosote, random); },
      [](cairo_t* cr, Random& random) {
        PaintFallenLogs(cr, kInside, 1, HexColour(0xA08464), HexColour(0x4A3626), 12.0, 2.2,
                        random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 28.0, 4, 505};
  look.castShadow = 0.4;
  look.relief = 0.6;
  return look;
}

TerrainLook StockPond() {
  TerrainLook look;
  // Its texture is built straight from the seed as water, not mottled and dotted like the dry
  // looks.
  look.layer.texture = [](uint32_t seed) {
    return MakeWaterTexture(
        kTileSize, seed,
        WaterStyle{HexColour(0x4A5E58), HexColour(0x7A8A78), HexColour(0xE8EEDC), 4});
  };
  look.layer.seed = 601;
  // The first mark paints nothing, so a tile given it shows plain water.
  look.layer.marks = {
      [](cairo_t*, Random&) {},
      [](cairo_t* cr, Random& random) {
        PaintSpecks(cr, kInside, 3, HexColour(0x9AAA88), 0.7, random);
      },
  };
  look.edge = TileEdgeStyle{9.5, 3.5, 1.5, 28.0, 4, 603};
  // A dark bank 4 pixels wide and strong, with the lowest relief of the area, -1.0.
  look.bank = HexColour(0x5E4630);
  look.bankWidth = 4.0;
  look.bankStrength = 0.85;
  look.relief = -1.0;
  return look;
}

// The highest relief, 1.6, and the strongest cast shadow, 0.55, of the area's looks.
TerrainLook Sandstone() {
  constexpr SlabRockStyle kSandstone{.lit = HexColour(0xEAA67E),
                                     .shaded = HexColour(0x9A4C32),
                                     .crack = HexColour(0x4A2216),
                                     .cells = 2,
                                     .strata = 0.35,
                                     .rounding = 0.5,
                                     .jointWidth = 0.12};
  TerrainLook look;
  // Each look is a different lie of the slabs inside the tile.
  look.layer.texture = [=](uint32_t seed) {
    return MakeSlabRockTexture(kTileSize, seed, kSandstone);
  };
  look.layer.seed = 701;
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 24.0, 4, 704};
  look.bank = HexColour(0xA0644A);
  look.bankWidth = 2.5;
  look.bankStrength = 0.5;
  look.castShadow = 0.55;
  look.relief = 1.6;
  return look;
}

// The darkest and fullest look, packing more straws and mesquite and creosote clumps into its
// texture than the mesquite thicket.
TerrainLook CatclawThicket() {
  TerrainLook look;
  look.layer.texture = MottledTexture(
      HexColour(0x2A2214), HexColour(0x4A3A22), 4, 1.0, [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kWhole, 18, HexColour(0x2A1E12), HexColour(0x6A5030), 7.0, 1.0, random);
        PaintLeafClumps(cr, kWhole, 16, 4.5, kMesquite, random);
        PaintLeafClumps(cr, kWhole, 6, 3.0, kCreosote, random);
      });
  look.layer.seed = 801;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintLeafClumps(cr, kInside, 2, 5.0, kMesquite, random); },
      [](cairo_t* cr, Random& random) {
        PaintStraws(cr, kInside, 5, HexColour(0x4A3A2A), HexColour(0x8A7860), 8.0, 1.2, random);
      },
  };
  look.edge = TileEdgeStyle{9.0, 4.5, 2.0, 32.0, 4, 805};
  look.castShadow = 0.5;
  look.relief = 0.9;
  return look;
}

// A pale crust texture with a few gravel and grama marks; it fills the Snow slot below.
TerrainLook Caliche() {
  TerrainLook look;
  look.layer.texture = [](uint32_t seed) {
    return MakeCrustTexture(kTileSize, seed, HexColour(0xF2E8D0), HexColour(0xDCCAA6),
                            HexColour(0xC0AA84), 4);
  };
  look.layer.seed = 901;
  look.layer.marks = {
      [](cairo_t* cr, Random& random) { PaintPebbles(cr, kInside, 2, kGravel, random); },
      [](cairo_t* cr, Random& random) { PaintGrassTufts(cr, kInside, 1, kGrama, random); },
  };
  look.edge = TileEdgeStyle{7.0, 4.5, 3.0, 24.0, 4, 904};
  return look;
}

}  // namespace

// Each terrain kind gets its look; the Snow slot holds the caliche flats, and any kind not set
// here keeps a default-constructed look.
AreaGround MakeFoothillsGround() {
  AreaGround ground;
  ground.base = Base();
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
