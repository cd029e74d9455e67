// The hunting screen's Map View / Field View and Game Bag buttons: what a
// press does in each phase, and the face the view button shows afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "birds/Coveys.h"
#include "core/EventDispatch.h"
#include "core/PanelButtons.h"
#include "core/StoredPictures.h"
#include "field/BitmapText.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"

namespace {

// A colour painted over the view button, so that a redraw can be told apart from no change at all.
constexpr uint32_t kScribble = 0x123456u;
// Indices into layout::kPlayScreen for the Exit, view and bag buttons.
constexpr int kExit = 0;
constexpr int kView = 1;
constexpr int kBag = 2;

// Unchanged means the button still holds the scribble. Other means it shows neither face nor the
// scribble.
enum class Face { Unchanged, MapView, FieldView, Other };

// The view button's region of picPlay against a 50x50 region elsewhere.
bool ButtonShows(const Surface& play, const Surface& source, int sourceX, int sourceY) {
  // Compares only the button's width by height, starting at (sourceX, sourceY) in source.
  const Rect button = layout::kPlayScreen[kView];
  for (int y = 0; y < button.height; ++y) {
    for (int x = 0; x < button.width; ++x) {
      if (PixelAt(play, button.left + x, button.top + y) !=
          PixelAt(source, sourceX + x, sourceY + y)) {
        return false;
      }
    }
  }
  return true;
}

class PanelButtonsTest : public GameTest {
 protected:
  // Sets up area 1 with its tiles, every map cell passable, the hunter at 64,64 and the dog at
  // 66,66. The scribble comes last so that its snapshot holds everything drawn before it.
  void SetUp() override {
    GameTest::SetUp();
    ShowHuntingScreen();
    game->HuntArea = 1;
    LoadPicture(game->picTile, "art/ts01.bmp");
    for (int x = kMapMin; x <= kMapMax; ++x) {
      for (int y = kMapMin; y <= kMapMax; ++y) game->FieldMap(x, y).Passable = 1;
    }
    game->HunterX = game->HunterY = 64;
    game->Dog.TileX = game->Dog.TileY = 66;
    ScribbleOnButton();
  }

  void ScribbleOnButton() {
    const Rect button = layout::kPlayScreen[kView];
    for (int y = button.top; y < button.top + button.height; ++y) {
      for (int x = button.left; x < button.left + button.width; ++x) {
        // Row-major index y * width + x; size_t keeps the product from overflowing int.
        game->picPlay.pixels[size_t(y) * size_t(game->picPlay.width) + size_t(x)] = kScribble;
      }
    }
    // A snapshot of picPlay, used by ShownFace to report Unchanged.
    scribbled = game->picPlay;
  }

  Face ShownFace() const {
    // The two faces are read from picAlpha at (250,134) and (250,84). They are checked before the
    // snapshot, so a redraw is recognised as a face.
    if (ButtonShows(game->picPlay, game->picAlpha, 250, 134)) return Face::MapView;
    if (ButtonShows(game->picPlay, game->picAlpha, 250, 84)) return Face::FieldView;
    if (ButtonShows(game->picPlay, scribbled, layout::kPlayScreen[kView].left,
                    layout::kPlayScreen[kView].top)) {
      return Face::Unchanged;
    }
    return Face::Other;
  }

  // Presses a panel button as the player does, through the hotspot.
  static void Press(double time, int index) {
    const Rect button = layout::kPlayScreen[size_t(index)];
    // Clicks the centre of the button's rectangle.
    ScheduleClick(time, button.left + button.width / 2, button.top + button.height / 2);
  }

  Surface scribbled;
};

// phase and walking are set before the press; phaseAfter and face are what it must leave.
struct PressCase {
  const char* name;
  int button;
  int16_t phase;
  bool walking;
  int16_t phaseAfter;
  Face face;
};

void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

class PanelPressTest : public PanelButtonsTest, public ::testing::WithParamInterface<PressCase> {};

// Presses that open nothing: they close what is open, cancel a due flush, or
// do nothing while the hunter walks.
TEST_P(PanelPressTest, LeavesThePhaseAndTheButtonFace) {
  const PressCase& c = GetParam();
  game->HuntPhase = c.phase;
  game->HunterWalking = c.walking ? kTrue : kFalse;
  lblPlayScreen_MouseDown(*game, c.button);
  EXPECT_EQ(game->HuntPhase, c.phaseAfter);
  EXPECT_EQ(ShownFace(), c.face);
  // None of these presses may end the hunt.
  EXPECT_EQ(game->Hunting, kTrue);
}

// Closing by the view button redraws the Map View face; the bag button redraws it only when it
// closes the map. Every press while walking changes nothing.
const PressCase kPressCases[] = {
    {"ViewClosesTheBag", kView, PhaseGameBag, false, PhaseFieldView, Face::MapView},
    {"ViewClosesTheMap", kView, PhaseMapView, false, PhaseFieldView, Face::MapView},
    {"ViewCancelsADueFlush", kView, PhaseFlushDue, false, PhaseFieldView, Face::MapView},
    {"BagClosesTheBag", kBag, PhaseGameBag, false, PhaseFieldView, Face::Unchanged},
    {"BagClosesTheMapAndShowsMapView", kBag, PhaseMapView, false, PhaseFieldView, Face::MapView},
    {"BagCancelsADueFlush", kBag, PhaseFlushDue, false, PhaseFieldView, Face::Unchanged},
    {"ViewWhileWalking", kView, PhaseFieldView, true, PhaseFieldView, Face::Unchanged},
    {"BagWhileWalking", kBag, PhaseFieldView, true, PhaseFieldView, Face::Unchanged},
    {"ViewWhileWalkingInTheMap", kView, PhaseMapView, true, PhaseMapView, Face::Unchanged},
    {"BagWhileWalkingInTheBag", kBag, PhaseGameBag, true, PhaseGameBag, Face::Unchanged},
};

// The lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(Presses, PanelPressTest, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit from an open map view ends the hunt, resets the phase to field view, and shows picMain in
// place of picPlay.
TEST_F(PanelButtonsTest, ExitEndsTheHuntFromAnOpenMapView) {
  game->HuntPhase = PhaseMapView;
  lblPlayScreen_MouseDown(*game, kExit);
  EXPECT_EQ(game->Hunting, kFalse);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  EXPECT_TRUE(game->picMain.visible);
  EXPECT_FALSE(game->picPlay.visible);
}

// Pressed twice, the bag opens and stays until the second press closes it.
TEST_F(PanelButtonsTest, BagPressedTwiceOpensAndClosesTheBag) {
  std::vector<int16_t> phases;
  GameState* state = game.get();
  // Records HuntPhase at every key-down before dispatching the event.
  SetEventHandler([&phases, state](const ControlEvent& event) {
    if (event.kind == EventKind::KeyDown) phases.push_back(state->HuntPhase);
    DispatchEvent(*state, event);
  });
  game->HuntPhase = PhaseFieldView;
  ScheduleKey(1.0, "a");
  Press(2.0, kBag);
  // The direct call opens the bag and keeps processing events until the scheduled press at 2.0
  // closes it. The key at 1.0 arrives in between, so exactly one phase is recorded, and it is the
  // bag's.
  lblPlayScreen_MouseDown(*game, kBag);
  EXPECT_EQ(phases, std::vector<int16_t>{PhaseGameBag});
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  // The call returns within one tick of the closing press.
  EXPECT_GE(ClockInUse().RawSeconds(), 2.0);
  EXPECT_LT(ClockInUse().RawSeconds(), 2.0 + 1.0 / kTicksPerSecond);
}

// The map view opens with its notice and the Field View face, and the view
// button closes it again with the Map View face.
TEST_F(PanelButtonsTest, ViewPressedTwiceOpensAndClosesTheMap) {
  // Builds the expected screen: picPlay with "Preparing Map" drawn at 180,220 and the Field View
  // face from picAlpha (250,84) copied onto the button.
  Surface notice = game->picPlay;
  notice.shown = false;
  int16_t x = 180;
  DrawText(*game, "Preparing Map", x, 220, notice);
  const Rect button = layout::kPlayScreen[kView];
  BlockTransfer(notice, button.left, button.top, button.width, button.height, game->picAlpha, 250,
                84, RasterOp::Copy);
  std::vector<uint32_t> atFirstEvent;
  Face faceWhileOpen = Face::Unchanged;
  GameState* state = game.get();
  SetEventHandler([&, state](const ControlEvent& event) {
    // Takes the snapshot only at the first key-down, while the map is still open.
    if (event.kind == EventKind::KeyDown && atFirstEvent.empty()) {
      atFirstEvent = state->picPlay.pixels;
      faceWhileOpen = ShownFace();
    }
    DispatchEvent(*state, event);
  });
  game->HuntPhase = PhaseFieldView;
  ScheduleKey(0, "a");
  Press(1.0, kView);
  lblPlayScreen_MouseDown(*game, kView);
  // The first events are handled after the first column, before any frame.
  EXPECT_TRUE(atFirstEvent == notice.pixels);
  EXPECT_EQ(faceWhileOpen, Face::FieldView);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  // After the second press the button is back to the Map View face.
  EXPECT_EQ(ShownFace(), Face::MapView);
  // As with the bag, the call ends within one tick of the press at 1.0.
  EXPECT_GE(ClockInUse().RawSeconds(), 1.0);
  EXPECT_LT(ClockInUse().RawSeconds(), 1.0 + 1.0 / kTicksPerSecond);
}

}  // namespace
