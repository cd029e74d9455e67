// Area 3's cover sprites: sagebrush, bluestem, wild plum in its wine-red
// autumn leaves (no orange: blaze orange is the hunter's), a plum thicket, a
// silvery Russian olive, a cottonwood of the shelterbelts, field stones,
// cattails at the slough and round hay bales.
#include "TileAreas.h"
#include "scenery/land/Rocks.h"
#include "scenery/topdown/TopDownFeatures.h"
#include "scenery/topdown/TopDownPlants.h"
#include "scenery/topdown/TopDownRocks.h"

namespace {

// The common centre for the sagebrush, plum and cattail sprites; the other sprites sit a pixel or
// two up and left of it.
constexpr Spot kMiddle{48, 48};
// Shared by the boulder and the rock pile, so the two stone sprites come out in the same colours.
constexpr RockColours kFieldStone{HexColour(0xD8C4B8), HexColour(0x6E5E58), HexColour(0x3A2E2A)};

// Grey-green sage with thin branches and small dabs; its density of 1.1 is the highest of the four
// crowns here.
constexpr CrownStyle kSagebrush{.leaves = {HexColour(0x56604E), HexColour(0xC4CCB4)},
                                .outline = HexColour(0x222820),
                                .bark = HexColour(0x5A5040),
                                .branchWidth = 1.4,
                                .lobes = 6,
                                .lobeSize = 0.4,
                                .dabSize = 2.6,
                                .density = 1.1,
                                .leafStretch = 1.3};

// The only crown style here that sets accents: eight purple ones at size 1.1 over the wine-red
// leaves. The thicket below copies it and clears them.
constexpr CrownStyle kPlum{.leaves = {HexColour(0x4E1A2A), HexColour(0xB44A5E)},
                           .outline = HexColour(0x200A10),
                           .bark = HexColour(0x3A2418),
                           .branchWidth = 1.8,
                           .lobes = 6,
                           .lobeSize = 0.4,
                           .dabSize = 3.2,
                           .density = 1.0,
                           .leafStretch = 1.5,
                           .accent = HexColour(0x4A1E50),
                           .accents = 8,
                           .accentSize = 1.1};

// Silvery leaves stretched to 2.2, the longest of these crowns, with a short cast shadow of 0.3.
constexpr CrownStyle kRussianOlive{.leaves = {HexColour(0x4E5A4A), HexColour(0xC0CAB0)},
                                   .outline = HexColour(0x1C2218),
                                   .bark = HexColour(0x4A3A30),
                                   .branchWidth = 2.5,
                                   .lobes = 6,
                                   .lobeSize = 0.4,
                                   .dabSize = 2.8,
                                   .density = 0.9,
                                   .leafStretch = 2.2,
                                   .shadowReach = 0.3};

// The heaviest branches, at 4.5, and eight lobes; it is also drawn at the largest radius, 38.
constexpr CrownStyle kCottonwood{.leaves = {HexColour(0x4E5A22), HexColour(0xEAD46A)},
                                 .outline = HexColour(0x1A1E08),
                                 .bark = HexColour(0x6A665C),
                                 .branchWidth = 4.5,
                                 .lobes = 8,
                                 .lobeSize = 0.36,
                                 .dabSize = 3.6,
                                 .density = 0.9,
                                 .leafStretch = 1.1,
                                 .shadowReach = 0.25};

// Used for both tufts of the tall-grass sprite, so the two clumps match.
constexpr ClumpStyle kBluestem{HexColour(0x6A3A22),
                               HexColour(0xE4AC6C),
                               HexColour(0x2A160A),
                               HexColour(0xC07A44),
                               3,
                               13,
                               1.1,
                               0.35};

// Two overlapping crowns, one still green and one in autumn red. Both draw from the same random
// stream, so swapping the calls would change the shapes of both crowns.
void PaintPlumThicket(cairo_t* body, cairo_t* shadow, Random& random) {
  CrownStyle green = kPlum;
  green.leaves = FoliageColours{HexColour(0x34401E), HexColour(0x8A9A4A)};
  green.accents = 0;
  // The green crown is painted first, lower and to the right, so the red crown at 42,42 laps over
  // it.
  PaintCrownFromAbove(body, shadow, Spot{56, 54}, 20, green, random);
  PaintCrownFromAbove(body, shadow, Spot{42, 42}, 22, kPlum, random);
}

}  // namespace

// Paints the cover sprite for one role onto the body and shadow surfaces. The seed is fixed for
// each role, so a role gives the same sprite on every run. Roles that are not listed leave both
// surfaces untouched.
void PaintPrairieCover(terrain::CoverSprite role, cairo_t* body, cairo_t* shadow) {
  // Within a case every call draws from this one stream, so reordering or adding calls changes
  // every later shape.
  Random random = MakeRandom(3000 + role);
  switch (role) {
    case terrain::SmallBush:
      PaintCrownFromAbove(body, shadow, kMiddle, 16, kSagebrush, random);
      break;
    case terrain::TallGrass:
      // The larger clump is drawn first, then a smaller one down and to the right, using the same
      // style.
      PaintGrassClumpFromAbove(body, shadow, Spot{44, 45}, 21, kBluestem, random);
      PaintGrassClumpFromAbove(body, shadow, Spot{62, 58}, 12, kBluestem, random);
      break;
    case terrain::MediumBush:
      PaintCrownFromAbove(body, shadow, kMiddle, 22, kPlum, random);
      break;
    case terrain::LargeBush:
      PaintPlumThicket(body, shadow, random);
      break;
    case terrain::SmallTree:
      PaintCrownFromAbove(body, shadow, Spot{47, 47}, 27, kRussianOlive, random);
      break;
    case terrain::LargeTree:
      PaintCrownFromAbove(body, shadow, Spot{46, 46}, 38, kCottonwood, random);
      break;
    case terrain::Boulder:
      PaintBoulderFromAbove(body, shadow, Spot{46, 47}, 16, kFieldStone, random);
      break;
    case terrain::RockPile:
      PaintRockPileFromAbove(body, shadow, Spot{46, 46}, 30, kFieldStone, random);
      break;
    case terrain::WaterPlants:
      PaintReedsFromAbove(body, shadow, kMiddle, 26, true, random);
      break;
    case terrain::Feature:
      PaintHayBalesFromAbove(body, shadow, Spot{46, 46}, 40, random);
      break;
    // Any other role paints nothing.
    default:
      break;
  }
}
