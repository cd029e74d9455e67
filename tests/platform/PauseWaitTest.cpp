// The layer's wait for the end of a pause: what ends it, what the game sees
// of it (nothing), and the pointer freed meanwhile and given back after.
#include <SDL.h>

#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"

namespace {

class PauseWaitTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetEventHandler([this](const ControlEvent& event) { seen.push_back(event.kind); });
  }

  std::vector<EventKind> seen;
};

TEST_F(PauseWaitTest, AKeyOrAClickEndsItAndNothingOfEitherReachesTheGame) {
  ScheduleKey(0.5, "x");
  ScheduleClick(1.0, 320, 240);
  ScheduleKey(1.5, "y");
  WaitForKeyOrClick();
  EXPECT_DOUBLE_EQ(ClockInUse().RawSeconds(), 0.5);
  WaitForKeyOrClick();
  EXPECT_DOUBLE_EQ(ClockInUse().RawSeconds(), 1.0);
  RunFor(1.0);
  // Only the last key, typed after the waits, reaches the game.
  EXPECT_EQ(seen, (std::vector<EventKind>{EventKind::KeyDown, EventKind::KeyPress}));
}

TEST_F(PauseWaitTest, MovingTheMouseOrLosingTheKeyboardDoesNotEndIt) {
  ScheduleInput(
      ScriptEvent{.time = 0.5, .action = ScriptAction::Move, .x = 10, .y = 10, .text = ""});
  ScheduleInput(ScriptEvent{.time = 0.7, .action = ScriptAction::FocusOut, .text = ""});
  ScheduleInput(
      ScriptEvent{.time = 0.9, .action = ScriptAction::Press, .x = 10, .y = 10, .text = ""});
  ScheduleInput(
      ScriptEvent{.time = 1.2, .action = ScriptAction::Release, .x = 10, .y = 10, .text = ""});
  WaitForKeyOrClick();
  // A press ends the wait on its release, which the game never sees alone.
  EXPECT_DOUBLE_EQ(ClockInUse().RawSeconds(), 1.2);
  RunFor(0.5);
  EXPECT_TRUE(seen.empty());
}

TEST_F(PauseWaitTest, WithNothingLeftToEndItOnTheVirtualClockItReturns) {
  WaitForKeyOrClick();
  EXPECT_DOUBLE_EQ(ClockInUse().RawSeconds(), 0.0);
}

TEST_F(PauseWaitTest, ThePointerIsFreeMeanwhileAndGivenBackAfter) {
  SDL_Window* window = Internals().window;
  ConfinePointer(Rect{100, 100, 200, 100});
  SetPointerPosition(150, 150);
  ShowPointer(false);
  bool confined = true;
  bool hidden = true;
  SetWaitObserver([&] {
    confined = SDL_GetWindowMouseRect(window) != nullptr || SDL_GetWindowMouseGrab(window);
    hidden = SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
  });
  ScheduleClick(0.5, 10, 10);
  WaitForKeyOrClick();
  SetWaitObserver(nullptr);

  EXPECT_FALSE(confined);
  EXPECT_FALSE(hidden);
  EXPECT_NE(SDL_GetWindowMouseRect(window), nullptr);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(PointerPosition().x, 150);
  EXPECT_EQ(PointerPosition().y, 150);
  ShowPointer(true);
}

}  // namespace
