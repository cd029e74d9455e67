// Area 2's cover sprites: willow, meadow grass, huckleberry in its autumn
// crimson (no orange: blaze orange is the hunter's), a willow thicket, a
// clump of golden aspens, a spruce, granite boulders and talus, sedges by
// the creek and a stump with a fallen log.
#include "TileAreas.h"
#include "scenery/land/Rocks.h"
#include "scenery/topdown/TopDownFeatures.h"
#include "scenery/topdown/TopDownPlants.h"
#include "scenery/topdown/TopDownRocks.h"

namespace {

// This is the shared centre for the single-crown sprites and the reeds. The grass, tree, rocks and
// stump use nearby spots such as (46, 46) instead.
constexpr Spot kMiddle{48, 48};
// The same three granite colours serve both the boulder and the rock pile.
constexpr RockColours kGranite{HexColour(0xC4C4BC), HexColour(0x5E5E5E), HexColour(0x34343A)};

// The large-bush thicket copies this style and only raises lobes from 5 to 7.
constexpr CrownStyle kWillow{.leaves = {HexColour(0x3E4E30), HexColour(0xA8B282)},
                             .outline = HexColour(0x182010),
                             .bark = HexColour(0x6A3A22),
                             .branchWidth = 1.5,
                             .lobes = 5,
                             .lobeSize = 0.38,
                             .dabSize = 2.6,
                             .density = 0.9,
                             .leafStretch = 2.4};

// This is the only crown here with accents: eight of them in 0x2A1A4A.
constexpr CrownStyle kHuckleberry{.leaves = {HexColour(0x5A1622), HexColour(0xC83A48)},
                                  .outline = HexColour(0x24080C),
                                  .bark = HexColour(0x5A4034),
                                  .branchWidth = 1.8,
                                  .lobes = 6,
                                  .lobeSize = 0.4,
                                  .dabSize = 3.0,
                                  .density = 1.0,
                                  .leafStretch = 1.3,
                                  .accent = HexColour(0x2A1A4A),
                                  .accents = 8,
                                  .accentSize = 1.0};

// Aspen's shadowReach of 0.5 is larger than the spruce's 0.3.
constexpr CrownStyle kAspen{.leaves = {HexColour(0xA06E1A), HexColour(0xFADC62)},
                            .outline = HexColour(0x3A2408),
                            .bark = HexColour(0xECE8DC),
                            .branchWidth = 2.2,
                            .lobes = 5,
                            .lobeSize = 0.42,
                            .dabSize = 3.0,
                            .density = 0.85,
                            .leafStretch = 1.0,
                            .shadowReach = 0.5};

constexpr ConiferStyle kSpruce{.needles = {HexColour(0x0E2016), HexColour(0x64905E)},
                               .outline = HexColour(0x06100A),
                               .whorls = 4,
                               .shadowReach = 0.3};

constexpr ClumpStyle kMeadowGrass{HexColour(0x5E6E2A),
                                  HexColour(0xE8DA86),
                                  HexColour(0x222A0E),
                                  HexColour(0xF0E6B0),
                                  3,
                                  13,
                                  1.1,
                                  0.3};

// The three crowns have radii 16, 14 and 13 around the sprite centre. All three draw from one
// Random in call order, so reordering or resizing one changes the crowns that follow it.
void PaintAspenClump(cairo_t* body, cairo_t* shadow, Random& random) {
  PaintCrownFromAbove(body, shadow, Spot{38, 38}, 16, kAspen, random);
  PaintCrownFromAbove(body, shadow, Spot{59, 44}, 14, kAspen, random);
  PaintCrownFromAbove(body, shadow, Spot{45, 60}, 13, kAspen, random);
}

}  // namespace

// Each painter is given both the body and the shadow context. Seeding with 2000 + role makes every
// sprite repeat exactly between runs, without depending on the other sprites.
void PaintMountainCover(terrain::CoverSprite role, cairo_t* body, cairo_t* shadow) {
  Random random = MakeRandom(2000 + role);
  switch (role) {
    case terrain::SmallBush:
      PaintCrownFromAbove(body, shadow, kMiddle, 17, kWillow, random);
      break;
    case terrain::TallGrass:
      PaintGrassClumpFromAbove(body, shadow, Spot{44, 45}, 20, kMeadowGrass, random);
      // The second, smaller clump sits down and to the right of the first. It takes its random
      // numbers after the first clump, so its shape depends on that clump.
      PaintGrassClumpFromAbove(body, shadow, Spot{61, 57}, 12, kMeadowGrass, random);
      break;
    case terrain::MediumBush:
      PaintCrownFromAbove(body, shadow, kMiddle, 22, kHuckleberry, random);
      break;
    // The braces are needed because `thicket` is declared inside this case.
    case terrain::LargeBush: {
      CrownStyle thicket = kWillow;
      thicket.lobes = 7;
      PaintCrownFromAbove(body, shadow, kMiddle, 29, thicket, random);
      break;
    }
    case terrain::SmallTree:
      PaintAspenClump(body, shadow, random);
      break;
    case terrain::LargeTree:
      PaintConiferFromAbove(body, shadow, Spot{46, 46}, 36, kSpruce, random);
      break;
    case terrain::Boulder:
      PaintBoulderFromAbove(body, shadow, Spot{46, 47}, 16, kGranite, random);
      break;
    case terrain::RockPile:
      PaintRockPileFromAbove(body, shadow, Spot{46, 46}, 30, kGranite, random);
      break;
    case terrain::WaterPlants:
      PaintReedsFromAbove(body, shadow, kMiddle, 24, false, random);
      break;
    case terrain::Feature:
      PaintStumpAndLogFromAbove(body, shadow, Spot{46, 46}, 34, random);
      break;
    // Roles not listed here paint nothing, which leaves both contexts untouched.
    default:
      break;
  }
}
