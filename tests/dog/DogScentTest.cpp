// The dog's scent search after each of its steps: which covey it points, how
// it turns and stops, the birds' marker spots, the kennel's counters and the
// flush of dogs 3 and 4.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dog/DogScent.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "support/CoveyMarks.h"

namespace {

constexpr int kStart = 40;
constexpr int16_t kStepFacing = 2;
constexpr uint32_t kSeed = 7031u;
constexpr int16_t kUnsetSpot = -7;
constexpr int16_t kNoFind = 9;
// The facing the dog had before the search.
constexpr int16_t kKept = -1;

struct Tile {
  int x;
  int y;
};

struct Placed {
  int index;
  Tile tile;
  int16_t count;
};

auto Fields(const DogRecord& d) {
  return std::tie(d.TileX, d.TileY, d.OffsetX, d.OffsetY, d.DestX, d.DestY, d.StepX, d.StepY,
                  d.NextX, d.NextY, d.Frame, d.Facing, d.Ticks, d.Placed, d.Speed, d.BaseSpeed,
                  d.State, d.MiddleSkill, d.Reach, d.SearchX, d.SearchY, d.Range, d.Experience,
                  d.CoveysFound, d.Hunts);
}

auto Fields(const FlushBird& b) {
  return std::tie(b.State, b.X, b.Y, b.SpotX, b.SpotY, b.ClimbRow, b.FrameInterval, b.VY, b.VX,
                  b.Frame, b.ColumnBase, b.Species, b.PlumageRow, b.StepTime);
}

// The dog at (40, 40) half-way through a step east, hunting; every covey far
// away with birds unless a test places it; each kennel entry distinct.
class DogScentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<GameState>();
    DogRecord& dog = game->Dog;
    dog.TileX = dog.TileY = kStart;
    dog.NextX = kStart + 1;
    dog.NextY = kStart;
    dog.DestX = 45;
    dog.DestY = 41;
    dog.OffsetX = 10;
    dog.StepX = 5;
    dog.OffsetY = 0.5f;
    dog.StepY = -0.25f;
    dog.Speed = dog.BaseSpeed = 5;
    dog.Ticks = 3;
    dog.Frame = 4;
    dog.Facing = kStepFacing;
    dog.State = DogHunting;
    game->DogMoving = kTrue;
    game->DogChoice = 1;
    game->HuntPhase = PhaseFieldView;
    game->FoundCovey = kNoFind;
    for (size_t entry = 0; entry < game->Kennel.size(); ++entry) {
      game->Kennel[entry].CoveysFound = int32_t(10 * entry + 3);
      game->Kennel[entry].Experience = int16_t(entry + 20);
    }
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
    game->random.Seed(kSeed);
  }

  void Place(const std::vector<Placed>& coveys) {
    for (const Placed& placed : coveys) {
      Covey& covey = game->Coveys[size_t(placed.index)];
      covey.TileX = int16_t(placed.tile.x);
      covey.TileY = int16_t(placed.tile.y);
      covey.Count = placed.count;
    }
  }

  void Restart() {
    TearDown();
    SetUp();
  }

  std::unique_ptr<GameState> game;
};

// The dog points the first covey of the shared scan (its order is tested
// with the scan) and turns towards it.
TEST_F(DogScentTest, FirstCoveyInScanOrderIsPointedAndTheDogTurnsToIt) {
  const struct {
    const char* name;
    std::vector<Placed> coveys;
    int found;
    int16_t facing;
  } cases[] = {
      {"west column first", {{0, {41, 39}, 3}, {1, {39, 41}, 3}}, 1, 5},
      {"on the dog's tile: facing kept", {{2, {40, 40}, 4}, {1, {41, 40}, 4}}, 2, kKept},
      {"south-east", {{4, {41, 41}, 1}}, 4, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Facing away from the covey, so that a missed turn shows.
    game->Dog.Facing = c.facing == kKept ? kStepFacing : int16_t((c.facing + 4) % 8);
    Place(c.coveys);

    DogSearchForCovey(*game);

    EXPECT_EQ(game->FoundCovey, c.found);
    EXPECT_EQ(game->Dog.Facing, c.facing == kKept ? kStepFacing : c.facing);
    EXPECT_EQ(game->Dog.State, DogPointing);
    for (int index = 0; index < 11; ++index) {
      EXPECT_EQ(game->Coveys[size_t(index)].Found, index == c.found ? kTrue : kFalse) << index;
    }
  }
}

// The pointed dog stands on its tile: the step it had prepared is dropped,
// and nothing else of the dog changes besides its facing and state.
TEST_F(DogScentTest, TheDogStopsOnItsTile) {
  Place({{6, {41, 41}, 2}});
  DogRecord expected = game->Dog;
  expected.NextX = expected.NextY = kStart;
  expected.OffsetX = expected.OffsetY = 0;
  expected.StepX = expected.StepY = 0;
  expected.Facing = 3;
  expected.State = DogPointing;

  DogSearchForCovey(*game);

  EXPECT_TRUE(Fields(game->Dog) == Fields(expected));
  EXPECT_EQ(game->DogMoving, kFalse);
}

// Coveys two tiles off or without birds are not found, and then nothing
// changes, not even the random sequence.
TEST_F(DogScentTest, NothingChangesWithoutACoveyWithBirdsBeside) {
  Place({{0, {42, 40}, 3}, {1, {38, 38}, 3}, {2, {40, 42}, 3}, {3, {40, 40}, 0}, {4, {39, 41}, 0}});
  const DogRecord dogBefore = game->Dog;
  const auto kennelBefore = game->Kennel;
  const float nextDraw = [] {
    RandomSource random;
    random.Seed(kSeed);
    return random.Next();
  }();
  game->random.Seed(kSeed);

  EXPECT_FALSE(DogSearchForCovey(*game));

  EXPECT_TRUE(Fields(game->Dog) == Fields(dogBefore));
  EXPECT_EQ(game->DogMoving, kTrue);
  EXPECT_EQ(game->FoundCovey, kNoFind);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  for (size_t entry = 0; entry < 4; ++entry) {
    EXPECT_TRUE(Fields(game->Kennel[entry]) == Fields(kennelBefore[entry])) << entry;
  }
  for (const Covey& covey : game->Coveys) EXPECT_EQ(covey.Found, kFalse);
  EXPECT_EQ(game->random.Next(), nextDraw);
}

// Dogs 1 and 2 hold the point; dogs 3 and 4 call for the flush at once. Only the finder's kennel
// entry counts the find. A choice outside the kennel counts as dog 1.
TEST_F(DogScentTest, EachDogCountsItsFindAndDogsThreeAndFourFlushAtOnce) {
  const struct {
    int16_t choice;
    int16_t countedDog;
    bool flushNow;
  } cases[] = {
      {1, 1, false}, {2, 2, false}, {3, 3, true}, {4, 4, true}, {0, 1, false}, {7, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("dog choice " + std::to_string(c.choice));
    Restart();
    game->DogChoice = c.choice;
    Place({{5, {39, 40}, 3}});
    const auto before = game->Kennel;

    EXPECT_EQ(DogSearchForCovey(*game), c.flushNow);

    EXPECT_EQ(game->Dog.State, DogPointing);
    EXPECT_EQ(game->HuntPhase, PhaseFieldView) << "the hunt loop moves the hunt on";
    EXPECT_EQ(game->DogChoice, c.countedDog);
    for (size_t entry = 0; entry < 4; ++entry) {
      DogRecord expected = before[entry];
      if (int(entry) == c.countedDog - 1) {
        expected.CoveysFound += 1;
        expected.Experience += 2;
      }
      EXPECT_TRUE(Fields(game->Kennel[entry]) == Fields(expected)) << entry;
    }
  }
}

// A covey already marked found (say after casting replaced the point) is
// found again and counts again, every time.
TEST_F(DogScentTest, ACoveyFoundAgainCountsAgain) {
  Place({{8, {41, 39}, 4}});
  game->Coveys[8].Found = kTrue;
  game->DogChoice = 2;

  for (int find = 1; find <= 3; ++find) {
    SCOPED_TRACE("find " + std::to_string(find));
    game->Dog.State = DogCasting;
    game->FoundCovey = kNoFind;

    DogSearchForCovey(*game);

    EXPECT_EQ(game->FoundCovey, 8);
    EXPECT_EQ(game->Coveys[8].Found, kTrue);
    EXPECT_EQ(game->Dog.State, DogPointing);
    EXPECT_EQ(game->Kennel[1].CoveysFound, 13 + find);
    EXPECT_EQ(game->Kennel[1].Experience, 21 + 2 * find);
  }
}

// The kennel's counters stop at their limits instead of wrapping.
TEST_F(DogScentTest, KennelCountersSaturate) {
  constexpr int32_t kMostCoveys = std::numeric_limits<int32_t>::max();
  constexpr int16_t kMostExperience = std::numeric_limits<int16_t>::max();
  const struct {
    int32_t coveys;
    int16_t experience;
    int32_t coveysAfter;
  } cases[] = {
      {kMostCoveys, kMostExperience - 2, kMostCoveys},
      {kMostCoveys - 1, kMostExperience - 1, kMostCoveys},
      {5, kMostExperience, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("experience " + std::to_string(c.experience));
    Restart();
    game->Kennel[0].CoveysFound = c.coveys;
    game->Kennel[0].Experience = c.experience;
    Place({{0, {40, 40}, 1}});

    DogSearchForCovey(*game);

    EXPECT_EQ(game->Kennel[0].CoveysFound, c.coveysAfter);
    EXPECT_EQ(game->Kennel[0].Experience, kMostExperience);
  }
}

// The covey the dog points is marked: its birds get their spots as the
// shared marking draws them, and everything else of the flock is kept.
TEST_F(DogScentTest, BirdsOfTheCoveyGetRandomSpots) {
  const int16_t count = 3;
  Place({{6, {39, 40}, count}});
  const std::array<FlushBird, 9> before = game->Flock;

  DogSearchForCovey(*game);

  const std::array<FlushBird, 9> expectedFlock = ExpectedMarkedFlock(before, kSeed, count);
  for (int bird = 0; bird < 9; ++bird) {
    SCOPED_TRACE("bird " + std::to_string(bird));
    const FlushBird& expected = expectedFlock[size_t(bird)];
    if (bird >= 1 && bird <= count) {
      EXPECT_GE(game->Flock[size_t(bird)].SpotX, 0);
      EXPECT_LE(game->Flock[size_t(bird)].SpotX, 32);
      EXPECT_GE(game->Flock[size_t(bird)].SpotY, 0);
      EXPECT_LE(game->Flock[size_t(bird)].SpotY, 32);
    }
    EXPECT_TRUE(Fields(game->Flock[size_t(bird)]) == Fields(expected));
  }
  EXPECT_EQ(game->Coveys[6].Count, count);
}

}  // namespace
