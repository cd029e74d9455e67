// The pause: where it applies, the game's clock standing still through it,
// what ends it, and the window losing the keyboard pausing the same way.
#include <string>
#include <vector>

#include "core/EventDispatch.h"
#include "core/Keys.h"
#include "core/Pause.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "support/HeadlessTest.h"

namespace {

struct Place {
  const char* name;
  int16_t hunting;
  int16_t phase;
  bool pauses;
};

void PrintTo(const Place& place, std::ostream* out) {
  *out << place.name;
}

const Place kPlaces[] = {
    {"Field", kTrue, PhaseFieldView, true},
    {"FlushDue", kTrue, PhaseFlushDue, true},
    {"MapView", kTrue, PhaseMapView, true},
    {"ShootingScene", kTrue, PhaseShooting, true},
    {"GunAdjustment", kFalse, PhaseGunAdjustment, true},
    {"GameBag", kTrue, PhaseGameBag, false},
    {"Menus", kFalse, PhaseFieldView, false},
};

class PausePlaceTest : public GameTest, public testing::WithParamInterface<Place> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->Hunting = GetParam().hunting;
    game->HuntPhase = GetParam().phase;
  }

  // Game seconds that pass in `seconds` of play with `pauser` at 0.5 s and a
  // key or click at 3.5 s: 1 where the game pauses, 4 where it does not.
  double GameSecondsWith(const ScriptEvent& pauser, const ScriptEvent& ender) {
    ScheduleInput(pauser);
    ScheduleInput(ender);
    RunFor(4.0);
    return game->clock.Seconds();
  }
};

TEST_P(PausePlaceTest, PausesWhereTimeMovesThings) {
  EXPECT_EQ(CanPause(*game), GetParam().pauses);
}

TEST_P(PausePlaceTest, PAndPauseAndLosingTheKeyboardStopTheClockUntilAKeyOrClick) {
  const ScriptEvent pausers[] = {{.time = 0.5, .action = ScriptAction::Key, .text = "p"},
                                 {.time = 0.5, .action = ScriptAction::Key, .text = "pause"},
                                 {.time = 0.5, .action = ScriptAction::FocusOut, .text = ""}};
  const ScriptEvent enders[] = {
      {.time = 3.5, .action = ScriptAction::Click, .x = 320, .y = 240, .text = ""},
      {.time = 3.5, .action = ScriptAction::Key, .text = "x"}};
  for (const ScriptEvent& pauser : pausers) {
    for (const ScriptEvent& ender : enders) {
      SCOPED_TRACE(pauser.text + " then " + (ender.text.empty() ? "click" : ender.text));
      game->clock.ResetVirtual();
      const double played = GameSecondsWith(pauser, ender);
      EXPECT_NEAR(played, GetParam().pauses ? 1.0 : 4.0, 0.06);
      EXPECT_FALSE(game->clock.Paused());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PausePlaceTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& info) {
                           return std::string(info.param.name);
                         });

using PauseTest = GameTest;

// The key that ends the pause types nothing into the game, and the click
// that ends it is not a click on the field.
TEST_F(PauseTest, ThePressThatEndsThePauseDoesNotReachTheGame) {
  game->Hunting = kTrue;
  game->MouseSensitivity = 10;
  std::vector<ControlEvent> seen;
  SetEventHandler([this, &seen](const ControlEvent& event) {
    seen.push_back(event);
    DispatchEvent(*game, event);
  });
  ScheduleKey(0.5, "p");
  ScheduleKey(1.0, ",");
  ScheduleKey(1.5, "p");
  ScheduleClick(2.0, 320, 240);
  RunFor(2.5);
  EXPECT_EQ(game->MouseSensitivity, 10);
  std::vector<EventKind> kinds;
  for (const ControlEvent& event : seen) kinds.push_back(event.kind);
  // Only the two key-downs of P that paused reach the game.
  EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::KeyDown, EventKind::KeyDown}));
}

TEST_F(PauseTest, APausedNoticeShowsUntilThePauseEnds) {
  game->Hunting = kTrue;
  std::string noticeWhilePaused;
  SetWaitObserver([&] {
    if (game->clock.Paused()) noticeWhilePaused = ShownNotice();
  });
  ScheduleKey(0.5, "p");
  ScheduleClick(2.0, 320, 240);
  RunFor(2.5);
  SetWaitObserver(nullptr);
  EXPECT_EQ(noticeWhilePaused, "Paused");
  EXPECT_EQ(ShownNotice(), "");
}

TEST_F(PauseTest, EscapeClosesTheGameBagOpenedFromThePanelOnly) {
  game->Hunting = kTrue;
  game->HuntPhase = PhaseGameBag;
  Form_KeyDown(*game, kKeyEscape);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);

  game->HuntPhase = PhaseMapView;
  Form_KeyDown(*game, kKeyEscape);
  EXPECT_EQ(game->HuntPhase, PhaseMapView);
}

}  // namespace
