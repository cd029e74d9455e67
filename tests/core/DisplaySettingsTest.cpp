#include <filesystem>

#include "core/DisplaySettings.h"
#include "core/GameState.h"
#include "core/ScreenLayout.h"
#include "core/Startup.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/MessageBox.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int kDesktopWidth = 1024;

// The options screen's check boxes, clicked through the window as a player
// would (the boxes are shown only on that screen).
class CheckBoxTest : public GameTest {
 protected:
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

  void Click(Rect box) {
    ScheduleClick(RawClock() + 0.1, box.left + 5, box.top + 5);
    RunFor(0.2);
  }

  static double RawClock();
};

double CheckBoxTest::RawClock() {
  return RawClockSeconds();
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

TEST_F(CheckBoxTest, InvertYFollowsTheBox) {
  StartAt(96, nullptr);
  Click(layout::kCheckInvertY);
  EXPECT_EQ(game->chkInvertY.value, 1);
  EXPECT_EQ(game->InvertY, -1);
  Click(layout::kCheckInvertY);
  EXPECT_EQ(game->InvertY, 1);
}

}  // namespace
