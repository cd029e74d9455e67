/*
 * Checks how coveys of game birds are laid out for a hunt and how a single covey then moves, each
 * test on a GameState of its own. InitCoveys is seeded through game->random and judged by the
 * species, tile, size and flags it writes into the coveys, and by the bag tallies and species
 * names it resets. One test replays the same seed through a separate RandomSource to fix the exact
 * order of draws. CoveyAI and CoveyFlyAway are driven on covey 4 alone, over habitat painted cell
 * by cell, and judged by that covey's tile, mode and target afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "birds/Coveys.h"
#include "state/GameState.h"

namespace {

struct Cell {
  int x;
  int y;
};

class CoveysTest : public ::testing::Test {
 protected:
  // Paints every cell, so a test starts from a uniform field before SetHabitat marks the cells
  // that matter.
  void FillHabitat(int16_t habitat) {
    for (MapCell& cell : game->FieldMap.cells) cell.Habitat = habitat;
  }

  void SetHabitat(const std::vector<Cell>& cells, int16_t habitat) {
    for (const Cell& cell : cells) game->FieldMap(cell.x, cell.y).Habitat = habitat;
  }

  // Always slot 4, the index the movement tests pass to CoveyAI and CoveyFlyAway; the covey's
  // other fields keep whatever the state held.
  Covey& PlaceCovey(int x, int y, int16_t mode) {
    Covey& covey = game->Coveys[4];
    covey.TileX = int16_t(x);
    covey.TileY = int16_t(y);
    covey.Mode = mode;
    return covey;
  }

  // gtest builds a new fixture for each test, so every test starts from a fresh GameState.
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

// Bird habitat in a third of the cells, inside the placement square and
// outside it, with other ground between.
void LaySparseHabitat(GameState& game) {
  for (int x = kMapMin; x <= kMapMax; ++x) {
    for (int y = kMapMin; y <= kMapMax; ++y) {
      // Cells where x + y is a multiple of 3 get habitat 2, the rest 1 for even x and 3 for odd x:
      // (10,11) sums to 21 and gets 2, (10,12) gets 1, (11,12) gets 3.
      game.FieldMap(x, y).Habitat = int16_t((x + y) % 3 == 0 ? 2 : 1 + (x % 2) * 2);
    }
  }
}

// What an area yields: its species and each species' covey sizes.
struct AreaYield {
  int16_t location;
  std::map<int, std::pair<int, int>> counts;  // species -> smallest, largest
};

TEST_F(CoveysTest, PlacesEachAreasSpeciesWithTheirCoveySizes) {
  // Area 1 yields species 1 to 3, area 2 species 3 to 6, area 3 species 7 to 10, each with an
  // inclusive range of covey sizes.
  const AreaYield areas[] = {
      {1, {{1, {1, 5}}, {2, {3, 5}}, {3, {1, 4}}}},
      {2, {{3, {2, 4}}, {4, {1, 2}}, {5, {1, 3}}, {6, {3, 5}}}},
      {3, {{7, {1, 3}}, {8, {3, 7}}, {9, {1, 3}}, {10, {1, 2}}}},
  };
  LaySparseHabitat(*game);
  for (const AreaYield& area : areas) {
    SCOPED_TRACE(testing::Message() << "area " << area.location);
    std::map<int, std::set<int>> seen;
    // Two hundred seeds are meant to show every size in each range; a size never drawn fails the
    // comparison below as surely as one outside the range.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      game->random.Seed(seed);
      InitCoveys(*game, area.location);
      for (const Covey& covey : game->Coveys) {
        ASSERT_EQ(area.counts.count(covey.Species), 1u) << "species " << covey.Species;
        ASSERT_GE(covey.TileX, 10);
        ASSERT_LE(covey.TileX, 109);
        ASSERT_GE(covey.TileY, 10);
        ASSERT_LE(covey.TileY, 109);
        // Placement must end on habitat 2 only, so cells of habitat 1 and 3 around it never hold a
        // covey.
        ASSERT_EQ(game->FieldMap(covey.TileX, covey.TileY).Habitat, 2);
        ASSERT_EQ(covey.Found, 0);
        seen[covey.Species].insert(covey.Count);
      }
    }
    for (const auto& [species, range] : area.counts) {
      std::set<int> every;
      for (int count = range.first; count <= range.second; ++count) every.insert(count);
      EXPECT_EQ(seen[species], every) << "sizes of species " << species;
    }
  }
}

// The draws in their order, covey after covey: species, then positions until
// one lands on bird habitat, then the covey's size.
TEST_F(CoveysTest, DrawsSpeciesThenPositionsThenSize) {
  FillHabitat(1);
  // Habitat 2 only on every seventh column of rows 30, 31 and 80, so most position draws miss and
  // the redraw loop is exercised.
  for (int x = 10; x <= 109; x += 7) SetHabitat({{x, 30}, {x, 31}, {x, 80}}, 2);
  // Taken from area 3's table: species 8 has sizes 3 to 7, a span of 5 starting at 3.
  const int sizeSpan[4] = {3, 5, 3, 2};  // species 7..10 in area 3
  const int sizeFirst[4] = {1, 3, 1, 1};
  game->random.Seed(77);
  InitCoveys(*game, 3);

  RandomSource expected;
  expected.Seed(77);
  // Mirrors the game's draw, floor(Next() * span) + first; a draw of 0.5 with span 100 and first
  // 10 gives 60.
  auto draw = [&expected](int span, int first) {
    return int(std::floor(expected.Next() * double(span))) + first;
  };
  // Replays the draws covey by covey in array order, so InitCoveys must fill the coveys in that
  // order.
  for (const Covey& covey : game->Coveys) {
    const int species = draw(4, 7);
    int x = 0;
    int y = 0;
    do {
      x = draw(100, 10);
      y = draw(100, 10);
    } while (game->FieldMap(x, y).Habitat != 2);
    const int count = draw(sizeSpan[species - 7], sizeFirst[species - 7]);
    EXPECT_EQ(covey.Species, species);
    EXPECT_EQ(covey.TileX, x);
    EXPECT_EQ(covey.TileY, y);
    EXPECT_EQ(covey.Count, count);
  }
}

TEST_F(CoveysTest, EveryHuntEmptiesTheBagAndNamesTheSpecies) {
  const std::string names[10] = {
      "Scaled Quail", "Gambels Quail",      "Blue Grouse", "Whitetailed Ptarmigan", "Ruffed Grouse",
      "Chukar",       "Sharptailed Grouse", "Bobwhite",    "Sage Grouse",           "Pheasant"};
  LaySparseHabitat(*game);
  // Includes locations that place no coveys; the bag and names are reset for those too.
  for (int16_t location : {-1, 0, 1, 2, 3, 4}) {
    SCOPED_TRACE(testing::Message() << "location " << location);
    // Non-zero tallies and a dummy name show that InitCoveys overwrites them.
    for (BagTally& tally : game->GameBag) tally = {5, 9};
    for (std::string& name : game->SpeciesNames) name = "old";

    InitCoveys(*game, location);

    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(game->GameBag[i].CountA, 0);
      EXPECT_EQ(game->GameBag[i].CountB, 0);
      EXPECT_EQ(game->SpeciesNames[i], names[i]);
    }
  }
}

TEST_F(CoveysTest, LocationsOutsideTheAreasPlaceNoCoveysAndDrawNothing) {
  LaySparseHabitat(*game);
  for (int16_t location : {-1, 0, 4, 300}) {
    SCOPED_TRACE(testing::Message() << "location " << location);
    // Marks slots 0 to 10 with set values: TileX is the slot number, Species 5, Found -1, Count 6.
    for (int c = 0; c <= 10; ++c) game->Coveys[c] = Covey{int16_t(c), 2, 3, 4, 5, -1, 6, 1};
    game->random.Seed(5);
    // Reading the first draw and seeding again lets the test see whether InitCoveys consumed any
    // draw.
    const float firstDraw = game->random.Next();
    game->random.Seed(5);

    InitCoveys(*game, location);

    EXPECT_EQ(game->random.Next(), firstDraw);
    for (int c = 0; c <= 10; ++c) {
      const Covey& covey = game->Coveys[c];
      EXPECT_EQ(covey.TileX, c);
      EXPECT_EQ(covey.Species, 5);
      EXPECT_EQ(covey.Found, -1);
      EXPECT_EQ(covey.Count, 6);
    }
  }
}

TEST_F(CoveysTest, NewHuntKeepsTargetsAndModesAndClearsFound) {
  LaySparseHabitat(*game);
  for (int c = 0; c <= 10; ++c) {
    Covey& covey = game->Coveys[c];
    covey.TargetX = int16_t(70 + c);
    covey.TargetY = int16_t(30 - c);
    covey.Mode = int16_t(c % 3);
    covey.Found = -1;
  }
  game->random.Seed(3);
  // A placing area, so the check covers a hunt that does lay out coveys.
  InitCoveys(*game, 1);
  for (int c = 0; c <= 10; ++c) {
    const Covey& covey = game->Coveys[c];
    EXPECT_EQ(covey.TargetX, 70 + c);
    EXPECT_EQ(covey.TargetY, 30 - c);
    EXPECT_EQ(covey.Mode, c % 3);
    EXPECT_EQ(covey.Found, 0);
  }
}

// Without bird habitat in 10..109 the placement draw would never end: the
// coveys get their species and no birds.
TEST_F(CoveysTest, AreaWithoutBirdHabitatGetsEmptyCoveys) {
  FillHabitat(1);
  // Habitat 2 lies only on column 110 and row 9, just outside 10 to 109, so no position draw can
  // succeed.
  for (int y = kMapMin; y <= kMapMax; ++y) SetHabitat({{110, y}, {y, 9}}, 2);
  // Count 4 and Found -1 beforehand show Count forced to 0, Found cleared and the tile left as it
  // was.
  for (Covey& covey : game->Coveys) covey = Covey{50, 60, 0, 0, 0, -1, 4, 0};
  game->random.Seed(11);

  InitCoveys(*game, 2);

  std::set<int> species;
  for (const Covey& covey : game->Coveys) {
    species.insert(covey.Species);
    EXPECT_EQ(covey.Count, 0);
    EXPECT_EQ(covey.Found, 0);
    EXPECT_EQ(covey.TileX, 50);
    EXPECT_EQ(covey.TileY, 60);
  }
  // Species are still drawn from area 2's range, 3 to 6.
  EXPECT_GE(*species.begin(), 3);
  EXPECT_LE(*species.rbegin(), 6);
}

// A covey on habitat 2 looking around it; better cells are habitat 3.
struct CoverCase {
  const char* name;
  Cell covey;
  std::vector<Cell> better;
  bool picks;
  Cell target;
};

TEST_F(CoveysTest, LookingCoveyTargetsTheLastBetterCellInScanOrder) {
  // Scan goes column by column, x outer and y inner, both rising, within 20 cells each way and
  // only 6 to 124. In the first case x = 62 is the highest column in the window and within it y =
  // 44 follows y = 31, so (62,44) is last; (71,50) is 21 cells off and falls outside.
  const CoverCase cases[] = {
      {"last in scan order", {50, 50}, {{35, 70}, {62, 31}, {62, 44}, {40, 69}}, true, {62, 44}},
      {"window is 20 cells each way", {50, 50}, {{30, 30}, {71, 50}, {50, 71}}, true, {30, 30}},
      {"rows past 124 left out", {10, 110}, {{20, 124}, {20, 125}, {30, 126}}, true, {20, 124}},
      {"columns past 124 left out", {110, 50}, {{124, 40}, {125, 30}}, true, {124, 40}},
      {"rows below 6 left out", {10, 10}, {{8, 8}, {20, 5}}, true, {8, 8}},
      {"columns below 6 left out", {10, 50}, {{5, 50}}, false, {0, 0}},
      {"nothing better nearby", {50, 50}, {{29, 50}, {50, 29}, {71, 71}}, false, {0, 0}},
  };
  for (const CoverCase& one : cases) {
    SCOPED_TRACE(one.name);
    FillHabitat(1);
    SetHabitat({one.covey}, 2);
    // Habitat 2 equals the covey's own cell, so a target needs strictly higher habitat.
    SetHabitat({{one.covey.x + 3, one.covey.y + 3}}, 2);  // as good, not better
    SetHabitat(one.better, 3);
    Covey& covey = PlaceCovey(one.covey.x, one.covey.y, CoveyLooking);
    // Marker values that show the target is left alone when nothing better is found.
    covey.TargetX = -5;
    covey.TargetY = -6;

    CoveyAI(*game, 4);

    EXPECT_EQ(covey.TileX, one.covey.x);
    EXPECT_EQ(covey.TileY, one.covey.y);
    EXPECT_EQ(covey.Mode, one.picks ? CoveyWalking : CoveyLooking);
    EXPECT_EQ(covey.TargetX, one.picks ? one.target.x : -5);
    EXPECT_EQ(covey.TargetY, one.picks ? one.target.y : -6);
  }
}

struct StepCase {
  const char* name;
  Cell from;
  Cell target;
  int16_t landingHabitat;
  Cell to;
  int16_t mode;
};

TEST_F(CoveysTest, WalkingCoveyTakesOneDiagonalStep) {
  // Each step moves one cell diagonally toward the target, with a zero difference counted as
  // positive: same column steps right, same row steps down. Only landing on habitat 2 settles;
  // habitat 1 or 3 sends the covey back to looking.
  const StepCase cases[] = {
      {"up and left onto habitat 2", {50, 50}, {40, 45}, 2, {49, 49}, CoveySettled},
      {"down and right onto other ground", {50, 50}, {60, 52}, 3, {51, 51}, CoveyLooking},
      {"target in the same column steps right", {50, 50}, {50, 40}, 1, {51, 49}, CoveyLooking},
      {"target in the same row steps down", {50, 50}, {40, 50}, 2, {49, 51}, CoveySettled},
      {"standing on the target steps past it", {50, 50}, {50, 50}, 0, {51, 51}, CoveyLooking},
  };
  for (const StepCase& one : cases) {
    SCOPED_TRACE(one.name);
    FillHabitat(1);
    SetHabitat({one.to}, one.landingHabitat);
    Covey& covey = PlaceCovey(one.from.x, one.from.y, CoveyWalking);
    covey.TargetX = int16_t(one.target.x);
    covey.TargetY = int16_t(one.target.y);

    CoveyAI(*game, 4);

    EXPECT_EQ(covey.TileX, one.to.x);
    EXPECT_EQ(covey.TileY, one.to.y);
    EXPECT_EQ(covey.Mode, one.mode);
    EXPECT_EQ(covey.TargetX, one.target.x);
    EXPECT_EQ(covey.TargetY, one.target.y);
  }
}

TEST_F(CoveysTest, SettledCoveyAndUnknownModesStayPut) {
  FillHabitat(1);
  SetHabitat({{60, 60}}, 4);
  // Mode 3 and -1 are treated like settled: no move, no change of target or mode.
  for (int16_t mode : {CoveySettled, int16_t(3), int16_t(-1)}) {
    SCOPED_TRACE(mode);
    Covey& covey = PlaceCovey(50, 50, mode);
    covey.TargetX = 55;
    covey.TargetY = 56;
    CoveyAI(*game, 4);
    EXPECT_EQ(covey.TileX, 50);
    EXPECT_EQ(covey.TileY, 50);
    EXPECT_EQ(covey.TargetX, 55);
    EXPECT_EQ(covey.TargetY, 56);
    EXPECT_EQ(covey.Mode, mode);
  }
}

// Scanning and stepping alternate until the covey reaches bird habitat; an
// empty covey walks too.
TEST_F(CoveysTest, EmptyCoveyWalksToBetterCoverAndSettles) {
  FillHabitat(1);
  SetHabitat({{53, 53}}, 2);
  Covey& covey = PlaceCovey(50, 50, CoveyLooking);
  covey.Count = 0;
  // Calls alternate between looking, which finds (53,53) as better than habitat 1 and switches to
  // walking, and walking, which steps once and, off habitat 2, goes back to looking; reaching
  // (53,53) settles the covey, and a further call changes nothing.
  const Cell tiles[] = {{50, 50}, {51, 51}, {51, 51}, {52, 52}, {52, 52}, {53, 53}, {53, 53}};
  const int16_t modes[] = {CoveyWalking, CoveyLooking, CoveyWalking, CoveyLooking,
                           CoveyWalking, CoveySettled, CoveySettled};
  for (int call = 0; call < 7; ++call) {
    CoveyAI(*game, 4);
    EXPECT_EQ(covey.TileX, tiles[call].x) << "call " << call;
    EXPECT_EQ(covey.TileY, tiles[call].y) << "call " << call;
    EXPECT_EQ(covey.Mode, modes[call]) << "call " << call;
  }
}

struct FlightCase {
  const char* name;
  Cell from;
  std::vector<Cell> habitable;  // empty: every cell has habitat 1
  bool lands;
  Cell to;
};

TEST_F(CoveysTest, FlushedCoveyLandsOnTheFirstHabitableCellInScanOrder) {
  // Landing scans the same window and order as looking and takes the first cell with any habitat
  // but 0. From (60,60) with habitat everywhere that is (40,40); from (15,15) it is (6,6). (39,60)
  // and (60,81) lie 21 cells off, so the last case finds nowhere.
  const FlightCase cases[] = {
      {"habitat everywhere", {60, 60}, {}, true, {40, 40}},
      {"near the corner of the field", {15, 15}, {}, true, {6, 6}},
      {"first in scan order", {60, 60}, {{45, 70}, {45, 50}, {50, 41}, {39, 60}}, true, {45, 50}},
      {"only cells 6..124", {110, 110}, {{125, 100}, {100, 125}, {124, 124}}, true, {124, 124}},
      {"nowhere to land", {60, 60}, {{39, 60}, {60, 81}}, false, {60, 60}},
  };
  for (const FlightCase& one : cases) {
    SCOPED_TRACE(one.name);
    if (one.habitable.empty()) {
      FillHabitat(1);
    } else {
      FillHabitat(0);
      SetHabitat(one.habitable, 3);
    }
    Covey& covey = PlaceCovey(one.from.x, one.from.y, CoveySettled);
    covey.TargetX = 90;
    covey.TargetY = 91;

    CoveyFlyAway(*game, 4);

    EXPECT_EQ(covey.TileX, one.to.x);
    EXPECT_EQ(covey.TileY, one.to.y);
    // A landing covey starts walking and keeps its target; one with nowhere to land stays settled
    // on its tile.
    EXPECT_EQ(covey.Mode, one.lands ? CoveyWalking : CoveySettled);
    EXPECT_EQ(covey.TargetX, 90);
    EXPECT_EQ(covey.TargetY, 91);
  }
}

}  // namespace
