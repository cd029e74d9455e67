// The covey scan that the hunter's bump and the dog's scent share: which
// covey is found beside a tile, the turn towards it, and the marking of the
// covey found. The callers' own tests keep a thin case each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "birds/CoveySearch.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "support/CoveyMarks.h"

namespace {

constexpr int kCentre = 40;
constexpr uint32_t kSeed = 20240601u;
constexpr int16_t kUnsetSpot = -7;

struct Placed {
  int index;
  int x;
  int y;
  int16_t count;
  int16_t found = kFalse;
};

auto Fields(const FlushBird& b) {
  return std::tie(b.State, b.X, b.Y, b.SpotX, b.SpotY, b.ClimbRow, b.FrameInterval, b.VY, b.VX,
                  b.Frame, b.ColumnBase, b.Species, b.PlumageRow, b.StepTime);
}

// Every covey far away with birds; every flock entry distinct, without a spot.
std::unique_ptr<GameState> FreshGame() {
  auto game = std::make_unique<GameState>();
  for (Covey& covey : game->Coveys) {
    covey.TileX = covey.TileY = 100;
    covey.Count = 5;
  }
  for (size_t bird = 0; bird < game->Flock.size(); ++bird) {
    FlushBird& flushBird = game->Flock[bird];
    flushBird.State = int16_t(bird + 1);
    flushBird.X = float(bird) + 0.5f;
    flushBird.Species = int16_t(bird + 3);
    flushBird.SpotX = flushBird.SpotY = kUnsetSpot;
  }
  game->FoundCovey = 9;
  game->random.Seed(kSeed);
  return game;
}

void Place(GameState& game, const std::vector<Placed>& coveys) {
  for (const Placed& placed : coveys) {
    Covey& covey = game.Coveys[size_t(placed.index)];
    covey.TileX = int16_t(placed.x);
    covey.TileY = int16_t(placed.y);
    covey.Count = placed.count;
    covey.Found = placed.found;
  }
}

// The 3x3 block around (40, 40) is scanned column by column from the west,
// each column from the north, each tile's coveys by index; coveys without
// birds are passed over, a covey already found is found again, and two tiles
// off is too far.
TEST(CoveySearchTest, FirstCoveyBesideFollowsTheScanOrder) {
  const struct {
    const char* name;
    std::vector<Placed> coveys;
    int found;
  } cases[] = {
      {"west column first", {{0, 41, 39, 3}, {1, 39, 41, 3}}, 1},
      {"north first in a column", {{0, 40, 41, 3}, {1, 40, 39, 3}}, 1},
      {"lower index on one tile", {{7, 41, 40, 2}, {3, 41, 40, 2}}, 3},
      {"no birds on the centre tile", {{0, 40, 40, 0}, {5, 41, 41, 2}}, 5},
      {"no birds in the west column", {{0, 39, 39, 0}, {2, 41, 39, 1}}, 2},
      {"the centre tile before the east column", {{2, 40, 40, 4}, {1, 41, 40, 4}}, 2},
      {"already found", {{4, 39, 39, 1, kTrue}}, 4},
      {"south-east corner", {{10, 41, 41, 1}}, 10},
      {"two tiles off or without birds",
       {{0, 42, 40, 3}, {1, 38, 38, 3}, {2, 40, 42, 3}, {3, 40, 40, 0}},
       kNoCovey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto game = FreshGame();
    Place(*game, c.coveys);
    EXPECT_EQ(FirstCoveyBeside(*game, kCentre, kCentre), c.found);
  }
}

// Facings run clockwise from north (0) to north-west (7); the tile itself
// keeps the facing given.
TEST(CoveySearchTest, FacingTowardsEachNeighbour) {
  const struct {
    int dx;
    int dy;
    int16_t facing;
  } cases[] = {
      {0, -1, 0}, {1, -1, 1}, {1, 0, 2},   {1, 1, 3}, {0, 1, 4},
      {-1, 1, 5}, {-1, 0, 6}, {-1, -1, 7}, {0, 0, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FacingTowards(c.dx, c.dy, 9), c.facing) << c.dx << "," << c.dy;
  }
}

// The covey found is recorded and flagged, no other; birds 1 to Count get
// spots of 0..32 drawn X then Y, rounded halves to even; entry 0, the entries
// after Count and every other field are kept. A count beyond the flock stops
// at its last entry.
TEST(CoveySearchTest, MarkingACoveyFoundGivesItsBirdsSpots) {
  for (const int16_t count : {int16_t(1), int16_t(3), int16_t(7), int16_t(12)}) {
    SCOPED_TRACE("count " + std::to_string(count));
    const auto game = FreshGame();
    Place(*game, {{6, 39, 40, count}});
    const std::array<FlushBird, 9> before = game->Flock;

    MarkCoveyFound(*game, 6);

    EXPECT_EQ(game->FoundCovey, 6);
    for (int index = 0; index < 11; ++index) {
      EXPECT_EQ(game->Coveys[size_t(index)].Found, index == 6 ? kTrue : kFalse) << index;
    }
    EXPECT_EQ(game->Coveys[6].Count, count);
    const std::array<FlushBird, 9> expectedFlock = ExpectedMarkedFlock(before, kSeed, count);
    const int lastBird = std::min<int>(count, 8);
    for (int bird = 0; bird < 9; ++bird) {
      SCOPED_TRACE("bird " + std::to_string(bird));
      const FlushBird& expected = expectedFlock[size_t(bird)];
      if (bird >= 1 && bird <= lastBird) {
        EXPECT_GE(game->Flock[size_t(bird)].SpotX, 0);
        EXPECT_LE(game->Flock[size_t(bird)].SpotX, 32);
        EXPECT_GE(game->Flock[size_t(bird)].SpotY, 0);
        EXPECT_LE(game->Flock[size_t(bird)].SpotY, 32);
      }
      EXPECT_TRUE(Fields(game->Flock[size_t(bird)]) == Fields(expected));
    }
  }
}

}  // namespace
