/*
 * Clicks the options screen's Full Screen Mode and invert-Y check boxes through the headless
 * window and checks what follows: the tick, the game's mode fields, the screen width, where the
 * scenes sit and the settings file. Each start sets a dots-per-inch value and an optional settings
 * file, queues two Yes answers, loads the game, then clears messages so only those a click causes
 * remain. The font-scale cases all start in full-screen mode and check the measured desktop, exit
 * and clearing the box at eight scales.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"

namespace {

// 640 is the full-screen width the tests expect; on this desktop a centred scene starts at (1024 -
// 640) / 2 = 192.
constexpr int kDesktopWidth = 1024;
constexpr int kDesktopHeight = 768;

// The options screen's check boxes, clicked through the window as a player
// would (the boxes are shown only on that screen).
class CheckBoxTest : public GameTest {
 protected:
  // The settings file is written before Form_Load so start-up reads it; the boxes are then shown
  // because a click reaches only a visible box.
  void StartAt(int dotsPerInch, const char* settings) {
    SetDotsPerInchOverride(dotsPerInch);
    if (settings) WriteSettingsFile(settings);
    QueueMessageAnswer(MessageAnswer::Yes);
    QueueMessageAnswer(MessageAnswer::Yes);
    Form_Load(*game);
    ClearMessageAnswers();
    ClearMessageHistory();
    SetVisible(game->chkFullScreen, true);
    SetVisible(game->chkInvertY, true);
  }

  // Clicks 5 pixels inside the box's top-left corner, 0.1 s ahead on the raw clock, and runs 0.2 s
  // so the click is handled before the test checks anything.
  void Click(Rect box, int button = kLeftButton) {
    ScheduleClick(RawClock() + 0.1, box.left + 5, box.top + 5, button);
    RunFor(0.2);
  }

  static double RawClock();
};

double CheckBoxTest::RawClock() {
  return ClockInUse().RawSeconds();
}

TEST_F(CheckBoxTest, ClearingFullScreenReturnsToTheDesktopAndWritesZero) {
  StartAt(96, "[Settings]\nFullScreen=1\n");
  ASSERT_EQ(ScreenWidth(), 640);
  Click(layout::kCheckFullScreen);
  EXPECT_EQ(game->chkFullScreen.value, 0);
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(game->picMain.left, (kDesktopWidth - 640) / 2);
  EXPECT_EQ(game->picPlay.left, (kDesktopWidth - 640) / 2);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(CheckBoxTest, TickingFullScreenSwitchesAndWritesOne) {
  StartAt(96, nullptr);
  Click(layout::kCheckFullScreen);
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(game->FullScreenMode, 1);
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_EQ(game->picMain.left, 0);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=1\n");
}

TEST_F(CheckBoxTest, LargeFontsRefuseToLeaveFullScreen) {
  StartAt(120, nullptr);
  ASSERT_EQ(game->chkFullScreen.value, 1);
  Click(layout::kCheckFullScreen);
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kRefusalMessage});
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(game->FullScreenMode, 1);
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));
}

// A refused change still writes the file, and it writes 0 because the mode stays off even though
// the tick is kept.
TEST_F(CheckBoxTest, RefusedSwitchKeepsTheTickAndWritesZero) {
  StartAt(96, nullptr);
  SetDisplayChangesRefused(true);
  Click(layout::kCheckFullScreen);
  EXPECT_EQ(MessageHistory().size(), 1u);
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
}

// A ticked box gives InvertY -1 and a cleared one gives 1, so the second click undoes the first.
TEST_F(CheckBoxTest, InvertYFollowsTheBox) {
  StartAt(96, nullptr);
  Click(layout::kCheckInvertY);
  EXPECT_EQ(game->chkInvertY.value, 1);
  EXPECT_EQ(game->InvertY, -1);
  Click(layout::kCheckInvertY);
  EXPECT_EQ(game->InvertY, 1);
}

// Only the left button changes a check box; the others leave the box, the
// display and the settings file alone.
class CheckBoxButtonTest : public CheckBoxTest, public ::testing::WithParamInterface<int> {};

TEST_P(CheckBoxButtonTest, OnlyTheLeftButtonChangesABox) {
  // With the right or middle button both clicks must leave start-up values, 0 ticks and InvertY 1.
  const bool changes = GetParam() == kLeftButton;
  StartAt(96, nullptr);
  Click(layout::kCheckFullScreen, GetParam());
  Click(layout::kCheckInvertY, GetParam());
  EXPECT_EQ(game->chkFullScreen.value, changes ? 1 : 0);
  EXPECT_EQ(game->FullScreenMode, changes ? 1 : 0);
  EXPECT_EQ(ScreenWidth(), changes ? 640 : kDesktopWidth);
  // Nothing is written unless a box changes, so the file's absence shows that other buttons skip
  // the save.
  EXPECT_EQ(std::filesystem::exists(SettingsFilePath()), changes);
  EXPECT_EQ(game->chkInvertY.value, changes ? 1 : 0);
  EXPECT_EQ(game->InvertY, changes ? -1 : 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CheckBoxButtonTest,
                         ::testing::Values(kLeftButton, kRightButton, kMiddleButton));

// At every font scale the desktop's size is measured in its own pixels, so
// leaving full-screen mode gives the unscaled scene back without a message.
class FontScaleTest : public CheckBoxTest, public ::testing::WithParamInterface<int> {
 protected:
  // Starting here with FullScreen=1 means every case of this fixture begins at 640 wide at its own
  // scale.
  void SetUp() override {
    CheckBoxTest::SetUp();
    StartAt(GetParam(), "[Settings]\nFullScreen=1\n");
  }
};

TEST_P(FontScaleTest, TheDesktopIsMeasuredInItsOwnPixels) {
  EXPECT_EQ(game->DesktopWidth, kDesktopWidth);
  EXPECT_EQ(game->DesktopHeight, kDesktopHeight);
  EXPECT_EQ(ScreenWidth(), 640);
}

TEST_P(FontScaleTest, ExitGivesTheDesktopBack) {
  Form_Unload(*game);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(ScreenHeight(), kDesktopHeight);
  EXPECT_TRUE(MessageHistory().empty());
  // Passes when there is no file or the file lacks FullScreen=0: leaving on exit must not record
  // the player's choice as off.
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()) &&
               SettingsFileText().find("FullScreen=0") != std::string::npos);
}

// Small fonts go back to the desktop; large fonts are refused and stay in
// full-screen mode, as they need it.
TEST_P(FontScaleTest, ClearingTheBoxGivesTheDesktopBackWhereFontsAllow) {
  Click(layout::kCheckFullScreen);
  // The branch is chosen from the game's ScreenTwipsX rather than from the parameter; the tests
  // above show 96 dpi leaving and 120 dpi refused.
  if (game->ScreenTwipsX >= 15) {
    EXPECT_TRUE(MessageHistory().empty());
    EXPECT_EQ(ScreenWidth(), kDesktopWidth);
    EXPECT_EQ(game->picMain.left, (kDesktopWidth - 640) / 2);
    EXPECT_EQ(game->chkFullScreen.value, 0);
    EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
  } else {
    EXPECT_EQ(MessageHistory(), std::vector<std::string>{kRefusalMessage});
    EXPECT_EQ(ScreenWidth(), 640);
    EXPECT_EQ(game->chkFullScreen.value, 1);
  }
}

// The scales lie on both sides of 96, so both branches of the test above run.
INSTANTIATE_TEST_SUITE_P(DotsPerInch, FontScaleTest,
                         ::testing::Values(72, 84, 96, 110, 120, 144, 168, 192));

}  // namespace
