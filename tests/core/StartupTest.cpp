/*
 * Runs the game's start-up with no window under different settings files, display answers, font
 * sizes and scripted input, then checks the screen size, the menu hotspots, the settings file and
 * the kennel file it leaves. Each test sets its conditions first (a settings file, refused display
 * changes, a dots-per-inch override, queued message-box answers or scheduled events), because
 * Form_Load reads them while it runs. StartUp turns ProgramEnded into false, so a test that ends
 * the program can still look at the state left behind. The sound and message histories from the
 * testing platform record what start-up played and showed.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

// Compared whole against the message history, so any change to the game's wording must be copied
// here.
const char* const kCannotSwitch =
    "Your Video Card can not switch resolutions on the Fly.  Please consult with the "
    "manufacturer for help obtaining newer drivers.";

// The dummy video driver's screen.
constexpr int kDesktopWidth = 1024;
// Centring and the restore after full screen are measured against this size; a 640x480 picture
// centred on it sits at (192, 144).
constexpr int kDesktopHeight = 768;

// Keeps only the paths, in start order, so a test compares the whole list and sees an extra or a
// missing sound.
std::vector<std::string> StartedSounds() {
  std::vector<std::string> paths;
  for (const SoundStart& start : SoundHistory()) paths.push_back(start.path);
  return paths;
}

class StartupTest : public GameTest {
 protected:
  // Runs the start-up; false when the program ended on the way.
  bool StartUp() {
    // The exit sequence leaves Form_Load by throwing ProgramEnded; catching it lets the large-font
    // and closing tests check what the exit left.
    try {
      Form_Load(*game);
      return true;
    } catch (const ProgramEnded&) {
      return false;
    }
  }

  // A fully usable main menu has 10 enabled hotspots; counting them avoids naming each one.
  int EnabledMainMenuHotspots() const {
    int enabled = 0;
    for (const Hotspot& hotspot : game->lblMainScreen) enabled += hotspot.enabled ? 1 : 0;
    return enabled;
  }
};

TEST_F(StartupTest, SmallFontsAndNoSettingsGoStraightThroughTheIntroToTheMainMenu) {
  ASSERT_TRUE(StartUp());

  EXPECT_TRUE(MessageHistory().empty());
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  // 15 twips per pixel is 1440 twips per inch at 96 dots per inch; the 120-dpi cases below expect
  // 12.
  EXPECT_EQ(game->ScreenTwipsX, 15);
  EXPECT_EQ(game->DesktopWidth, kDesktopWidth);
  EXPECT_EQ(game->DesktopHeight, kDesktopHeight);
  // When no settings file was read, none is written.
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));

  EXPECT_EQ(EnabledMainMenuHotspots(), 10);
  EXPECT_FALSE(game->lblOptionScreen[0].enabled);
  EXPECT_FALSE(game->lblDog[1].enabled);
  EXPECT_TRUE(game->lblDogCommand[4].enabled);
  EXPECT_TRUE(game->lblPlayScreen[0].enabled);

  EXPECT_TRUE(game->picMain.visible);
  EXPECT_FALSE(game->picPlay.visible);
  // The 640x480 main picture is centred on the desktop: left (1024 - 640) / 2 = 192, top (768 -
  // 480) / 2 = 144.
  EXPECT_EQ(game->picMain.left, (kDesktopWidth - 640) / 2);
  EXPECT_EQ(game->picMain.top, (kDesktopHeight - 480) / 2);
  EXPECT_EQ(game->picPlay.left, game->picMain.left);
  EXPECT_EQ(game->Centred, -1);

  // One second of first-resize pause, then two intro pictures of 3 s each.
  EXPECT_GE(ClockInUse().Seconds(), 7.0);
  EXPECT_LT(ClockInUse().Seconds(), 7.2);
  EXPECT_EQ(StartedSounds(), std::vector<std::string>{"audio/db1.wav"});

  Surface menu;
  // The surface takes the bitmap's own size, so its pixels can be compared with the menu
  // picture's.
  menu.takesPictureSize = true;
  ASSERT_TRUE(LoadPicture(menu, "art/if00.bmp"));
  EXPECT_EQ(game->picMain.pixels, menu.pixels);

  // Default values after a first run, which also creates kennel.dat.
  EXPECT_EQ(game->FrameTime, 0.5f);
  EXPECT_EQ(game->InvertY, 1);
  EXPECT_TRUE(std::filesystem::exists(programDirectory / "kennel.dat"));
  EXPECT_EQ(game->MouseSensitivity, 10);
}

TEST_F(StartupTest, GarbageInTheSettingsFileCountsAsNoFullScreen) {
  // A value that is not a number reads as 0 and start-up goes on.
  WriteSettingsFile("[Settings]\nFullScreen=yes please\n");
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(game->chkFullScreen.value, 0);
}

TEST_F(StartupTest, FullScreenSettingSwitchesBeforeTheWindowIsCentred) {
  WriteSettingsFile("[Settings]\nFullScreen=1\n");
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(game->FullScreenMode, 1);
  EXPECT_EQ(game->chkFullScreen.value, 1);
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_EQ(ScreenHeight(), 480);
  // Centred on the 640x480 screen: the switch came before the first resize.
  EXPECT_EQ(game->picMain.left, 0);
  EXPECT_EQ(game->picMain.top, 0);
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(StartupTest, RefusedDisplayChangeReportsWritesZeroAndCarriesOn) {
  // The comment line and the section header must survive the rewrite; only the FullScreen value
  // becomes 0.
  WriteSettingsFile("; kept\n[Settings]\nFullScreen=1\n");
  SetDisplayChangesRefused(true);
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kCannotSwitch});
  EXPECT_EQ(game->FullScreenMode, 0);
  EXPECT_EQ(SettingsFileText(), "; kept\n[Settings]\nFullScreen=0\n");
  EXPECT_EQ(game->chkFullScreen.value, 1);  // the box keeps its tick
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(game->picMain.left, (kDesktopWidth - 640) / 2);
  EXPECT_EQ(EnabledMainMenuHotspots(), 10);
}

// One answer sequence for the large-font prompt. promptsShown counts the messages that actually
// appear, and these cases stop at the first No.
struct LargeFontCase {
  const char* name;
  std::vector<MessageAnswer> answers;
  int promptsShown;
  bool reachesMenu;
  int screenWidthAfter;
};

// Gives gtest the case name for failure output instead of the struct's raw bytes.
void PrintTo(const LargeFontCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

class LargeFontStartupTest : public StartupTest,
                             public ::testing::WithParamInterface<LargeFontCase> {};

// At 120 dpi start-up prompts up to twice. Each Yes goes on and the display ends at 640 wide; a No
// runs the exit sequence and the display returns to the desktop width.
TEST_P(LargeFontStartupTest, PromptsOncePerAxis) {
  const LargeFontCase& scenario = GetParam();
  SetDotsPerInchOverride(120);
  for (MessageAnswer answer : scenario.answers) QueueMessageAnswer(answer);

  EXPECT_EQ(StartUp(), scenario.reachesMenu);

  EXPECT_EQ(game->ScreenTwipsX, 12);
  ASSERT_EQ(int(MessageHistory().size()), scenario.promptsShown);
  for (const std::string& text : MessageHistory()) EXPECT_EQ(text, kFontPromptMessage);
  EXPECT_EQ(ScreenWidth(), scenario.screenWidthAfter);
  if (scenario.reachesMenu) {
    EXPECT_EQ(game->FullScreenMode, 1);
    EXPECT_EQ(game->chkFullScreen.value, 1);
    EXPECT_EQ(EnabledMainMenuHotspots(), 10);
  } else {
    // The exit sequence ran: its sound, and the display back to the desktop.
    EXPECT_EQ(StartedSounds(), std::vector<std::string>{"audio/wdead.wav"});
    EXPECT_FALSE(game->picMain.visible);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LargeFontStartupTest,
    ::testing::Values(
        LargeFontCase{"YesTwice", {MessageAnswer::Yes, MessageAnswer::Yes}, 2, true, 640},
        LargeFontCase{"NoAtFirst", {MessageAnswer::No}, 1, false, kDesktopWidth},
        LargeFontCase{
            "NoAtSecond", {MessageAnswer::Yes, MessageAnswer::No}, 2, false, kDesktopWidth}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings file has already switched the display, but both prompts are still shown.
TEST_F(StartupTest, LargeFontsPromptEvenWhenTheSettingsAlreadySwitched) {
  SetDotsPerInchOverride(120);
  WriteSettingsFile("[Settings]\nFullScreen=1\n");
  QueueMessageAnswer(MessageAnswer::Yes);
  QueueMessageAnswer(MessageAnswer::Yes);
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(MessageHistory().size(), 2u);
  EXPECT_EQ(ScreenWidth(), 640);
}

TEST_F(StartupTest, LeavingFromFullScreenRestoresTheDesktopSize) {
  WriteSettingsFile("[Settings]\nFullScreen=1\n");
  ASSERT_TRUE(StartUp());
  ASSERT_EQ(ScreenWidth(), 640);
  ClearSoundHistory();
  Form_Unload(*game);
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
  EXPECT_EQ(ScreenHeight(), kDesktopHeight);
  EXPECT_EQ(StartedSounds(), std::vector<std::string>{"audio/wdead.wav"});
}

TEST_F(StartupTest, ClosingTheWindowRunsTheExitSequenceAndEnds) {
  WriteSettingsFile("[Settings]\nFullScreen=1\n");
  ASSERT_TRUE(StartUp());
  ClearSoundHistory();
  ScriptEvent close;
  // The close is scheduled half a second into a one-second run, so it happens inside RunFor and
  // ProgramEnded escapes from it.
  close.time = ClockInUse().RawSeconds() + 0.5;
  close.action = ScriptAction::Close;
  ScheduleInput(close);
  EXPECT_THROW(RunFor(1.0), ProgramEnded);
  EXPECT_EQ(StartedSounds(), std::vector<std::string>{"audio/wdead.wav"});
  EXPECT_EQ(ScreenWidth(), kDesktopWidth);
}

// Closed during the intro, before the kennel is read, the game leaves the
// player's kennel file exactly as it was.
TEST_F(StartupTest, ClosingDuringTheIntroLeavesTheKennelFileAlone) {
  // 312 copies of one byte; rewriting the file in any way would change its contents.
  const std::string kennel(312, '\x07');
  std::ofstream(programDirectory / "kennel.dat", std::ios::binary) << kennel;
  ScriptEvent close;
  // Start-up spends 1 s before the intro, so at 2 s the first card is showing and the kennel has
  // not been read yet.
  close.time = 2.0;
  close.action = ScriptAction::Close;
  ScheduleInput(close);
  EXPECT_FALSE(StartUp());
  std::ifstream file(programDirectory / "kennel.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), kennel);
}

TEST_F(StartupTest, KeysWorkDuringTheIntro) {
  // The v key during the intro shows the version message and start-up still reaches the menu.
  ScheduleKey(2.0, "v");
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{"Thistlebrook ver. 1.0.0"});
}

// A click, Esc, Space or Return moves the intro on to its next card; other
// keys leave its timing alone. Start-up spends 1 s before the intro, whose
// cards show 3 s each.
struct IntroSkipCase {
  const char* name;
  std::vector<ScriptEvent> input;
  double menuAt;  // game seconds when the main menu shows
};

void PrintTo(const IntroSkipCase& c, std::ostream* out) {
  *out << c.name;
}

class IntroSkipTest : public StartupTest, public testing::WithParamInterface<IntroSkipCase> {};

TEST_P(IntroSkipTest, SkipsToTheNextCard) {
  for (const ScriptEvent& event : GetParam().input) ScheduleInput(event);
  ASSERT_TRUE(StartUp());
  EXPECT_NEAR(ClockInUse().Seconds(), GetParam().menuAt, 0.11);
  EXPECT_EQ(EnabledMainMenuHotspots(), 10);
  // The second card's sound plays whether or not the first was skipped.
  EXPECT_EQ(StartedSounds(), std::vector<std::string>{"audio/db1.wav"});
}

ScriptEvent KeyAt(double time, const char* key) {
  return ScriptEvent{.time = time, .action = ScriptAction::Key, .text = key};
}

ScriptEvent ClickAt(double time) {
  // Aims at (320, 240), the middle of the 640x480 picture.
  return ScriptEvent{.time = time, .action = ScriptAction::Click, .x = 320, .y = 240, .text = ""};
}

const IntroSkipCase kIntroSkipCases[] = {
    {"Nothing", {}, 7.0},
    {"ClickOnTheFirstCard", {ClickAt(1.5)}, 4.5},
    {"EscapeOnTheFirstCard", {KeyAt(1.5, "escape")}, 4.5},
    {"SpaceOnTheSecondCard", {KeyAt(5.0, "space")}, 5.0},
    {"ReturnOnBoth", {KeyAt(1.5, "return"), KeyAt(2.0, "return")}, 2.0},
    {"OtherKeysDoNotSkip", {KeyAt(1.5, "x"), KeyAt(2.0, "p")}, 7.0},
    {"AltEnterSwitchesFullScreenInstead", {KeyAt(1.5, "alt+return")}, 7.0},
};

INSTANTIATE_TEST_SUITE_P(Inputs, IntroSkipTest, testing::ValuesIn(kIntroSkipCases),
                         [](const testing::TestParamInfo<IntroSkipCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
