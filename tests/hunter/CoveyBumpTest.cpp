// A hunter who steps next to a covey flushes it: which covey is found, where
// he turns, the birds' marker spots and how the walk stops.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "birds/CoveySearch.h"
#include "core/HuntFrames.h"
#include "core/StoredPictures.h"
#include "hunter/CoveyBump.h"
#include "hunter/Walking.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "support/CoveyMarks.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int16_t kMarked = 624;
constexpr int kStart = 40;
constexpr int16_t kStartFacing = 6;
constexpr uint32_t kSeed = 20240601u;
constexpr int16_t kUnsetSpot = -7;
// Leaves the hunt long after any walk here has ended, so that a walk that
// stalls fails instead of hanging.
constexpr double kLeaveHuntAt = 120;

struct Tile {
  int x;
  int y;
};

struct Placed {
  int index;
  Tile tile;
  int16_t count;
};

bool SameBird(const FlushBird& a, const FlushBird& b) {
  return a.State == b.State && a.X == b.X && a.Y == b.Y && a.SpotX == b.SpotX &&
         a.SpotY == b.SpotY && a.ClimbRow == b.ClimbRow && a.FrameInterval == b.FrameInterval &&
         a.VY == b.VY && a.VX == b.VX && a.Frame == b.Frame && a.ColumnBase == b.ColumnBase &&
         a.Species == b.Species && a.PlumageRow == b.PlumageRow && a.StepTime == b.StepTime;
}

// A flock whose every entry is distinct and has no spot yet.
std::array<FlushBird, 9> MarkedFlock() {
  std::array<FlushBird, 9> flock{};
  for (size_t bird = 0; bird < flock.size(); ++bird) {
    flock[bird].State = int16_t(bird + 1);
    flock[bird].X = float(bird) + 0.5f;
    flock[bird].Species = int16_t(bird + 3);
    flock[bird].SpotX = kUnsetSpot;
    flock[bird].SpotY = kUnsetSpot;
  }
  return flock;
}

// The hunter at (40, 40), just arrived by a step of a walk; every covey far
// away with birds unless a test places it.
class CoveyBumpTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->HunterX = game->HunterNextX = kStart;
    game->HunterY = game->HunterNextY = kStart;
    game->HunterGoalX = game->HunterGoalY = 50;
    game->HunterFacing = kStartFacing;
    game->HunterWalking = kTrue;
    game->HuntPhase = PhaseFieldView;
    game->FoundCovey = 9;
    for (Covey& covey : game->Coveys) {
      covey.TileX = covey.TileY = 100;
      covey.Count = 5;
    }
    game->Flock = MarkedFlock();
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
};

// The hunter finds the first covey of the shared scan (its order is tested
// with the scan) and turns towards it.
TEST_F(CoveyBumpTest, FirstCoveyInScanOrderIsFoundAndTheHunterTurnsToIt) {
  const struct {
    const char* name;
    std::vector<Placed> coveys;
    int found;
    int16_t facing;
  } cases[] = {
      {"west column first", {{0, {41, 39}, 3}, {1, {39, 41}, 3}}, 1, 5},
      {"on the hunter's tile: facing kept", {{2, {40, 40}, 4}, {1, {41, 40}, 4}}, 2, kStartFacing},
      {"south-east", {{4, {41, 41}, 1}}, 4, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Place(c.coveys);

    EXPECT_TRUE(HunterSearchForCovey(*game)) << "the covey must flush";

    EXPECT_EQ(game->FoundCovey, c.found);
    EXPECT_EQ(game->HunterFacing, c.facing);
    for (int index = 0; index < 11; ++index) {
      EXPECT_EQ(game->Coveys[size_t(index)].Found, index == c.found ? kTrue : kFalse) << index;
    }
    // The walk stops where the hunter stands.
    EXPECT_EQ(game->HunterGoalX, kStart);
    EXPECT_EQ(game->HunterGoalY, kStart);
    EXPECT_EQ(game->HunterNextX, kStart);
    EXPECT_EQ(game->HunterNextY, kStart);
    EXPECT_EQ(game->HunterWalking, kFalse);
  }
}

// Coveys two tiles off or without birds are not found, and then nothing
// changes, not even the random sequence.
TEST_F(CoveyBumpTest, NothingChangesWithoutACoveyWithBirdsBeside) {
  Place({{0, {42, 40}, 3}, {1, {38, 38}, 3}, {2, {40, 40}, 0}, {3, {41, 41}, 0}});
  const float nextDraw = [] {
    RandomSource random;
    random.Seed(kSeed);
    return random.Next();
  }();
  game->random.Seed(kSeed);

  EXPECT_FALSE(HunterSearchForCovey(*game));

  EXPECT_EQ(game->FoundCovey, 9);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  EXPECT_EQ(game->HunterFacing, kStartFacing);
  EXPECT_EQ(game->HunterWalking, kTrue);
  EXPECT_EQ(game->HunterGoalX, 50);
  for (const Covey& covey : game->Coveys) EXPECT_EQ(covey.Found, kFalse);
  EXPECT_EQ(game->random.Next(), nextDraw);
}

// The covey the hunter finds is marked: its birds get their spots as the
// shared marking draws them, and everything else of the flock is kept.
TEST_F(CoveyBumpTest, BirdsOfTheCoveyGetRandomSpots) {
  const int16_t count = 3;
  Place({{6, {39, 40}, count}});
  const std::array<FlushBird, 9> before = game->Flock;

  HunterSearchForCovey(*game);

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
    EXPECT_TRUE(SameBird(game->Flock[size_t(bird)], expected));
  }
  EXPECT_EQ(game->Coveys[6].Count, count);
}

// A walk past a covey: the hunter looks around after every step, so a covey
// beside the route stops him after the step that brought him next to it, with
// the rest of the route still marked; one beside the last tile ends the walk
// as usual. A standing hunter never bumps a covey.
TEST_F(CoveyBumpTest, CoveyBesideTheRouteStopsTheWalk) {
  const struct {
    const char* name;
    int goalX;
    Tile covey;
    int stopsAtX;
    int16_t facing;
    int16_t phase;
  } cases[] = {
      {"half-way", 45, {43, 41}, 42, 3, PhaseFlushDue},
      {"beside the last tile", 43, {44, 39}, 43, 1, PhaseFlushDue},
      {"not beside the route", 45, {43, 42}, 45, 2, PhaseFieldView},
      // The walk's scan turns the hunter to face north-west before it looks.
      {"standing beside it", kStart, {41, 41}, kStart, 7, PhaseFieldView},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LoadStoredPictures(*game);
    ASSERT_TRUE(LoadPicture(game->picTile, "art/ts01.bmp"));
    ASSERT_TRUE(LoadPicture(game->picSprites, "art/hs01.bmp"));
    game->ViewX = game->ViewY = kStart - 8;
    game->Hunting = kTrue;
    SetEventHandler([this](const ControlEvent& event) {
      if (event.kind == EventKind::KeyDown) game->Hunting = kFalse;
    });
    ScheduleKey(kLeaveHuntAt, "q");
    for (Covey& covey : game->Coveys) covey.Count = 0;
    Place({{8, c.covey, 4}});
    for (int x = kStart + 1; x <= c.goalX; ++x) game->PathMark(x, kStart) = kMarked;
    game->HunterGoalX = int16_t(c.goalX);
    game->HunterGoalY = kStart;

    const double start = ClockInUse().RawSeconds();
    game->FrameStart = game->clock.Timer();
    MovePlayer(*game);
    const long ticks = std::lround((ClockInUse().RawSeconds() - start) * kTicksPerSecond);

    EXPECT_EQ(game->HunterX, c.stopsAtX);
    EXPECT_EQ(game->HunterY, kStart);
    EXPECT_EQ(ticks, 16 * (c.stopsAtX - kStart));
    EXPECT_EQ(game->HunterFacing, c.facing);
    EXPECT_EQ(game->HuntPhase, c.phase);
    EXPECT_EQ(game->Coveys[8].Found, c.phase == PhaseFlushDue ? kTrue : kFalse);
    for (int x = kStart + 1; x <= c.goalX; ++x) {
      EXPECT_EQ(game->PathMark(x, kStart), x <= c.stopsAtX ? 0 : kMarked) << x;
    }
    EXPECT_EQ(game->HunterWalking, kFalse);
    ASSERT_FALSE(SoundHistory().empty());
    EXPECT_EQ(SoundHistory().back().path, "audio/wdead.wav");
  }
}

}  // namespace
