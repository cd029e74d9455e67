// The hunter's walk: one 16-frame animated step per marked tile, the walking
// sound, the scan order of the marks, the scrolling screen, leaving the hunt
// mid-walk and keeping the dog in step.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/HuntFrames.h"
#include "core/StoredPictures.h"
#include "field/FieldView.h"
#include "hunter/Walking.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

// What a walk order leaves on every tile of its route.
constexpr int16_t kMarked = 624;
constexpr int kStart = 40;
constexpr int16_t kGrass = 1;
// A key that leaves the hunt, scheduled late enough never to fire in a walk
// that behaves, so that a walk that stalls fails instead of hanging.
constexpr double kLeaveHuntAt = 120;
constexpr int kLeaveKey = 'Q';
constexpr int kTestKey = 'K';

struct Tile {
  int x;
  int y;
};

int PositiveRemainder(int value, int divisor) {
  return ((value % divisor) + divisor) % divisor;
}

std::vector<std::string> SoundsPlayed() {
  std::vector<std::string> sounds;
  for (const SoundStart& start : SoundHistory()) {
    const char* mode = start.mode == SoundMode::Loop    ? " loop"
                       : start.mode == SoundMode::Async ? " once"
                                                        : " other";
    sounds.push_back(start.path + mode);
  }
  return sounds;
}

const std::string kStopSound = "audio/wdead.wav once";

// The hunter stands at (40, 40) of varied ground of one habitat, walking, with
// the real tile and sprite sheets and the dog far out of view.
class WalkingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    ASSERT_TRUE(LoadPicture(game->picTile, "art/ts01.bmp"));
    ASSERT_TRUE(LoadPicture(game->picSprites, "art/hs01.bmp"));
    for (int x = 0; x < 128; ++x) {
      for (int y = 0; y < 128; ++y) {
        MapCell& cell = game->FieldMap(x, y);
        cell.SheetX = int16_t(sheet::kTileSize * PositiveRemainder(3 * x + y, 8));
        cell.SheetY = int16_t(sheet::kTileSize * PositiveRemainder(x + 2 * y, 9));
        cell.Habitat = kGrass;
        cell.Passable = 1;
      }
    }
    game->HunterX = game->HunterGoalX = game->HunterNextX = kStart;
    game->HunterY = game->HunterGoalY = game->HunterNextY = kStart;
    game->ViewX = game->ViewY = kStart - 8;
    game->Dog.TileX = game->Dog.TileY = 2;
    game->Hunting = kTrue;
    game->HunterWalking = kTrue;
    game->WalkSoundHabitat = kGrass;
    SetEventHandler([this](const ControlEvent& event) {
      if (event.kind != EventKind::KeyDown) return;
      if (event.keyCode == kLeaveKey) game->Hunting = kFalse;
      if (event.keyCode == kTestKey && onKey) onKey();
    });
    ScheduleKey(kLeaveHuntAt, "q");
  }

  void MarkRoute(const std::vector<Tile>& route) {
    for (const Tile& tile : route) game->PathMark(tile.x, tile.y) = kMarked;
    game->HunterGoalX = int16_t(route.back().x);
    game->HunterGoalY = int16_t(route.back().y);
  }

  // Runs the walk as the hunt loop does; each frame waits for the next clock
  // tick, so the ticks it took count the frames drawn.
  int WalkTicks() {
    const double start = ClockInUse().RawSeconds();
    game->FrameStart = game->clock.Timer();
    MovePlayer(*game);
    return int(std::lround((ClockInUse().RawSeconds() - start) * kTicksPerSecond));
  }

  // Runs `action` in the first event pass after the clock has nearly reached
  // `ticks` (a quarter tick early, clear of rounding at the tick itself).
  void AtTick(int ticks, std::function<void()> action) {
    onKey = std::move(action);
    ScheduleKey((ticks - 0.25) / kTicksPerSecond, "k");
  }

  // A fresh fixture for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  std::function<void()> onKey;
};

TEST_F(WalkingTest, WalkDrawsSixteenFramesPerTileAndEndsOnTheGoal) {
  const struct {
    const char* name;
    std::vector<Tile> route;
    int16_t firstFrame;
    int16_t lastFacing;
  } cases[] = {
      {"one tile east", {{41, 40}}, 0, 2},
      {"three tiles north", {{40, 39}, {40, 38}, {40, 37}}, 5, 0},
      {"diagonal then turning", {{39, 41}, {38, 42}, {38, 43}, {39, 44}}, 7, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    game->HunterFrame = c.firstFrame;
    MarkRoute(c.route);
    const int n = int(c.route.size());

    EXPECT_EQ(WalkTicks(), 16 * n);

    const Tile goal = c.route.back();
    EXPECT_EQ(game->HunterX, goal.x);
    EXPECT_EQ(game->HunterY, goal.y);
    EXPECT_EQ(game->ViewX, goal.x - 8);
    EXPECT_EQ(game->ViewY, goal.y - 8);
    EXPECT_EQ(game->HunterFacing, c.lastFacing);
    // Eight walk-cycle frames per tile: the legs are in the same phase at
    // every tile boundary.
    EXPECT_EQ(game->HunterFrame, c.firstFrame);
    for (const Tile& tile : c.route) EXPECT_EQ(game->PathMark(tile.x, tile.y), 0);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{kStopSound});
    EXPECT_EQ(game->HunterWalking, kFalse);
  }
}

// A single marked neighbour sets the step's facing, next tile and pixels per
// frame; the hunter's own tile, if marked, is a step in place that keeps the
// scan's facing.
TEST_F(WalkingTest, StepFollowsTheDirectionOfTheMarkedNeighbour) {
  const struct {
    int dx, dy;
    int16_t facing;
  } cases[] = {
      {1, 1, 3},  {1, 0, 2},  {1, -1, 1},  {0, 1, 4}, {0, -1, 0},
      {-1, 1, 5}, {-1, 0, 6}, {-1, -1, 7}, {0, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    Restart();
    game->HunterFacing = 4;
    MarkRoute({{kStart + c.dx, kStart + c.dy}});

    EXPECT_EQ(WalkTicks(), 16);

    EXPECT_EQ(game->HunterFacing, c.facing);
    EXPECT_EQ(game->HunterStepX, 2 * c.dx);
    EXPECT_EQ(game->HunterStepY, 2 * c.dy);
    EXPECT_EQ(game->HunterNextX, kStart + c.dx);
    EXPECT_EQ(game->HunterNextY, kStart + c.dy);
    EXPECT_EQ(game->HunterX, kStart + c.dx);
    EXPECT_EQ(game->HunterY, kStart + c.dy);
  }
}

// After a sharp turn two marks lie beside the hunter: the west column is
// scanned first, each column from the north, and the other mark stays.
TEST_F(WalkingTest, ScanTakesTheWesternThenTheNorthernMark) {
  const struct {
    Tile taken;
    Tile skipped;
  } cases[] = {
      {{39, 41}, {41, 39}},  // south-west before north-east
      {{40, 39}, {40, 41}},  // north before south in the middle column
      {{39, 39}, {39, 40}},  // north-west before west
      {{41, 40}, {41, 41}},  // east before south-east
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.taken.x) + "," + std::to_string(c.taken.y));
    Restart();
    game->PathMark(c.skipped.x, c.skipped.y) = kMarked;
    MarkRoute({c.taken});

    EXPECT_EQ(WalkTicks(), 16);

    EXPECT_EQ(game->HunterX, c.taken.x);
    EXPECT_EQ(game->HunterY, c.taken.y);
    EXPECT_EQ(game->PathMark(c.skipped.x, c.skipped.y), kMarked);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{kStopSound});
  }
}

// The scene scrolls under the hunter, who stays at (224, 224) of the screen:
// the last frame of a step shows what the standing view on the new tile
// shows, including the cover of the column that only the walking frames add
// beyond the old view.
TEST_F(WalkingTest, LastFrameOfAStepShowsTheViewOfTheNewTile) {
  game->HunterFrame = 6;  // the standing pose at clock 0
  game->FieldMap(kStart + 9, kStart + 3).Overlay = 2;
  game->FieldMap(kStart - 3, kStart - 5).Overlay = 1;
  MarkRoute({{41, 40}});
  const std::vector<uint32_t> before = game->picPlay.pixels;

  WalkTicks();

  Surface walked = game->picPlay;
  ASSERT_NE(walked.pixels, before);
  game->clock.ResetVirtual();
  DrawFieldMap(*game);
  int differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 480; ++x) {
      differing += PixelAt(walked, x, y) != PixelAt(game->picPlay, x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

// Walking frames mark a found covey's birds from Flock entry 0 on.
TEST_F(WalkingTest, WalkingFramesDrawTheMarkerOfFlockEntryZero) {
  Covey& covey = game->Coveys[4];
  covey.TileX = covey.TileY = kStart - 6;  // cell (2, 2) of the view
  covey.Count = 1;
  covey.Found = kTrue;
  game->Flock[0].SpotX = game->Flock[0].SpotY = 2;
  game->Flock[1].SpotX = 2;
  game->Flock[1].SpotY = 20;
  MarkRoute({{41, 40}});

  WalkTicks();

  // In the last frame's picWork, still on the old view.
  const MapCell& ground = game->FieldMap(covey.TileX, covey.TileY);
  int changed = 0;
  for (int j = 0; j < 8; ++j) {
    for (int i = 0; i < 8; ++i) {
      const uint32_t under = PixelAt(game->picTile, ground.SheetX + 2 + i, ground.SheetY + 2 + j);
      const uint32_t marked = (under & PixelAt(game->picAlpha, 300 + i, 92 + j)) |
                              PixelAt(game->picAlpha, 300 + i, 84 + j);
      changed += marked != under;
      EXPECT_EQ(PixelAt(game->picWork, 66 + i, 66 + j), marked) << i << "," << j;
    }
  }
  EXPECT_GT(changed, 0) << "the marker must show on the ground";
}

// The looping walking sound follows the habitat of the tile being left: a
// walk onto other ground switches it when leaving the first tile of it.
TEST_F(WalkingTest, WalkingSoundChangesWithTheHabitatOfTheTileLeft) {
  const struct {
    const char* name;
    int16_t soundHabitat;
    int goalX;
    std::vector<std::string> sounds;
    int16_t soundHabitatAfter;
  } cases[] = {
      {"same ground stays silent", kGrass, 41, {kStopSound}, kGrass},
      {"entering the new ground", kGrass, 42, {kStopSound}, kGrass},
      {"leaving its first tile", kGrass, 43, {"audio/w3.wav loop", kStopSound}, 3},
      {"and not again", kGrass, 44, {"audio/w3.wav loop", kStopSound}, 3},
      {"other ground at the start", 4, 41, {"audio/w1.wav loop", kStopSound}, kGrass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    for (int x = 42; x <= 45; ++x) game->FieldMap(x, kStart).Habitat = 3;
    game->WalkSoundHabitat = c.soundHabitat;
    std::vector<Tile> route;
    for (int x = 41; x <= c.goalX; ++x) route.push_back({x, kStart});
    MarkRoute(route);

    WalkTicks();

    EXPECT_EQ(SoundsPlayed(), c.sounds);
    EXPECT_EQ(game->WalkSoundHabitat, c.soundHabitatAfter);
  }
}

// Events run only between steps; a handler that sets WalkSoundHabitat to 10
// (as a dog command does) makes the next step start the walking sound again.
TEST_F(WalkingTest, EventsRunBetweenStepsAndHabitatTenRestartsTheSound) {
  MarkRoute({{41, 40}, {42, 40}, {43, 40}});
  int ranAtTick = -1;
  int hunterXThen = -1;
  AtTick(5, [&] {
    ranAtTick = int(std::lround(ClockInUse().RawSeconds() * kTicksPerSecond));
    hunterXThen = game->HunterX;
    game->WalkSoundHabitat = 10;
  });

  EXPECT_EQ(WalkTicks(), 48);

  EXPECT_EQ(ranAtTick, 16);
  EXPECT_EQ(hunterXThen, 41);
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"audio/w1.wav loop", kStopSound}));
  EXPECT_EQ(game->WalkSoundHabitat, kGrass);
}

// Leaving the hunt stops the walk before its next step, whatever marks are
// left beside the hunter: the stop sound ends the walking sound and the walk
// is over.
TEST_F(WalkingTest, LeavingTheHuntStopsTheWalkBeforeTheNextStep) {
  const struct {
    const char* name;
    std::vector<Tile> marks;
    int leaveAtTick;  // 0: the hunt is already left
    Tile endsOn;
    int ticks;
  } cases[] = {
      {"no route", {}, 0, {40, 40}, 0},
      {"mark in the east column", {{41, 41}}, 0, {40, 40}, 0},
      {"mark in the west column", {{39, 40}}, 0, {40, 40}, 0},
      {"left during the first step west", {{39, 40}, {38, 40}, {37, 40}}, 5, {39, 40}, 16},
      {"halted walk, hunt left later", {}, 20, {40, 40}, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    for (const Tile& tile : c.marks) game->PathMark(tile.x, tile.y) = kMarked;
    game->HunterGoalX = 30;  // never reached
    if (c.leaveAtTick == 0) {
      game->Hunting = kFalse;
    } else {
      AtTick(c.leaveAtTick, [&] { game->Hunting = kFalse; });
    }

    EXPECT_EQ(WalkTicks(), c.ticks);

    EXPECT_EQ(game->HunterX, c.endsOn.x);
    EXPECT_EQ(game->HunterY, c.endsOn.y);
    EXPECT_EQ(game->HunterWalking, kFalse);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{kStopSound});
  }
}

// Each walking frame is on the screen before the frame's wait: drawing
// presents at most sixty times a second, so without a presentation at the
// wait the field copy that ends a frame could be skipped, and the walk would
// stutter.
TEST_F(WalkingTest, EveryFrameIsOnTheScreenBeforeItsWait) {
  MoveSurface(game->picPlay, 0, 0);
  SetVisible(game->picPlay, true);
  MarkRoute({{41, 40}, {42, 41}});
  int waits = 0;
  int framesNotShown = 0;
  SetWaitObserver([&] {
    ++waits;
    if (ReadWindowPixels(Rect{0, 0, 640, 480}) != game->picPlay.pixels) ++framesNotShown;
  });

  WalkTicks();

  EXPECT_GE(waits, 32);
  EXPECT_EQ(framesNotShown, 0);
}

// A walk that finds no mark waits, letting events run, and goes on as soon as
// a walk order marks a route from the hunter's tile.
TEST_F(WalkingTest, HaltedWalkGoesOnWhenARouteIsMarked) {
  game->HunterGoalX = 42;
  AtTick(10, [&] { MarkRoute({{41, 40}, {42, 40}}); });

  WalkTicks();

  EXPECT_EQ(game->HunterX, 42);
  EXPECT_EQ(game->HunterWalking, kFalse);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{kStopSound});
}

// After every step a dog running back is told to plan anew, and a heeling
// dog's destination moves to the hunter's tile; other dogs are left alone.
TEST_F(WalkingTest, DogIsKeptInStepAfterEveryStep) {
  const struct {
    const char* name;
    int16_t state;
    int16_t stateAfter;
    int16_t ticksAfter;
    Tile destAfterFirstStep;
    Tile destAfter;
  } cases[] = {
      {"coming", DogComing, DogCalled, 32, {5, 6}, {41, 41}},
      {"heeling", DogHeeling, DogHeeling, 23, {41, 41}, {42, 42}},
      {"hunting", DogHunting, DogHunting, 23, {5, 6}, {5, 6}},
      {"staying", DogStaying, DogStaying, 23, {5, 6}, {5, 6}},
  };
  // At speed 1 the dog decides every 32 frames: none in the first step
  // (ticks 7 to 23), one in the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    game->Dog.State = c.state;
    game->Dog.Ticks = 7;
    game->Dog.Speed = game->Dog.BaseSpeed = 1;
    game->Dog.DestX = 5;
    game->Dog.DestY = 6;
    MarkRoute({{41, 41}, {42, 42}});
    DogRecord afterFirstStep;
    AtTick(1, [&] { afterFirstStep = game->Dog; });

    WalkTicks();

    EXPECT_EQ(afterFirstStep.State, c.stateAfter);
    EXPECT_EQ(afterFirstStep.Ticks, c.ticksAfter);
    EXPECT_EQ(afterFirstStep.DestX, c.destAfterFirstStep.x);
    EXPECT_EQ(afterFirstStep.DestY, c.destAfterFirstStep.y);
    EXPECT_EQ(game->Dog.State, c.stateAfter);
    EXPECT_EQ(game->Dog.DestX, c.destAfter.x);
    EXPECT_EQ(game->Dog.DestY, c.destAfter.y);
  }
}

}  // namespace
