// The game bag sheet: the area's species names, one hanging bird per bird
// taken, and how long the sheet stays.
#include <cstdint>
#include <string>
#include <vector>

#include "bag/GameBag.h"
#include "birds/Coveys.h"
#include "core/EventDispatch.h"
#include "core/StoredPictures.h"
#include "field/BitmapText.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/BirdNames.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

// Fills picPlay before each draw, so any pixel the sheet fails to repaint breaks the whole-surface
// comparisons below.
constexpr uint32_t kScribble = 0x123456u;
constexpr int kIconWidth = sheet::kBirdIconWidth;
constexpr int kIconHeight = sheet::kBirdIconHeight;

// Loads the stored pictures, because ComposeIcon reads its icons from picAlpha, and installs the
// species names the sheet prints.
class GameBagTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    for (size_t species = 0; species < kSpeciesNames.size(); ++species) {
      game->SpeciesNames[species] = kSpeciesNames[species];
    }
    game->HuntPhase = PhaseGameBag;
    // Whatever the field view left on the surface must go.
    game->picPlay.pixels.assign(game->picPlay.pixels.size(), kScribble);
  }

  // A fresh copy of the hunting surface, showing its stored background.
  Surface Background() const {
    // A copy of picPlay whose pixels are reset to its stored picture, so each expected surface
    // starts from the background rather than from the scribble.
    Surface surface = game->picPlay;
    surface.shown = false;
    surface.pixels = surface.picture;
    return surface;
  }

  // The names of the given species at the sheet's rows, 70 pixels apart.
  Surface Names(const std::vector<int>& rows) const {
    Surface expected = Background();
    for (size_t row = 0; row < rows.size(); ++row) {
      // Name rows sit 70 pixels apart from y 102, so row 3 is drawn at y 312; each name starts at
      // x 100.
      int16_t x = 100;
      DrawText(*game, kSpeciesNames[size_t(rows[row])], x, int16_t(102 + 70 * row), expected);
    }
    return expected;
  }

  // One icon of the stored sheet at (x, y): kept where the mask is white,
  // then the image added.
  void ComposeIcon(Surface& surface, int x, int y, int sheetX) const {
    // Icons are 32x48, with their image at sheet y 252 and their mask at y 300; pixels past the
    // right or bottom edge are skipped, which clips a long row.
    for (int j = 0; j < kIconHeight; ++j) {
      for (int i = 0; i < kIconWidth; ++i) {
        if (x + i >= surface.width || y + j >= surface.height) continue;
        uint32_t& pixel = surface.pixels[size_t(y + j) * size_t(surface.width) + size_t(x + i)];
        pixel = (pixel & PixelAt(game->picAlpha, sheetX + i, 300 + j)) |
                PixelAt(game->picAlpha, sheetX + i, 252 + j);
      }
    }
  }
};

// The first sheet differs from the background wherever names or icons go, so
// whole-surface comparisons below see a misplaced one.
TEST_F(GameBagTest, AnIconChangesTheBackground) {
  // Background() copies picture into pixels, so the two must be the same size.
  ASSERT_EQ(game->picPlay.width, 640);
  ASSERT_EQ(game->picPlay.picture.size(), game->picPlay.pixels.size());
  Surface withIcon = Background();
  ComposeIcon(withIcon, 100, 117, 0);
  EXPECT_NE(withIcon.pixels, Background().pixels);
}

// rows lists the species indexes the sheet names for the area, top to bottom.
struct AreaCase {
  int16_t area;
  std::vector<int> rows;
};

void PrintTo(const AreaCase& c, std::ostream* out) {
  *out << "area " << c.area;
}

class EmptyBagTest : public GameBagTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(EmptyBagTest, ShowsTheAreasNamesOnly) {
  game->HuntArea = GetParam().area;
  DrawGameBagForFive(*game);
  EXPECT_EQ(game->picPlay.pixels, Names(GetParam().rows).pixels);
}

// Area 1 shows species 0..2, area 2 shows 2..5 and area 3 shows 6..9; areas 0 and 4 show no names,
// but the scribble must still be cleared.
INSTANTIATE_TEST_SUITE_P(Areas, EmptyBagTest,
                         ::testing::Values(AreaCase{1, {0, 1, 2}}, AreaCase{2, {2, 3, 4, 5}},
                                           AreaCase{3, {6, 7, 8, 9}}, AreaCase{0, {}},
                                           AreaCase{4, {}}));

// countA hangs first-variant icons from sheet x species*64, and countB hangs second-variant icons
// from 32 pixels further right; row is the species' place in its area's list.
struct IconCase {
  const char* name;
  int16_t area;
  int species;
  int row;
  int16_t countA;
  int16_t countB;
  std::vector<int> firstVariantX;
  std::vector<int> secondVariantX;
};

void PrintTo(const IconCase& c, std::ostream* out) {
  *out << c.name;
}

class BagIconTest : public GameBagTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(BagIconTest, HangsOneBirdPerBirdTaken) {
  const IconCase& c = GetParam();
  game->HuntArea = c.area;
  game->GameBag[size_t(c.species)] = BagTally{c.countA, c.countB};
  DrawGameBagForFive(*game);

  // The same species can sit on different rows: species 2 is row 0 in area 2 and row 2 in area 1.
  const std::vector<std::vector<int>> areaRows = {{0, 1, 2}, {2, 3, 4, 5}, {6, 7, 8, 9}};
  Surface expected = Names(areaRows[size_t(c.area - 1)]);
  // Icons hang 15 pixels below their row's name, so row 3 puts them at y 327.
  const int y = 117 + 70 * c.row;
  for (int x : c.firstVariantX) ComposeIcon(expected, x, y, c.species * 64);
  for (int x : c.secondVariantX) ComposeIcon(expected, x, y, c.species * 64 + 32);
  EXPECT_EQ(game->picPlay.pixels, expected.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Tallies, BagIconTest,
    ::testing::Values(IconCase{"ThreeAndTwo", 1, 1, 1, 3, 2, {100, 120, 140}, {180, 200}},
                      IconCase{"SecondVariantOnly", 2, 5, 3, 0, 1, {}, {120}},
                      IconCase{"SharedSpeciesInArea2", 2, 2, 0, 1, 0, {100}, {}},
                      IconCase{"SharedSpeciesInArea1", 1, 2, 2, 0, 2, {}, {120, 140}},
                      IconCase{"NegativeCountDrawsNothing", 3, 9, 3, -2, 1, {}, {120}},
                      IconCase{"LongRowRunsOffTheSurface",
                               3,
                               6,
                               0,
                               30,
                               0,
                               [] {
                                 std::vector<int> xs;
                                 // Thirty icons run from x 100 to 680; those from 620 on are
                                 // clipped or lie wholly off the 640-pixel surface.
                                 for (int x = 100; x < 700; x += 20) xs.push_back(x);
                                 return xs;
                               }(),
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameBagTest, SpeciesOfOtherAreasAreNotShown) {
  game->HuntArea = 1;
  // Species 9 belongs to area 3, so area 1 shows only its names.
  game->GameBag[9] = BagTally{4, 4};
  DrawGameBagForFive(*game);
  EXPECT_EQ(game->picPlay.pixels, Names({0, 1, 2}).pixels);
}

// Events run during the wait but none of them shortens it.
TEST_F(GameBagTest, AfterAShootingSceneStaysThreeSeconds) {
  game->HuntArea = 1;
  game->SceneDone = kFalse;
  // The Esc pressed at 1 second is handled but does not end the wait early. The sheet returns
  // within one tick after 3 seconds, sets SceneDone, and leaves WaitStart at the clock's start, 0.
  ScheduleKey(1.0, "escape");
  const double start = ClockInUse().RawSeconds();
  DrawGameBagForFive(*game);
  const double shown = ClockInUse().RawSeconds() - start;
  EXPECT_GE(shown, 3.0);
  EXPECT_LT(shown, 3.0 + 1.0 / kTicksPerSecond);
  EXPECT_EQ(game->SceneDone, kTrue);
  EXPECT_EQ(game->HuntPhase, PhaseGameBag);
  EXPECT_FLOAT_EQ(game->WaitStart, 0.0f);
}

// On demand the sheet stays until a handler moves the phase on; Esc does not.
TEST_F(GameBagTest, OnDemandStaysUntilTheGamePhaseChanges) {
  game->HuntArea = 2;
  GameState* state = game.get();
  // The handler dispatches each event as the game would, then lets 'q' move the phase on. The Esc
  // at 2 seconds is handled without ending the sheet, which holds until just after 10 seconds.
  SetEventHandler([state](const ControlEvent& event) {
    DispatchEvent(*state, event);
    if (event.kind == EventKind::KeyPress && event.character == 'q') {
      state->HuntPhase = PhaseFlushDue;
    }
  });
  ScheduleKey(2.0, "escape");
  ScheduleKey(10.0, "q");
  DrawGameBag(*game);
  EXPECT_GE(ClockInUse().RawSeconds(), 10.0);
  EXPECT_LT(ClockInUse().RawSeconds(), 10.0 + 1.0 / kTicksPerSecond);
  EXPECT_EQ(game->HuntPhase, PhaseFlushDue);
  EXPECT_EQ(game->picPlay.pixels, Names({2, 3, 4, 5}).pixels);
}

}  // namespace
