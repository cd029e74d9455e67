// The dog's turn: step timing, speeds along a route, casting out ahead of the
// hunter, coming in, heeling and waiting, the status picture, and the guards
// against damaged speeds, blocked search areas and the grid's edge.
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "birds/Coveys.h"
#include "core/StoredPictures.h"
#include "dog/DogBehaviour.h"
#include "field/PathSearch.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

// The hunter stands 40 tiles from the dog, far enough that no test's dog reaches him by accident.
constexpr int kHunterTile = 60;
constexpr int kDogTile = 20;
constexpr int16_t kBaseSpeed = 5;
// Ticks at 32 makes the next DogAI call a decision step.
constexpr int16_t kDecideNow = 32;
// Facings run 0 north clockwise to 7 north-west, as the MoveDog cases show; 4 is south.
constexpr int16_t kStartFacing = 4;
// Fill value for the status box; if every box pixel still holds it after DogAI, nothing was drawn
// there.
constexpr uint32_t kLeftover = 0x123456u;
// More calls than any case here needs; a dog that stalls fails instead of
// hanging.
constexpr int kCallLimit = 1000;

// The paw buttons on picAlpha: dark at y 84, lit at y 134, side by side.
constexpr int kPawSize = sheet::kPawButtonSize;
constexpr int kDarkPawY = 84;
constexpr int kLitPawY = 134;
// The paw expected to be lit when a called dog heels.
constexpr int kHeelButton = 3;

// One decision step as seen after the call: the dog's tile, the step it
// started and the calls since the previous decision.
struct Decision {
  int tileX;
  float stepX;
  int calls;
  // A defaulted == lets EXPECT_EQ compare whole vectors of decisions.
  bool operator==(const Decision&) const = default;
};

// Printed in failure output so a mismatched decision can be read.
std::ostream& operator<<(std::ostream& out, const Decision& d) {
  return out << "{tile " << d.tileX << ", step " << d.stepX << ", calls " << d.calls << "}";
}

// Pixels of a width x height block that differ between two surfaces.
int Differences(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int width,
                int height) {
  // Zero means the two blocks are identical pixel for pixel.
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      differing += PixelAt(a, ax + x, ay + y) != PixelAt(b, bx + x, by + y);
    }
  }
  return differing;
}

// An all-open field; the dog stays at (20, 20) facing south, the hunter stands
// at (60, 60) facing east, and the coveys are empty and far away.
class DogBehaviourTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Every tile on the 128x128 map is made passable, so routes run straight unless a test blocks
    // tiles.
    for (int x = 0; x < 128; ++x) {
      for (int y = 0; y < 128; ++y) game->FieldMap(x, y).Passable = 1;
    }
    PlaceDog(kDogTile, kDogTile);
    DogRecord& dog = game->Dog;
    dog.Facing = kStartFacing;
    dog.BaseSpeed = dog.Speed = kBaseSpeed;
    dog.State = DogStaying;
    // With the hunter at (60, 60) facing east, reach 3 puts the search centre at (63, 60); range 4
    // spreads casts over columns 59 to 66.
    dog.Reach = 3;
    dog.Range = 4;
    StandHunterAt(kHunterTile, kHunterTile);
    game->HunterFacing = 2;
    // A fixed seed makes every draw, and so every cast destination, repeat from run to run.
    game->random.Seed(1);
  }

  void Restart() {
    // Each loop case starts from a freshly set-up game, so marks and states from one case don't
    // carry into the next.
    TearDown();
    SetUp();
  }

  void LoadPictures() {
    LoadStoredPictures(*game);
    ASSERT_TRUE(LoadPicture(game->picSprites, "art/hs01.bmp"));
    // Stops the test early if the loaded sheet is shorter than the tests read from.
    ASSERT_GE(game->picSprites.height, 896);
  }

  void PlaceDog(int x, int y) {
    DogRecord& dog = game->Dog;
    // Current, next and destination tile are all the same, so the dog stands with nowhere to go.
    dog.TileX = dog.NextX = dog.DestX = int16_t(x);
    dog.TileY = dog.NextY = dog.DestY = int16_t(y);
  }

  void StandHunterAt(int x, int y) {
    // Goal equal to position and not walking: the hunter is standing still.
    game->HunterX = game->HunterGoalX = int16_t(x);
    game->HunterY = game->HunterGoalY = int16_t(y);
    game->HunterWalking = kFalse;
  }

  // The dog's route to (x, y), planned as its own decision steps plan it.
  void PlanRoute(int x, int y) {
    // The destination is set before FindPathDog, so the route marks (DogPathMark) lead where DogAI
    // expects the dog to stop.
    game->Dog.DestX = int16_t(x);
    game->Dog.DestY = int16_t(y);
    FindPathDog(*game, game->Dog.TileX, game->Dog.TileY, int16_t(x), int16_t(y));
  }

  void Block(int x, int y) { game->FieldMap(x, y).Passable = 0; }

  void BlockSquare(int firstX, int lastX, int firstY, int lastY) {
    for (int x = firstX; x <= lastX; ++x) {
      for (int y = firstY; y <= lastY; ++y) Block(x, y);
    }
  }

  // Calls DogAI until `done` holds after a call, recording every decision
  // step (a call after which Ticks did not simply count on, or the state
  // changed).
  template <typename Done>
  std::vector<Decision> RunDecisions(Done done) {
    std::vector<Decision> decisions;
    int calls = 0;
    for (int call = 0; call < kCallLimit; ++call) {
      const int16_t ticks = game->Dog.Ticks;
      const int16_t state = game->Dog.State;
      DogAI(*game);
      ++calls;
      // Between decisions Ticks rises by 1 per call; a reset or a state change marks a decision.
      // At speed 5 a step lasts 32 / 5 = 6 calls, so calls reads 6.
      if (game->Dog.Ticks != ticks + 1 || game->Dog.State != state) {
        decisions.push_back({game->Dog.TileX, game->Dog.StepX, calls});
        calls = 0;
      }
      // done is checked after the decision is recorded, so the final decision is kept.
      if (done()) return decisions;
    }
    ADD_FAILURE() << "the dog never got there";
    return decisions;
  }

  template <typename Done>
  void RunUntil(Done done) {
    for (int call = 0; call < kCallLimit; ++call) {
      DogAI(*game);
      if (done()) return;
    }
    ADD_FAILURE() << "the dog never got there";
  }

  int StatusBoxDifferences(int sheetX) const {
    const Rect box = layout::kStatusBox;
    // The status pictures lie side by side on the sprite sheet, 128 pixels apart in the cases
    // below.
    return Differences(game->picPlay, box.left, box.top, game->picSprites, sheetX,
                       sheet::kStatusPicturesTop, box.width, box.height);
  }

  void FillStatusBox() {
    const Rect box = layout::kStatusBox;
    for (int y = box.top; y < box.Bottom(); ++y) {
      for (int x = box.left; x < box.Right(); ++x) {
        // Pixels are stored row by row, so (x, y) is at index y * width + x.
        game->picPlay.pixels[size_t(y) * size_t(game->picPlay.width) + size_t(x)] = kLeftover;
      }
    }
  }

  int StatusBoxLeftovers() const {
    const Rect box = layout::kStatusBox;
    int count = 0;
    for (int y = box.top; y < box.Bottom(); ++y) {
      for (int x = box.left; x < box.Right(); ++x)
        count += PixelAt(game->picPlay, x, y) == kLeftover;
    }
    return count;
  }

  int PawButtonDifferences(int button, int sheetY) const {
    const Rect place = layout::kDogCommand[size_t(button)];
    // Paw button n sits at n * kPawSize across picAlpha, at the row given by sheetY.
    return Differences(game->picPlay, place.left, place.top, game->picAlpha, button * kPawSize,
                       sheetY, kPawSize, kPawSize);
  }
};

TEST_F(DogBehaviourTest, TileStepLastsThirtyTwoDivSpeedCalls) {
  struct Case {
    int16_t speed;
    std::vector<float> offsets;  // after each call before the decision step
  };
  // Speed 5 gives offsets 5 to 25 over five calls and the sixth call decides (32 / 5 = 6); speeds
  // 7 and 8 decide on the fourth call (32 / 7 = 32 / 8 = 4).
  for (const Case& c : {Case{5, {5, 10, 15, 20, 25}}, Case{7, {7, 14, 21}}, Case{8, {8, 16, 24}}}) {
    SCOPED_TRACE(c.speed);
    Restart();
    DogRecord& dog = game->Dog;
    dog.Speed = c.speed;
    // A step east is already under way at the dog's speed.
    dog.NextX = kDogTile + 1;
    dog.StepX = c.speed;
    game->DogMoving = kTrue;
    for (size_t call = 0; call < c.offsets.size(); ++call) {
      DogAI(*game);
      EXPECT_EQ(dog.OffsetX, c.offsets[call]);
      EXPECT_EQ(dog.TileX, kDogTile);
      EXPECT_EQ(dog.Ticks, int16_t(call + 1));
    }
    // The decision call lands the dog on the next tile and clears its offset, step and Ticks.
    DogAI(*game);
    EXPECT_EQ(dog.OffsetX, 0.0f);
    EXPECT_EQ(dog.StepX, 0.0f);
    EXPECT_EQ(dog.TileX, kDogTile + 1) << "the staying dog ends the step on its tile";
    EXPECT_EQ(dog.Ticks, 0);
  }
}

TEST_F(DogBehaviourTest, LegsMoveOnlyWhileTheDogIsMoving) {
  DogRecord& dog = game->Dog;
  dog.Speed = 1;  // 32 calls to the next decision step
  dog.Frame = 6;
  game->DogMoving = kTrue;
  std::vector<int16_t> frames;
  for (int call = 0; call < 3; ++call) {
    DogAI(*game);
    frames.push_back(dog.Frame);
  }
  // Frame 7 wraps to 0, so there are eight leg frames.
  EXPECT_EQ(frames, (std::vector<int16_t>{7, 0, 1}));
  game->DogMoving = kFalse;
  DogAI(*game);
  // A dog that is not moving keeps its frame.
  EXPECT_EQ(dog.Frame, 1);
}

TEST_F(DogBehaviourTest, HuntingDogSlowsIntoTheLastTilesOfAStraightRoute) {
  game->Dog.State = DogHunting;
  game->Dog.Ticks = kDecideNow;
  PlanRoute(kDogTile + 5, kDogTile);
  // The calls column trails the step by one row. The 2-pixel step takes 32 / 2 = 16 calls and the
  // 1-pixel step takes 32 calls; the slower steps come from the route marks 2 and 1 (see
  // MoveDogSpeedFollowsTheMarkUnlessComing).
  const std::vector<Decision> decisions =
      RunDecisions([&] { return game->Dog.State != DogHunting; });
  // 5, 5, 2 and 1 pixels per frame into the four tiles, 5 onto the destination.
  const std::vector<Decision> expected = {
      {kDogTile, 5, 1},      {kDogTile + 1, 5, 6},  {kDogTile + 2, 2, 6},
      {kDogTile + 3, 1, 16}, {kDogTile + 4, 5, 32}, {kDogTile + 5, 0, 6},
  };
  EXPECT_EQ(decisions, expected);
  EXPECT_EQ(game->Dog.State, DogCasting);
  EXPECT_EQ(game->Dog.Ticks, kDecideNow) << "the next turn casts at once";
  EXPECT_EQ(game->DogMoving, kFalse);
  EXPECT_EQ(game->Dog.NextX, kDogTile + 5);
}

TEST_F(DogBehaviourTest, ComingDogRunsTheSameRouteAtBaseSpeedAndWaits) {
  StandHunterAt(kDogTile + 5, kDogTile);
  game->Dog.State = DogComing;
  game->Dog.Ticks = kDecideNow;
  PlanRoute(kDogTile + 5, kDogTile);
  // A coming dog ignores the mark speeds, so every step lasts 6 calls.
  const std::vector<Decision> decisions =
      RunDecisions([&] { return game->Dog.State != DogComing; });
  const std::vector<Decision> expected = {
      {kDogTile, 5, 1},     {kDogTile + 1, 5, 6}, {kDogTile + 2, 5, 6},
      {kDogTile + 3, 5, 6}, {kDogTile + 4, 5, 6}, {kDogTile + 5, 0, 6},
  };
  EXPECT_EQ(decisions, expected);
  EXPECT_EQ(game->Dog.State, DogWaiting);
}

TEST_F(DogBehaviourTest, CastDestinationsCoverTheSquareAroundTheCentre) {
  struct Case {
    int16_t range;
    int firstX;
    int firstY;
    int last;  // tiles first .. first + last in each axis
  };
  // Around the centre (63, 60); a negative spread comes only from a damaged
  // kennel file.
  for (const Case& c : {Case{4, 59, 56, 7}, Case{1, 62, 59, 1}, Case{-2, 61, 58, 3}}) {
    SCOPED_TRACE(c.range);
    game->Dog.Range = c.range;
    std::set<int> columns;
    std::set<int> rows;
    // With the seeded generator the 2000 draws repeat exactly, so the sets of columns and rows are
    // the same on every run.
    for (int draw = 0; draw < 2000; ++draw) {
      ASSERT_TRUE(ChooseCastDestination(*game));
      columns.insert(game->Dog.DestX);
      rows.insert(game->Dog.DestY);
    }
    EXPECT_EQ(game->Dog.SearchX, 63);
    EXPECT_EQ(game->Dog.SearchY, 60);
    std::set<int> expectedColumns;
    std::set<int> expectedRows;
    // Worked spreads around 63: range 4 gives 59 to 66, range 1 gives 62 to 63, and range -2 gives
    // 61 to 64.
    for (int step = 0; step <= c.last; ++step) {
      expectedColumns.insert(c.firstX + step);
      expectedRows.insert(c.firstY + step);
    }
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(rows, expectedRows);
  }
}

TEST_F(DogBehaviourTest, SearchCentreLiesAheadOfTheHunterAndOnTheMap) {
  struct Case {
    int16_t facing;
    int goalX;
    int goalY;
    int16_t reach;
    int centreX;
    int centreY;
  };
  // Reach 3 from (60, 60): north gives (60, 57), east gives (63, 60), north-west gives (57, 57).
  // Near the edge the centre is clamped to 1..127, so (2, 125) facing south-west with reach 5
  // gives (1, 127). Facing 8 or -1 leaves the old centre (40, 50).
  const Case cases[] = {
      {0, 60, 60, 3, 60, 57},  {1, 60, 60, 3, 63, 57}, {2, 60, 60, 3, 63, 60},
      {3, 60, 60, 3, 63, 63},  {4, 60, 60, 3, 60, 63}, {5, 60, 60, 3, 57, 63},
      {6, 60, 60, 3, 57, 60},  {7, 60, 60, 3, 57, 57}, {5, 2, 125, 5, 1, 127},
      {1, 125, 3, 4, 127, 1},  {7, 0, 0, 0, 1, 1},     {8, 60, 60, 3, 40, 50},
      {-1, 60, 60, 3, 40, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "facing " << c.facing << " from " << c.goalX << "," << c.goalY);
    game->HunterFacing = c.facing;
    game->HunterGoalX = int16_t(c.goalX);
    game->HunterGoalY = int16_t(c.goalY);
    game->Dog.Reach = c.reach;
    game->Dog.Range = 0;  // the destination is the centre itself
    game->Dog.SearchX = 40;
    game->Dog.SearchY = 50;
    ASSERT_TRUE(ChooseCastDestination(*game));
    EXPECT_EQ(game->Dog.SearchX, c.centreX);
    EXPECT_EQ(game->Dog.SearchY, c.centreY);
    EXPECT_EQ(game->Dog.DestX, c.centreX);
    EXPECT_EQ(game->Dog.DestY, c.centreY);
  }
}

TEST_F(DogBehaviourTest, CastDestinationNearTheEdgeIsRedrawnOntoTheMap) {
  // Facing south-west from (1, 126), the centre clamps to (1, 127). Range 4 would reach columns -3
  // to 4 and rows 123 to 130; only the tiles on the map, 1 to 4 and 123 to 127, are ever drawn.
  StandHunterAt(1, 126);
  game->HunterFacing = 5;
  std::set<int> columns;
  std::set<int> rows;
  for (int draw = 0; draw < 1000; ++draw) {
    ASSERT_TRUE(ChooseCastDestination(*game));
    columns.insert(game->Dog.DestX);
    rows.insert(game->Dog.DestY);
  }
  EXPECT_EQ(game->Dog.SearchX, 1);
  EXPECT_EQ(game->Dog.SearchY, 127);
  EXPECT_EQ(columns, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(rows, (std::set<int>{123, 124, 125, 126, 127}));
}

TEST_F(DogBehaviourTest, FreedDogCastsRunsToItsSearchPointAndCastsAgain) {
  PlaceDog(kHunterTile, kHunterTile);
  game->Dog.State = DogCasting;
  game->Dog.Ticks = kDecideNow;
  DogAI(*game);
  const DogRecord& dog = game->Dog;
  EXPECT_EQ(dog.State, DogHunting);
  EXPECT_EQ(dog.SearchX, 63);
  EXPECT_EQ(dog.SearchY, 60);
  EXPECT_GE(dog.DestX, 59);
  EXPECT_LE(dog.DestX, 66);
  EXPECT_GE(dog.DestY, 56);
  EXPECT_LE(dog.DestY, 63);
  const int destX = dog.DestX;
  const int destY = dog.DestY;
  // The dog casts again only after it reaches the drawn destination.
  RunUntil([&] { return dog.State == DogCasting; });
  EXPECT_EQ(dog.TileX, destX);
  EXPECT_EQ(dog.TileY, destY);
  DogAI(*game);
  EXPECT_EQ(dog.State, DogHunting) << "the next turn casts again";
}

TEST_F(DogBehaviourTest, CastingDogWithNothingPassableToDrawStaysCastingAndTriesAgain) {
  struct Case {
    const char* name;
    int16_t range;
    int lastX;  // the tiles the draw can produce, all blocked
    int lastY;
    int openX;  // the one tile opened later, then the only destination
    int openY;
  };
  // Around the centre (63, 60); the tiles just outside stay open.
  const Case cases[] = {{"spread 4", 4, 66, 63, 66, 63}, {"spread 0", 0, 63, 60, 63, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Blocks every tile the draw can produce; the tiles just outside the square stay open.
    BlockSquare(63 - c.range, c.lastX, 60 - c.range, c.lastY);
    PlaceDog(40, 40);
    // A planned route clears old marks, so this mark surviving shows that no route was planned.
    game->DogPathMark(10, 10) = 9;  // an old mark that a planned route would clear
    DogRecord& dog = game->Dog;
    dog.Range = c.range;
    dog.State = DogCasting;
    dog.Ticks = kDecideNow;
    game->DogMoving = kTrue;
    game->random.Seed(3);
    const float firstDraw = game->random.Next();
    // Reseeding makes firstDraw the first value after seed 3; if DogAI draws nothing, the next
    // Next() gives it again.
    game->random.Seed(3);
    DogAI(*game);
    EXPECT_EQ(dog.State, DogCasting);
    EXPECT_EQ(game->DogMoving, kFalse);
    EXPECT_EQ(dog.SearchX, 63);
    EXPECT_EQ(dog.SearchY, 60);
    EXPECT_EQ(dog.TileX, 40);
    EXPECT_EQ(game->DogPathMark(10, 10), 9) << "no route was planned";
    EXPECT_EQ(game->random.Next(), firstDraw) << "no random number was drawn";
    game->FieldMap(c.openX, c.openY).Passable = 1;
    // At speed 5 a step lasts 6 calls: five more calls leave the dog casting, and the sixth
    // decides again.
    for (int call = 1; call < 32 / kBaseSpeed; ++call) DogAI(*game);
    EXPECT_EQ(dog.State, DogCasting) << "waits for its next decision step";
    DogAI(*game);
    EXPECT_EQ(dog.State, DogHunting);
    EXPECT_EQ(dog.DestX, c.openX);
    EXPECT_EQ(dog.DestY, c.openY);
  }
}

TEST_F(DogBehaviourTest, UnreachableDestinationLeavesTheDogStandingUntilACommand) {
  const int destX = kDogTile + 10;
  // The destination is walled in on all eight sides; reopening its own tile makes it passable but
  // out of reach.
  BlockSquare(destX - 1, destX + 1, kDogTile - 1, kDogTile + 1);
  game->FieldMap(destX, kDogTile).Passable = 1;
  PlanRoute(destX, kDogTile);
  DogRecord& dog = game->Dog;
  dog.State = DogHunting;
  dog.Ticks = kDecideNow;
  for (int call = 0; call < 100; ++call) {
    DogAI(*game);
    // With no route to follow the dog keeps hunting on the spot and never turns.
    ASSERT_EQ(dog.State, DogHunting);
    ASSERT_EQ(dog.TileX, kDogTile);
    ASSERT_EQ(dog.TileY, kDogTile);
    ASSERT_EQ(game->DogMoving, kFalse);
    ASSERT_EQ(dog.OffsetX, 0.0f);
    ASSERT_EQ(dog.Facing, kStartFacing);
  }
  // The Come button.
  dog.State = DogCalled;
  dog.Ticks = kDecideNow;
  DogAI(*game);
  EXPECT_EQ(dog.State, DogComing);
  EXPECT_EQ(game->DogMoving, kTrue);
  EXPECT_EQ(dog.DestX, kHunterTile);
}

TEST_F(DogBehaviourTest, ArrivalStepsEveryCoveyOnceOnlyWhileTheHunterStands) {
  // Each covey sits on bare ground within sight of the one better cell.
  game->FieldMap(110, 110).Habitat = 1;
  for (const bool walking : {false, true}) {
    SCOPED_TRACE(walking ? "hunter walking" : "hunter standing");
    // Eleven coveys stand in a row at x 95 to 105, all looking.
    for (int c = 0; c < 11; ++c) {
      Covey& covey = game->Coveys[size_t(c)];
      covey = Covey{};
      covey.TileX = int16_t(95 + c);
      covey.TileY = 100;
      covey.Count = 3;
      covey.Mode = CoveyLooking;
    }
    PlaceDog(kDogTile, kDogTile);
    game->HunterWalking = ToBoolean(walking);
    game->Dog.State = DogHunting;
    game->Dog.Ticks = kDecideNow;
    PlanRoute(kDogTile + 1, kDogTile);
    RunUntil([&] { return game->Dog.State == DogCasting; });
    for (int c = 0; c < 11; ++c) {
      SCOPED_TRACE(c);
      const Covey& covey = game->Coveys[size_t(c)];
      // Only a standing hunter lets the coveys step, each once toward (110, 110); a walking hunter
      // leaves them looking with no target.
      EXPECT_EQ(covey.Mode, walking ? CoveyLooking : CoveyWalking);
      EXPECT_EQ(covey.TargetX, walking ? 0 : 110);
      EXPECT_EQ(covey.TargetY, walking ? 0 : 110);
      EXPECT_EQ(covey.TileX, 95 + c) << "one step only: a second would have moved it";
    }
  }
}

TEST_F(DogBehaviourTest, CalledDogComesInAndHeelsOrWaits) {
  struct Case {
    const char* name;
    bool walking;
    int16_t state;
    int litButton;  // -1: all dark
  };
  const Case cases[] = {
      {"hunter walking", true, DogHeeling, kHeelButton},
      {"hunter standing", false, DogWaiting, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LoadPictures();
    // Every paw is lit first, so each must be redrawn dark except the heel paw when the dog heels.
    for (int button = 0; button < 5; ++button) {
      const Rect place = layout::kDogCommand[size_t(button)];
      // The lit and dark pictures must differ, or the checks below would prove nothing.
      ASSERT_GT(Differences(game->picAlpha, button * kPawSize, kLitPawY, game->picAlpha,
                            button * kPawSize, kDarkPawY, kPawSize, kPawSize),
                0);
      BlockTransfer(game->picPlay, place.left, place.top, kPawSize, kPawSize, game->picAlpha,
                    button * kPawSize, kLitPawY, RasterOp::Copy);
    }
    StandHunterAt(kDogTile + 5, kDogTile + 2);
    if (c.walking) {
      game->HunterWalking = kTrue;
      // The goal lies beyond the dog, so the hunter keeps walking after the dog reaches him.
      game->HunterGoalX = kDogTile + 20;  // the walk goes on
    }
    DogRecord& dog = game->Dog;
    dog.State = DogCalled;
    dog.Ticks = kDecideNow;
    DogAI(*game);
    EXPECT_EQ(dog.State, DogComing);
    RunUntil([&] { return dog.State != DogComing; });
    EXPECT_EQ(dog.State, c.state);
    EXPECT_EQ(game->DogMoving, kFalse) << "no marks are left at the hunter";
    EXPECT_EQ(dog.TileX, kDogTile + 5);
    EXPECT_EQ(dog.TileY, kDogTile + 2);
    if (c.walking) {
      // At heel the dog moves 2 pixels per call.
      EXPECT_EQ(dog.Speed, 2);
    }
    for (int button = 0; button < 5; ++button) {
      SCOPED_TRACE(button);
      EXPECT_EQ(PawButtonDifferences(button, button == c.litButton ? kLitPawY : kDarkPawY), 0);
    }
  }
}

TEST_F(DogBehaviourTest, HeelingLegsStopOnlyOnTheHuntersTileWithTheHunterOnHisGoal) {
  struct Case {
    const char* name;
    int dogX;
    bool walking;  // a walking hunter has the route planned afresh
    int goalX;
    int markX;  // a route mark left in row 30, or 0
    int16_t moving;
    int nextX;
    float stepX;  // 2 pixels at heel, 1 into the tile before a segment's end
  };
  // Only the first case, the dog on the hunter's tile with the hunter on his goal, leaves the dog
  // still. A walking hunter gets a fresh route, and the dog steps 1 pixel into the tile before the
  // end of a route segment.
  const Case cases[] = {
      {"on his tile, he is on his goal", 30, false, 30, 31, kFalse, 31, 2},
      {"on his tile, his goal elsewhere", 30, false, 35, 31, kTrue, 31, 2},
      {"beside him, he is on his goal", 29, false, 30, 30, kTrue, 30, 2},
      {"behind him, he walks", 28, true, 35, 0, kTrue, 29, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    StandHunterAt(30, 30);
    game->HunterGoalX = int16_t(c.goalX);
    game->HunterWalking = ToBoolean(c.walking);
    PlaceDog(c.dogX, 30);
    if (c.markX != 0) game->DogPathMark(c.markX, 30) = 4;
    game->Dog.State = DogHeeling;
    game->Dog.Ticks = kDecideNow;
    DogAI(*game);
    EXPECT_EQ(game->Dog.State, DogHeeling);
    EXPECT_EQ(game->DogMoving, c.moving);
    EXPECT_EQ(game->Dog.DestX, 30);
    EXPECT_EQ(game->Dog.NextX, c.nextX);
    EXPECT_EQ(game->Dog.StepX, c.stepX);
  }
}

TEST_F(DogBehaviourTest, WaitingDogStaysWhenTheHunterWalksOff) {
  DogRecord& dog = game->Dog;
  dog.State = DogWaiting;
  // The dog must leave this mark alone, because a waiting dog does not follow route marks.
  game->DogPathMark(kDogTile + 1, kDogTile) = 3;  // left from its way in
  StandHunterAt(kDogTile + 10, kDogTile);
  game->HunterWalking = kTrue;
  for (int call = 0; call < 100; ++call) DogAI(*game);
  EXPECT_EQ(dog.State, DogWaiting);
  EXPECT_EQ(dog.TileX, kDogTile);
  EXPECT_EQ(dog.TileY, kDogTile);
  EXPECT_EQ(game->DogMoving, kFalse);
  EXPECT_EQ(game->DogPathMark(kDogTile + 1, kDogTile), 3);
}

TEST_F(DogBehaviourTest, StatusBoxShowsThePictureOfTheStateAfterTheDecision) {
  struct Case {
    const char* name;
    int16_t state;
    bool atDestination;
    int16_t after;
    int sheetX;  // -1: nothing drawn
  };
  // The picture follows the state after the decision: called shows coming and casting shows
  // hunting, at 128-pixel steps on the sheet. A dog that arrives and starts casting draws nothing.
  const Case cases[] = {
      {"pointing", DogPointing, false, DogPointing, 0},
      {"hunting", DogHunting, false, DogHunting, 128},
      {"coming", DogComing, false, DogComing, 256},
      {"heeling", DogHeeling, false, DogHeeling, 384},
      {"staying", DogStaying, false, DogStaying, 512},
      {"called", DogCalled, false, DogComing, 256},
      {"waiting", DogWaiting, false, DogWaiting, 512},
      {"casting", DogCasting, false, DogHunting, 128},
      {"arrived at the search point", DogHunting, true, DogCasting, -1},
  };
  LoadPictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marks are cleared and the destination set 30 tiles off, so only the arrived case finds the
    // dog at its destination.
    game->DogPathMark.cells.fill(0);
    PlaceDog(kDogTile, kDogTile);
    if (!c.atDestination) game->Dog.DestX = kDogTile + 30;
    game->Dog.State = c.state;
    game->Dog.Ticks = kDecideNow;
    FillStatusBox();
    DogAI(*game);
    EXPECT_EQ(game->Dog.State, c.after);
    if (c.sheetX < 0) {
      const Rect box = layout::kStatusBox;
      EXPECT_EQ(StatusBoxLeftovers(), box.width * box.height);
    } else {
      EXPECT_EQ(StatusBoxDifferences(c.sheetX), 0);
    }
  }
}

TEST_F(DogBehaviourTest, SpeedsOfZeroOrLessStillGiveDecisionSteps) {
  struct Case {
    int16_t speed;
    std::vector<Decision> decisions;
  };
  // Route marks 1 then the destination's: the first step runs at 1 pixel,
  // the last at the base speed; every step lasts 32 calls.
  const Case cases[] = {
      {0, {{kDogTile, 1, 32}, {kDogTile + 1, 0, 32}, {kDogTile + 2, 0, 32}}},
      {-4, {{kDogTile, 1, 32}, {kDogTile + 1, -4, 32}, {kDogTile + 2, 0, 32}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Restart();
    DogRecord& dog = game->Dog;
    dog.Speed = dog.BaseSpeed = c.speed;
    dog.State = DogHunting;
    PlanRoute(kDogTile + 2, kDogTile);
    EXPECT_EQ(RunDecisions([&] { return dog.State != DogHunting; }), c.decisions);
    EXPECT_EQ(dog.State, DogCasting);
    DogAI(*game);
    EXPECT_EQ(dog.State, DogHunting) << "casts at its next turn";
  }
}

TEST_F(DogBehaviourTest, MoveDogStepsTowardTheFirstMarkedTile) {
  struct Mark {
    int dx;
    int dy;
  };
  struct Case {
    const char* name;
    std::vector<Mark> marks;
    std::optional<Mark> step;  // none: no step tile
    int16_t facing;
  };
  // MoveDog looks at the eight neighbours and the dog's own tile: the west column first, then the
  // middle, then the east, north first within each column. Its own tile counts as a step that
  // turns the dog north-west, and marks two tiles off are ignored.
  const Case cases[] = {
      {"north", {{0, -1}}, Mark{0, -1}, 0},
      {"north-east", {{1, -1}}, Mark{1, -1}, 1},
      {"east", {{1, 0}}, Mark{1, 0}, 2},
      {"south-east", {{1, 1}}, Mark{1, 1}, 3},
      {"south", {{0, 1}}, Mark{0, 1}, 4},
      {"south-west", {{-1, 1}}, Mark{-1, 1}, 5},
      {"west", {{-1, 0}}, Mark{-1, 0}, 6},
      {"north-west", {{-1, -1}}, Mark{-1, -1}, 7},
      {"own tile: stays, facing north-west", {{0, 0}}, Mark{0, 0}, 7},
      {"the west column first", {{0, -1}, {-1, 1}}, Mark{-1, 1}, 5},
      {"then the middle column", {{1, -1}, {0, 1}}, Mark{0, 1}, 4},
      {"north first within a column", {{1, 1}, {1, -1}}, Mark{1, -1}, 1},
      {"marks two tiles off", {{2, 0}, {0, -2}}, std::nullopt, kStartFacing},
      {"no marks", {}, std::nullopt, kStartFacing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->DogPathMark.cells.fill(0);
    PlaceDog(kDogTile, kDogTile);
    DogRecord& dog = game->Dog;
    dog.State = DogHunting;
    dog.Facing = kStartFacing;
    dog.StepX = dog.StepY = 0;
    for (const Mark& mark : c.marks) game->DogPathMark(kDogTile + mark.dx, kDogTile + mark.dy) = 4;
    MoveDog(*game);
    EXPECT_EQ(dog.Facing, c.facing);
    EXPECT_EQ(game->DogMoving, ToBoolean(c.step.has_value()));
    const Mark step = c.step.value_or(Mark{0, 0});
    EXPECT_EQ(dog.NextX, kDogTile + step.dx);
    EXPECT_EQ(dog.NextY, kDogTile + step.dy);
    EXPECT_EQ(dog.StepX, float(step.dx * kBaseSpeed));
    EXPECT_EQ(dog.StepY, float(step.dy * kBaseSpeed));
    EXPECT_EQ(dog.TileX, kDogTile);
    if (c.step) {
      // The mark on the tile the dog steps to is cleared.
      EXPECT_EQ(game->DogPathMark(kDogTile + step.dx, kDogTile + step.dy), 0);
    }
  }
}

TEST_F(DogBehaviourTest, MoveDogSpeedFollowsTheMarkUnlessComing) {
  struct Case {
    int16_t state;
    int16_t mark;
    int16_t speed;
  };
  // Mark 1 gives speed 1 and mark 2 gives speed 2, otherwise the base speed. Coming and called
  // dogs always run at base speed, and a heeling dog runs at 2 for any mark but 1.
  const Case cases[] = {
      {DogHunting, 1, 1}, {DogHunting, 2, 2},         {DogHunting, 3, kBaseSpeed},
      {DogCasting, 2, 2}, {DogComing, 1, kBaseSpeed}, {DogCalled, 2, kBaseSpeed},
      {DogHeeling, 1, 1}, {DogHeeling, 624, 2},       {DogStaying, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.state << ", mark " << c.mark);
    PlaceDog(kDogTile, kDogTile);
    game->Dog.State = c.state;
    game->Dog.Speed = 9;
    game->DogPathMark(kDogTile + 1, kDogTile) = c.mark;
    MoveDog(*game);
    EXPECT_EQ(game->Dog.Speed, c.speed);
    EXPECT_EQ(game->Dog.StepX, float(c.speed));
  }
}

TEST_F(DogBehaviourTest, MoveDogAtTheGridEdgeLooksOnlyAtTheGrid) {
  // Just past the grid's last column lies the next grid in memory.
  for (int y = kDogTile - 1; y <= kDogTile + 1; ++y) game->DogPathCost(kMapMin, y) = 7;
  // The dog stands on the last column, so its east neighbours would lie outside the grid.
  PlaceDog(kMapMax, kDogTile);
  game->Dog.State = DogHunting;
  game->DogMoving = kTrue;
  MoveDog(*game);
  EXPECT_EQ(game->DogMoving, kFalse);
  EXPECT_EQ(game->Dog.Facing, kStartFacing);
  EXPECT_EQ(game->Dog.NextX, kMapMax);

  // A mark inside the grid is still followed from the edge: the dog turns south.
  game->DogPathMark(kMapMax, kDogTile + 1) = 4;
  MoveDog(*game);
  EXPECT_EQ(game->Dog.Facing, 4);
  EXPECT_EQ(game->Dog.NextY, kDogTile + 1);
}

TEST_F(DogBehaviourTest, MoveDogSniffsForCoveysUnlessCalled) {
  struct Case {
    const char* name;
    int16_t state;
    bool marked;
    int16_t after;
  };
  const Case cases[] = {
      {"hunting and stepping", DogHunting, true, DogPointing},
      {"hunting with no step", DogHunting, false, DogPointing},
      {"called", DogCalled, true, DogCalled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    game->DogChoice = 1;
    Covey& covey = game->Coveys[0];
    // The covey sits south-west of the dog, next to it.
    covey.TileX = kDogTile - 1;
    covey.TileY = kDogTile + 1;
    covey.Count = 3;
    if (c.marked) game->DogPathMark(kDogTile + 1, kDogTile) = 4;
    game->Dog.State = c.state;
    MoveDog(*game);
    EXPECT_EQ(game->Dog.State, c.after);
    // Hunting dogs point and mark the covey found whether or not they step; a called dog doesn't
    // sniff.
    EXPECT_EQ(covey.Found, c.after == DogPointing ? kTrue : kFalse);
  }
}

}  // namespace
