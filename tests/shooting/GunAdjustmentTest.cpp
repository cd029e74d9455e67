// The gun adjustment screen, opened from the options screen as a player
// does: its pan, its gun, and the ways out of it.
#include <vector>

#include "core/EventDispatch.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

// What the screen looked like when a mouse move reached the menu surface.
struct Sample {
  // The clock's raw seconds when the move arrived; MovesTo uses it to skip moves from before the
  // test's own.
  double time = 0;
  float x = 0;
  float y = 0;
  int16_t phase = 0;
  float scrollX = 0;
  float scrollY = 0;
  float scrollDX = 0;
  float scrollDY = 0;
  float gunX = 0;
  float gunY = 0;
  float frameTime = 0;
  // Read from the show count through PointerHidden, not from a flag.
  bool pointerHidden = false;
  // True only while the menu surface shows its stored picture with nothing drawn over it.
  bool showsMenuPicture = false;
};

// ShowPointer(true) returns the raised count, so one less is the count before the probe, and
// ShowPointer(false) undoes the probe. Below zero means hidden.
bool PointerHidden() {
  const int count = ShowPointer(true) - 1;
  ShowPointer(false);
  return count < 0;
}

// The pointer lands exactly on (3, 4) only when no lock clamps it; the probe leaves the pointer
// there.
bool PointerFree() {
  SetPointerPosition(3, 4);
  return PointerPosition().x == 3 && PointerPosition().y == 4;
}

// Taken after DispatchEvent has handled the move, so it shows the state that the move produced.
Sample Take(const GameState& game, const ControlEvent& event) {
  Sample sample;
  sample.time = ClockInUse().RawSeconds();
  sample.x = event.x;
  sample.y = event.y;
  sample.phase = game.HuntPhase;
  sample.scrollX = game.ScrollX;
  sample.scrollY = game.ScrollY;
  sample.scrollDX = game.ScrollDX;
  sample.scrollDY = game.ScrollDY;
  sample.gunX = game.GunX;
  sample.gunY = game.GunY;
  sample.frameTime = game.FrameTime;
  sample.pointerHidden = PointerHidden();
  sample.showsMenuPicture = game.picMain.pixels == game.picMain.picture;
  return sample;
}

// A right click at (320, 300), one of the two ways out that the ending cases use.
void EndWithRightClick(double at) {
  ScriptEvent click;
  click.time = at;
  click.action = ScriptAction::Click;
  click.x = 320;
  click.y = 300;
  click.button = kRightButton;
  ScheduleInput(click);
}

void EndWithEscape(double at) {
  ScriptEvent key;
  key.time = at;
  key.action = ScriptAction::Key;
  key.text = "escape";
  ScheduleInput(key);
}

class GunAdjustmentTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Loads the form, then clicks the centre of the main screen's second hotspot and runs long
    // enough for the click to land on the options screen.
    Form_Load(*game);
    const Rect options = layout::kMainScreen[1];
    ScheduleClick(ClockInUse().RawSeconds() + 0.05, options.left + options.width / 2,
                  options.top + options.height / 2);
    RunFor(0.1);
    ASSERT_EQ(game->CurrentScreen, ScreenOptions);
    GameState* state = game.get();
    std::vector<Sample>* taken = &samples;
    // Every event is still dispatched as usual; only mouse moves on the menu surface are also
    // sampled, after dispatch.
    SetEventHandler([state, taken](const ControlEvent& event) {
      DispatchEvent(*state, event);
      if (event.control == kPicMain && event.kind == EventKind::MouseMove) {
        taken->push_back(Take(*state, event));
      }
    });
  }

  // Clicks the options screen's large hotspot; returns when that happens.
  double Open() {
    // Scheduled ahead of the clock so that the click falls inside the test's next RunFor; the
    // returned time is the base that each test adds its delays to.
    const double at = ClockInUse().RawSeconds() + 0.05;
    const Rect hotspot = layout::kOptionScreen[1];
    ScheduleClick(at, hotspot.left + hotspot.width / 2, hotspot.top + hotspot.height / 2);
    return at;
  }

  void ExpectBackOnTheOptions() const {
    EXPECT_EQ(game->CurrentScreen, ScreenOptions);
    EXPECT_EQ(game->HuntPhase, PhaseFieldView);
    for (const Hotspot& hotspot : game->lblOptionScreen) EXPECT_TRUE(hotspot.enabled);
    EXPECT_TRUE(game->chkFullScreen.visible && game->chkInvertY.visible);
    // Leaving must restore the options picture, set the work surface back to the field size, empty
    // the landscape picture, and show and free the pointer.
    EXPECT_EQ(game->picMain.pixels, game->picMain.picture);
    EXPECT_EQ(game->picWork.width, sheet::kFieldWorkSize);
    EXPECT_EQ(game->picWork.height, sheet::kFieldWorkSize);
    EXPECT_TRUE(game->picLandscape.picture.empty());
    EXPECT_FALSE(PointerHidden());
    EXPECT_TRUE(PointerFree());
  }

  // The samples of the moves the test scheduled itself (clicks and the
  // screen's own placing of the pointer bring moves as well).
  std::vector<Sample> MovesTo(int x, int y, double from) const {
    std::vector<Sample> found;
    for (const Sample& sample : samples) {
      // Both coordinates must match exactly and the time must be late enough, which separates the
      // test's own moves from those made by clicks and by the screen placing the pointer.
      if (sample.x == float(x) && sample.y == float(y) && sample.time >= from) {
        found.push_back(sample);
      }
    }
    return found;
  }

  std::vector<Sample> samples;
};

struct EndingCase {
  const char* name;
  void (*end)(double at);
};

class GunAdjustmentEndingTest : public GunAdjustmentTest,
                                public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GunAdjustmentEndingTest, ReturnsToTheOptionsScreen) {
  const double opened = Open();
  // A single move while the screen is open must see the adjustment phase, a hidden pointer and the
  // menu surface drawn over.
  ScheduleMove(opened + 0.5, 320, 345);
  GetParam().end(opened + 1.0);
  RunFor(2.0);

  const std::vector<Sample> moves = MovesTo(320, 345, opened + 0.5);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].phase, PhaseGunAdjustment);
  EXPECT_TRUE(moves[0].pointerHidden);
  EXPECT_FALSE(moves[0].showsMenuPicture);
  EXPECT_EQ(game->SceneDone, kTrue);
  ExpectBackOnTheOptions();
}

INSTANTIATE_TEST_SUITE_P(Endings, GunAdjustmentEndingTest,
                         ::testing::Values(EndingCase{"RightClick", EndWithRightClick},
                                           EndingCase{"Escape", EndWithEscape}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening the screen repaints the window: the menu surface shows the options
// picture again, without whatever was drawn on it, before the wipe begins.
TEST_F(GunAdjustmentTest, OpensOverTheOptionsPicture) {
  // Placing the menu surface at the window's corner lets the window be read at (0, 0, 640, 480).
  // Filling it and marking it dirty means that a missed repaint would show the fill.
  MoveSurface(game->picMain, 0, 0);
  game->picMain.pixels.assign(game->picMain.pixels.size(), 0x123456);
  game->picMain.dirty = true;
  std::vector<uint32_t> firstWithoutControls;
  // Records the first frame presented after the option check boxes have been hidden.
  SetPresentObserver([&] {
    if (firstWithoutControls.empty() && !game->chkFullScreen.visible) {
      firstWithoutControls = ReadWindowPixels(Rect{0, 0, 640, 480});
    }
  });
  ScheduleKey(Open() + 1, "escape");
  RunFor(2);
  EXPECT_TRUE(firstWithoutControls == game->picMain.picture);
}

TEST_F(GunAdjustmentTest, LeftClickDoesNotEndIt) {
  const double opened = Open();
  // A left click before the move must leave the screen in the adjustment phase.
  ScheduleClick(opened + 0.5, 320, 300);
  ScheduleMove(opened + 1.0, 320, 345);
  EndWithRightClick(opened + 1.5);
  RunFor(2.0);
  const std::vector<Sample> moves = MovesTo(320, 345, opened + 1.0);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].phase, PhaseGunAdjustment);
  ExpectBackOnTheOptions();
}

TEST_F(GunAdjustmentTest, ClosingTheWindowStillReleasesThePointer) {
  const double opened = Open();
  ScriptEvent close;
  close.time = opened + 0.5;
  close.action = ScriptAction::Close;
  ScheduleInput(close);
  // Closing the window ends the program by throwing ProgramEnded, and the pointer must still end
  // shown and unlocked.
  EXPECT_THROW(RunFor(2.0), ProgramEnded);
  EXPECT_FALSE(PointerHidden());
  EXPECT_TRUE(PointerFree());
}

// The pointer starts at the top of its reach, so the view pans up at
// (210 - 345) * 2 / 10 = -27 pixels per frame until it reaches the top.
TEST_F(GunAdjustmentTest, OpeningPansUpUntilTheMouseMoves) {
  ASSERT_EQ(game->MouseSensitivity, 10);
  const double opened = Open();
  // The first three moves come while the pan is still under way; the fourth comes late enough for
  // the view to have reached the top.
  for (double after : {0.1, 0.15, 0.2, 3.0}) ScheduleMove(opened + after, 320, 210);
  EndWithRightClick(opened + 3.5);
  RunFor(4.0);

  const std::vector<Sample> moves = MovesTo(320, 210, opened + 0.1);
  ASSERT_EQ(moves.size(), 4u);
  float previous = 320;
  for (size_t i = 0; i < 3; ++i) {
    const Sample& sample = moves[i];
    EXPECT_FLOAT_EQ(sample.scrollDX, 0) << i;
    EXPECT_FLOAT_EQ(sample.scrollDY, -27) << i;
    EXPECT_FLOAT_EQ(sample.scrollX, 880) << i;
    EXPECT_GT(sample.scrollY, 0) << i;
    EXPECT_LT(sample.scrollY, previous) << i;
    // ScrollY moves in whole steps of 27 from 320, for example 320 - 3 * 27 = 239.
    EXPECT_EQ(int(320 - sample.scrollY) % 27, 0) << sample.scrollY;
    previous = sample.scrollY;
  }
  // 320 is 11 steps of 27 plus 23, so the last step stops at 0 instead of going below it.
  EXPECT_FLOAT_EQ(moves[3].scrollY, 0);
  EXPECT_FLOAT_EQ(moves[3].scrollX, 880);
}

TEST_F(GunAdjustmentTest, PointerHeldAtTheCentreStopsThePan) {
  const double opened = Open();
  ScheduleMove(opened + 0.1, 320, 345);
  ScheduleMove(opened + 1.0, 320, 345);
  EndWithRightClick(opened + 1.5);
  RunFor(2.0);

  const std::vector<Sample> moves = MovesTo(320, 345, opened + 0.1);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_FLOAT_EQ(moves[1].scrollDX, 0);
  EXPECT_FLOAT_EQ(moves[1].scrollDY, 0);
  EXPECT_FLOAT_EQ(moves[1].scrollX, moves[0].scrollX);
  EXPECT_FLOAT_EQ(moves[1].scrollY, moves[0].scrollY);
  // At the centre the pan is zero, and the gun sits at 320 - 184 = 136 in row 345.
  EXPECT_FLOAT_EQ(moves[1].gunX, 136);
  EXPECT_FLOAT_EQ(moves[1].gunY, 345);
}

TEST_F(GunAdjustmentTest, InvertedAxisStartsTheGunBelowTheView) {
  game->InvertY = -1;
  const double opened = Open();
  ScheduleMove(opened + 0.1, 320, 210);
  ScheduleMove(opened + 0.5, 320, 210);
  EndWithRightClick(opened + 1.0);
  RunFor(1.5);

  const std::vector<Sample> moves = MovesTo(320, 210, opened + 0.1);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_FLOAT_EQ(moves[0].gunX, 136);
  // Inverted, row 210 puts the gun at 700 - 210 = 490, and the pan is downward, +27 per frame.
  EXPECT_FLOAT_EQ(moves[0].gunY, 490);
  EXPECT_FLOAT_EQ(moves[0].scrollDY, 27);
  EXPECT_FLOAT_EQ(moves[1].scrollY, 320);  // already at the bottom edge
}

// The pan is per frame, so the loop keeps to thirty frames a second:
// FrameTime, the time of thirty frames, comes to about one second.
TEST_F(GunAdjustmentTest, FramesComeThirtyASecond) {
  const double opened = Open();
  // The move comes 2.5 seconds in, which leaves time for thirty frames; the tolerance is one clock
  // tick.
  ScheduleMove(opened + 2.5, 320, 345);
  EndWithRightClick(opened + 3.0);
  RunFor(3.5);
  const std::vector<Sample> moves = MovesTo(320, 345, opened + 2.5);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_NEAR(moves[0].frameTime, 1.0, 1.0 / kTicksPerSecond);
}

}  // namespace
