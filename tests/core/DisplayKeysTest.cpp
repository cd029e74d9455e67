// Alt+Enter and F11 work the options screen's Full Screen Mode box from any
// screen, as a click on the box does: the same tick, display, refusals and
// settings file.
#include <filesystem>
#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "core/Keys.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int kDesktopWidth = 1024;

class DisplayKeysTest : public GameTest {
 protected:
  // Started with a settings file of `settings` (none when null), a large-font
  // question answered Yes.
  void StartAt(int dotsPerInch, const char* settings) {
    SetDotsPerInchOverride(dotsPerInch);
    if (settings) WriteSettingsFile(settings);
    QueueMessageAnswer(MessageAnswer::Yes);
    QueueMessageAnswer(MessageAnswer::Yes);
    Form_Load(*game);
    ClearMessageAnswers();
    ClearMessageHistory();
  }

  void PressSoon(const std::string& key) {
    ScheduleKey(ClockInUse().RawSeconds() + 0.1, key);
    RunFor(0.2);
  }
};

struct ChordCase {
  const char* name;
  int keyCode;
  int shift;
  bool switches;
};

void PrintTo(const ChordCase& c, std::ostream* out) {
  *out << c.name;
}

class DisplayChordTest : public DisplayKeysTest, public ::testing::WithParamInterface<ChordCase> {};

TEST_P(DisplayChordTest, OnlyAltEnterAndPlainF11SwitchFullScreen) {
  const ChordCase& c = GetParam();
  StartAt(96, nullptr);
  Form_KeyDown(*game, c.keyCode, c.shift);
  EXPECT_EQ(game->chkFullScreen.value, c.switches ? 1 : 0);
  EXPECT_EQ(game->FullScreenMode, c.switches ? 1 : 0);
  EXPECT_EQ(ScreenWidth(), c.switches ? 640 : kDesktopWidth);
  EXPECT_EQ(game->picMain.left, c.switches ? 0 : (kDesktopWidth - 640) / 2);
  EXPECT_EQ(SettingsFileText(), c.switches ? "[Settings]\nFullScreen=1\n" : "");
  EXPECT_TRUE(MessageHistory().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Chords, DisplayChordTest,
    ::testing::Values(
        ChordCase{"F11", kKeyF11, 0, true}, ChordCase{"AltEnter", kKeyReturn, kAltKey, true},
        ChordCase{"Enter", kKeyReturn, 0, false}, ChordCase{"ShiftF11", kKeyF11, kShiftKey, false},
        ChordCase{"ControlF11", kKeyF11, kControlKey, false},
        ChordCase{"AltF11", kKeyF11, kAltKey, false},
        ChordCase{"ControlAltEnter", kKeyReturn, kControlKey | kAltKey, false},
        ChordCase{"ShiftAltEnter", kKeyReturn, kShiftKey | kAltKey, false},
        ChordCase{"F12", kKeyF12, 0, false}, ChordCase{"AltEscape", kKeyEscape, kAltKey, false},
        ChordCase{"AltM", 'M', kAltKey, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed through the window, the keys switch there and back, the box following.
TEST_F(DisplayKeysTest, TypedKeysSwitchThereAndBack) {
  StartAt(96, nullptr);
  PressSoon("f11");
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=1\n");
  PressSoon("alt+return");
  EXPECT_EQ(game->chkFullScreen.value, 0);
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(game->picMain.left, (kDesktopWidth - 640) / 2);
  EXPECT_EQ(game->picPlay.left, (kDesktopWidth - 640) / 2);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(DisplayKeysTest, LargeFontsRefuseToLeaveFullScreen) {
  StartAt(120, nullptr);
  ASSERT_EQ(game->chkFullScreen.value, 1);
  PressSoon("f11");
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kRefusalMessage});
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(game->FullScreenMode, 1);
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));
}

// As with the box, a display that cannot change says so, keeps the tick and
// writes that the game is not in full screen.
TEST_F(DisplayKeysTest, ARefusedSwitchSaysSoAndWritesZero) {
  StartAt(96, nullptr);
  SetDisplayChangesRefused(true);
  PressSoon("alt+return");
  EXPECT_EQ(MessageHistory().size(), 1u);
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
}

// On the hunting screen the box is hidden but still follows: clicking it on
// the options screen afterwards switches back.
TEST_F(DisplayKeysTest, WorkOnTheHuntingScreenAndKeepTheBoxInStep) {
  StartAt(96, nullptr);
  ShowHuntingScreen();
  PressSoon("f11");
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_EQ(game->picPlay.left, 0);
  EXPECT_EQ(game->chkFullScreen.value, 1);

  SetVisible(game->picPlay, false);
  SetVisible(game->picMain, true);
  SetVisible(game->chkFullScreen, true);
  ScheduleClick(ClockInUse().RawSeconds() + 0.1, layout::kCheckFullScreen.left + 5,
                layout::kCheckFullScreen.top + 5);
  RunFor(0.2);
  EXPECT_EQ(game->chkFullScreen.value, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
}

}  // namespace
