// Clicks on the hunting screen: walk orders from the field and the map, the
// turning click and the pointer over the field.
#include <string>
#include <vector>

#include "core/PlayScreenMouse.h"
#include "core/StoredPictures.h"
#include "hunter/WalkOrders.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int kHunter = 64;

// Open ground of habitat 1 around the hunter at (64, 64), with a blocked
// tile at (66, 64), a tile of Passable 2 at (64, 66) and a walled-in open
// tile at (70, 70).
class WalkOrdersTest : public GameTest {
 protected:
  // The blocked square 69..71 is filled first and its centre reopened afterwards, so (70, 70) is
  // open but every neighbour is blocked and no route can reach it.
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    for (int x = 0; x < 128; ++x) {
      for (int y = 0; y < 128; ++y) {
        game->FieldMap(x, y).Passable = 1;
        game->FieldMap(x, y).Habitat = 1;
      }
    }
    game->FieldMap(66, 64).Passable = 0;
    game->FieldMap(64, 66).Passable = 2;
    for (int x = 69; x <= 71; ++x) {
      for (int y = 69; y <= 71; ++y) game->FieldMap(x, y).Passable = 0;
    }
    game->FieldMap(70, 70).Passable = 1;
    // The goal equals the hunter's tile, so a test can tell an ignored click from one that planned
    // a walk by the goal alone.
    game->HunterX = game->HunterGoalX = kHunter;
    game->HunterY = game->HunterGoalY = kHunter;
    // The screen's first tile column shows ViewX + 1, so with the view at 56 tile 64 is column 7,
    // and ScreenOf returns that column's middle pixel.
    game->ViewX = game->ViewY = kHunter - 8;
    game->HuntPhase = PhaseFieldView;
  }

  // The screen pixel in the middle of a field tile while the hunter stands.
  static float ScreenOf(int tile) {
    return float((tile - (kHunter - 8) - 1) * sheet::kTileSize + sheet::kTileSize / 2);
  }

  // Presses the left button at a screen pixel through the play screen's mouse handler, as a click
  // in the window does.
  void LeftClick(float x, float y) { picPlay_MouseDown(*game, kLeftButton, 0, x, y); }
};

// A coming dog becomes called with 32 ticks, and the looping walking sound is taken from the
// habitat of the hunter's own tile, here 3, not from the goal's.
TEST_F(WalkOrdersTest, LeftClickPlansAWalkAndStartsTheWalkingSound) {
  game->Dog.State = DogComing;
  game->FieldMap(kHunter, kHunter).Habitat = 3;
  LeftClick(ScreenOf(65), ScreenOf(64));
  EXPECT_TRUE(game->HunterWalking);
  EXPECT_EQ(game->HunterGoalX, 65);
  EXPECT_EQ(game->HunterGoalY, 64);
  EXPECT_EQ(game->PathMark(65, 64), 624);
  EXPECT_EQ(game->Dog.State, DogCalled);
  EXPECT_EQ(game->Dog.Ticks, 32);
  EXPECT_EQ(game->WalkSoundHabitat, 3);
  ASSERT_EQ(SoundHistory().size(), 1u);
  EXPECT_EQ(SoundHistory()[0].path, "audio/w3.wav");
  EXPECT_EQ(SoundHistory()[0].mode, SoundMode::Loop);
}

// A click that must change nothing: no walk, no goal, no dog ticks and no sound.
struct IgnoredClick {
  const char* name;
  int tileX;
  int tileY;
};

// Lets the test framework print a parameter by its name alone in failure messages.
void PrintTo(const IgnoredClick& c, std::ostream* out) {
  *out << c.name;
}

class IgnoredClickTest : public WalkOrdersTest,
                         public ::testing::WithParamInterface<IgnoredClick> {};

TEST_P(IgnoredClickTest, LeavesEverythingAsItWas) {
  game->Dog.Ticks = 5;
  LeftClick(ScreenOf(GetParam().tileX), ScreenOf(GetParam().tileY));
  EXPECT_FALSE(game->HunterWalking);
  EXPECT_EQ(game->HunterGoalX, kHunter);
  EXPECT_EQ(game->HunterGoalY, kHunter);
  EXPECT_EQ(game->Dog.Ticks, 5);
  EXPECT_TRUE(SoundHistory().empty());
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Clicks, IgnoredClickTest,
                         ::testing::Values(IgnoredClick{"OwnTile", kHunter, kHunter},
                                           IgnoredClick{"BlockedTile", 66, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

// The goal is set, marked and sounded as for any walk order, but with no route from the hunter the
// walk never starts.
TEST_F(WalkOrdersTest, UnreachableTileSetsTheGoalAndTheSoundButNoWalk) {
  LeftClick(ScreenOf(70), ScreenOf(70));
  EXPECT_FALSE(game->HunterWalking);
  EXPECT_EQ(game->HunterGoalX, 70);
  EXPECT_EQ(game->HunterGoalY, 70);
  EXPECT_EQ(game->PathMark(70, 70), 624);
  ASSERT_EQ(SoundHistory().size(), 1u);
  EXPECT_EQ(SoundHistory()[0].path, "audio/w1.wav");
}

// A tile of Passable 2 is taken as a walk goal like one of Passable 1.
TEST_F(WalkOrdersTest, PassableTwoIsWalkable) {
  LeftClick(ScreenOf(64), ScreenOf(66));
  EXPECT_TRUE(game->HunterWalking);
  EXPECT_EQ(game->HunterGoalY, 66);
}

// The pointer is rounded halves to even before it is divided into tiles.
TEST_F(WalkOrdersTest, PointerIsRoundedHalvesToEvenIntoTiles) {
  struct Case {
    float x;
    int tileX;
  };
  // 254.5 rounds down to 254 and stays on tile 64, 255.5 rounds up to 256, the first pixel of tile
  // 65, and 287.5 rounds to 288, the first pixel of tile 66.
  for (const Case c : {Case{254.5f, 64}, Case{255.5f, 65}, Case{255.4f, 64}, Case{287.5f, 66}}) {
    LeftClick(c.x, ScreenOf(kHunter + 1));
    EXPECT_EQ(game->HunterGoalX, c.tileX) << c.x;
  }
}

// Pixel 480 is right of the field and hits the panel; in the game bag phase neither button walks
// or turns the hunter.
TEST_F(WalkOrdersTest, PanelAndOtherPhasesIgnoreClicks) {
  LeftClick(480, ScreenOf(64));
  EXPECT_FALSE(game->HunterWalking);
  game->HuntPhase = PhaseGameBag;
  LeftClick(ScreenOf(65), ScreenOf(64));
  picPlay_MouseDown(*game, kRightButton, 0, 300, 300);
  EXPECT_FALSE(game->HunterWalking);
  EXPECT_EQ(game->HunterFacing, 0);
}

// 479 divided by four gives 119 for both axes, and a walk from the map plays no walking sound.
TEST_F(WalkOrdersTest, MapViewClickDividesByFourAndReturnsToTheField) {
  game->HuntPhase = PhaseMapView;
  picPlay_MouseDown(*game, kLeftButton, 0, 479, 479);
  EXPECT_EQ(game->HunterGoalX, 119);
  EXPECT_EQ(game->HunterGoalY, 119);
  EXPECT_TRUE(game->HunterWalking);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  EXPECT_TRUE(SoundHistory().empty());
  // Going back to the field redraws the second play-screen button, pixel for pixel, from the
  // picture at (250, 134) of picAlpha.
  const Rect button = layout::kPlayScreen[1];
  for (int y = 0; y < button.height; ++y) {
    for (int x = 0; x < button.width; ++x) {
      ASSERT_EQ(PixelAt(game->picPlay, button.left + x, button.top + y),
                PixelAt(game->picAlpha, 250 + x, 134 + y));
    }
  }
}

// A right click on the map neither turns the hunter nor leaves the map.
TEST_F(WalkOrdersTest, MapViewTakesOnlyTheLeftButton) {
  game->HuntPhase = PhaseMapView;
  picPlay_MouseDown(*game, kRightButton, 0, 300, 100);
  EXPECT_EQ(game->HuntPhase, PhaseMapView);
  EXPECT_EQ(game->HunterFacing, 0);
  EXPECT_FALSE(game->HunterWalking);
}

struct TurnCase {
  float x;
  float y;
  int16_t facing;  // -1: unchanged
};

// Clicks are measured from the centre (241, 241); points just short of 22.5 and 67.5 degrees fall
// between the eight direction ranges and leave the facing unchanged.
TEST_F(WalkOrdersTest, OtherButtonsTurnTheHunterByTheAngleFromTheCentre) {
  const TurnCase cases[] =
      {
          {240, 240, 3},  // the centre counts as (241, 241)
          {340, 241, 2},     {140, 241, 6}, {340, 140, 1}, {340, 340, 3},
          {140, 140, 7},     {140, 340, 5}, {241, 100, 0}, {241, 400, 4},
          {239, 100, 0},     {239, 400, 4}, {340, 240, 2},  // y 240 counts as 241
          {340, 281.4f, -1},                                // 22.49 degrees, between the ranges
          {290, 360.7f, -1},                                // 67.49 degrees
      };
  for (const TurnCase& c : cases) {
    // Facing 9 is none of 0..7, so any turn the click makes shows.
    game->HunterFacing = 9;
    picPlay_MouseDown(*game, kRightButton, 0, c.x, c.y);
    EXPECT_EQ(game->HunterFacing, c.facing < 0 ? 9 : c.facing) << c.x << "," << c.y;
    EXPECT_FALSE(game->HunterWalking);
  }
}

TEST_F(WalkOrdersTest, PointerShowsWhereTheHunterCanGo) {
  struct Case {
    int tileX;
    int tileY;
    Pointer expected;
  };
  // Paw is set first so that each pointer expected below must have been set by the move handler.
  SetSurfacePointer(game->picPlay, Pointer::Paw);
  // Passable 2 keeps whatever pointer was there.
  for (const Case c : {Case{65, 64, Pointer::BootPrints}, Case{64, 66, Pointer::BootPrints},
                       Case{66, 64, Pointer::NoEntry}, Case{64, 66, Pointer::NoEntry}}) {
    picPlay_MouseMove(*game, 0, 0, ScreenOf(c.tileX), ScreenOf(c.tileY));
    EXPECT_EQ(SurfacePointer(&game->picPlay), c.expected) << c.tileX << "," << c.tileY;
  }
  // A point right of the field gives the arrow, and anywhere on the map gives the up arrow.
  picPlay_MouseMove(*game, 0, 0, 500, 100);
  EXPECT_EQ(SurfacePointer(&game->picPlay), Pointer::Arrow);
  game->HuntPhase = PhaseMapView;
  picPlay_MouseMove(*game, 0, 0, 100, 100);
  EXPECT_EQ(SurfacePointer(&game->picPlay), Pointer::UpArrow);
}

}  // namespace
