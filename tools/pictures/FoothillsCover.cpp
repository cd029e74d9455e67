// Area 1's cover sprites: creosote, bunchgrass, prickly pear and cholla,
// mesquite, juniper, red sandstone boulders, sedges at the stock pond and a
// dead snag.
#include "TileAreas.h"
#include "scenery/land/Rocks.h"
#include "scenery/topdown/TopDownCacti.h"
#include "scenery/topdown/TopDownFeatures.h"
#include "scenery/topdown/TopDownPlants.h"
#include "scenery/topdown/TopDownRocks.h"

namespace {

// The centre shared by the creosote, the mesquite bush, the juniper and the sedges; the other
// roles sit a little up and left of it, or pair a bigger item there with a smaller one lower
// right.
constexpr Spot kMiddle{48, 48};
constexpr RockColours kSandstone{HexColour(0xE09468), HexColour(0x8E4E34), HexColour(0x5A2A1A)};

constexpr CrownStyle kCreosote{.leaves = {HexColour(0x3A4220), HexColour(0x9AA058)},
                               .outline = HexColour(0x1A1E0C),
                               .bark = HexColour(0x4A3A2A),
                               .branchWidth = 1.2,
                               .lobes = 5,
                               .lobeSize = 0.36,
                               .dabSize = 2.6,
                               .density = 0.75,
                               .leafStretch = 1.4,
                               .accent = HexColour(0xF0D040),
                               .accents = 4,
                               .accentSize = 0.8};

// Used as it stands for the mesquite bush and as the starting point that PaintMesquiteTree copies
// and overrides, so a change here alters both sprites.
constexpr CrownStyle kMesquite{.leaves = {HexColour(0x2E3A18), HexColour(0x88A04C)},
                               .outline = HexColour(0x141A0A),
                               .bark = HexColour(0x3A2A1C),
                               .branchWidth = 2.5,
                               .lobes = 7,
                               .lobeSize = 0.38,
                               .dabSize = 2.4,
                               .density = 0.9,
                               .leafStretch = 2.2,
                               .accent = HexColour(0xD8C070),
                               .accents = 6,
                               .accentSize = 1.0};

// No leafStretch is given, so the juniper keeps CrownStyle's default for it, unlike the creosote
// and mesquite.
constexpr CrownStyle kJuniper{.leaves = {HexColour(0x22362C), HexColour(0x6E9066)},
                              .outline = HexColour(0x0E1812),
                              .bark = HexColour(0x5A4030),
                              .branchWidth = 2.0,
                              .lobes = 6,
                              .lobeSize = 0.45,
                              .dabSize = 3.2,
                              .density = 1.3,
                              .accent = HexColour(0x8AA0C8),
                              .accents = 10,
                              .accentSize = 0.9};

// The fields are given by position, not by name, so their order must follow ClumpStyle's
// declaration.
constexpr ClumpStyle kBunchgrass{HexColour(0x86663A),
                                 HexColour(0xF0DA98),
                                 HexColour(0x3A2C14),
                                 HexColour(0xF4E8C0),
                                 3,
                                 12,
                                 1.1,
                                 0.3};

// A copy of the mesquite style, changed only for the tree: more and smaller lobes, a sparser
// crown, branches 4.0 wide against 2.5, larger dabs and a set shadow reach, painted at size 36
// against the bush's 28.
void PaintMesquiteTree(cairo_t* body, cairo_t* shadow, Random& random) {
  CrownStyle tree = kMesquite;
  tree.lobes = 8;
  tree.lobeSize = 0.34;
  tree.density = 0.7;
  tree.branchWidth = 4.0;
  tree.dabSize = 2.8;
  tree.shadowReach = 0.25;
  PaintCrownFromAbove(body, shadow, Spot{46, 46}, 36, tree, random);
}

}  // namespace

void PaintFoothillsCover(terrain::CoverSprite role, cairo_t* body, cairo_t* shadow) {
  // The seed depends only on the role, so a sprite comes out the same on every run. Where a role
  // paints two things they draw from the same sequence in turn, so reordering or adding a call
  // changes every later item in that case.
  Random random = MakeRandom(1000 + role);
  switch (role) {
    case terrain::SmallBush:
      PaintCrownFromAbove(body, shadow, kMiddle, 17, kCreosote, random);
      break;
    case terrain::TallGrass:
      // Two clumps: a larger one at 44,45 and a smaller one lower right at 60,58, in that order of
      // drawing.
      PaintGrassClumpFromAbove(body, shadow, Spot{44, 45}, 20, kBunchgrass, random);
      PaintGrassClumpFromAbove(body, shadow, Spot{60, 58}, 12, kBunchgrass, random);
      break;
    case terrain::MediumBush:
      // The prickly pear comes first at 44,44 and the cholla, smaller, at 62,60.
      PaintPricklyPearFromAbove(body, shadow, Spot{44, 44}, 20, random);
      PaintChollaFromAbove(body, shadow, Spot{62, 60}, 13, random);
      break;
    case terrain::LargeBush:
      PaintCrownFromAbove(body, shadow, kMiddle, 28, kMesquite, random);
      break;
    case terrain::SmallTree:
      PaintCrownFromAbove(body, shadow, kMiddle, 27, kJuniper, random);
      break;
    case terrain::LargeTree:
      PaintMesquiteTree(body, shadow, random);
      break;
    case terrain::Boulder:
      // The boulder and the rock pile share the sandstone colours; only their place and size
      // differ.
      PaintBoulderFromAbove(body, shadow, Spot{46, 47}, 15, kSandstone, random);
      break;
    case terrain::RockPile:
      PaintRockPileFromAbove(body, shadow, Spot{46, 46}, 30, kSandstone, random);
      break;
    case terrain::WaterPlants:
      PaintReedsFromAbove(body, shadow, kMiddle, 26, false, random);
      break;
    case terrain::Feature:
      PaintSnagFromAbove(body, shadow, Spot{46, 46}, 36, random);
      break;
    // Roles not listed paint nothing, leaving both the body and the shadow untouched.
    default:
      break;
  }
}
