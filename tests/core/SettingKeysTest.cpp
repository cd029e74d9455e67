// The volume and mute keys: their steps and bounds, the notice each shows,
// the level the sound plays at, and tbk.ini keeping them across a restart.
#include <string>

#include "core/Keys.h"
#include "core/SettingKeys.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

// Volume and mute before the key, the key code, and the state, notice and playing level expected
// after it.
struct VolumeKeyCase {
  const char* name;
  int volume;
  int muted;
  int keyCode;
  int volumeAfter;
  int mutedAfter;
  const char* notice;
  int playing;  // the level the sound plays at afterwards, in percent
};

void PrintTo(const VolumeKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class VolumeKeyTest : public GameTest, public ::testing::WithParamInterface<VolumeKeyCase> {};

TEST_P(VolumeKeyTest, StepsMutesAndSaysSo) {
  const VolumeKeyCase& c = GetParam();
  game->SoundVolume = int16_t(c.volume);
  game->SoundMuted = int16_t(c.muted);
  // Puts the playing level in step with the starting state; muted plays at 0.
  SetSoundVolume(c.muted ? 0 : c.volume);
  Form_KeyDown(*game, c.keyCode);
  EXPECT_EQ(game->SoundVolume, c.volumeAfter);
  EXPECT_EQ(game->SoundMuted, c.mutedAfter);
  EXPECT_EQ(ShownNotice(), c.notice);
  EXPECT_EQ(SoundVolume(), c.playing);
  // Each key in the table writes both values to tbk.ini; the default of -1 would reveal a missing
  // entry.
  EXPECT_EQ(ReadSettingInt("Settings", "Volume", -1, "tbk.ini"), c.volumeAfter);
  EXPECT_EQ(ReadSettingInt("Settings", "Muted", -1, "tbk.ini"), c.mutedAfter);
}

// Steps are 10, kept within 0 to 100 after the step: 5 minus 10 gives 0, and 95 plus 10 gives 100.
// A step ends a mute, and M toggles the mute while the stored level stays put.
INSTANTIATE_TEST_SUITE_P(
    Keys, VolumeKeyTest,
    ::testing::Values(
        VolumeKeyCase{"MinusLowers", 70, 0, '-', 60, 0, "Volume 60 %", 60},
        VolumeKeyCase{"KeypadMinusLowers", 70, 0, kKeyPadMinus, 60, 0, "Volume 60 %", 60},
        VolumeKeyCase{"MinusStopsAtNothing", 0, 0, '-', 0, 0, "Volume 0 %", 0},
        VolumeKeyCase{"MinusFromAnOddLevel", 5, 0, '-', 0, 0, "Volume 0 %", 0},
        VolumeKeyCase{"EqualsRaises", 70, 0, '=', 80, 0, "Volume 80 %", 80},
        VolumeKeyCase{"KeypadPlusRaises", 70, 0, kKeyPadPlus, 80, 0, "Volume 80 %", 80},
        VolumeKeyCase{"EqualsStopsAtFull", 100, 0, '=', 100, 0, "Volume 100 %", 100},
        VolumeKeyCase{"EqualsFromAnOddLevel", 95, 0, '=', 100, 0, "Volume 100 %", 100},
        VolumeKeyCase{"AStepEndsAMute", 70, 1, '=', 80, 0, "Volume 80 %", 80},
        VolumeKeyCase{"MMutes", 70, 0, 'M', 70, 1, "Sound off", 0},
        VolumeKeyCase{"MUnmutes", 70, 1, 'M', 70, 0, "Sound on, volume 70 %", 70}),
    [](const auto& info) { return std::string(info.param.name); });

using SettingKeysTest = GameTest;

TEST_F(SettingKeysTest, OtherKeysLeaveTheSoundAndTheFileAlone) {
  game->SoundVolume = 70;
  SetSoundVolume(70);
  // Includes '0', '+' and '_', which sit beside the volume keys. Neither handler may change
  // anything or create the file.
  for (int keyCode : {int('A'), int('N'), kKeyEscape, kKeyPause, int('0'), int('+'), int('_')}) {
    Form_KeyDown(*game, keyCode);
    Form_KeyPress(*game, keyCode);
  }
  EXPECT_EQ(game->SoundVolume, 70);
  EXPECT_EQ(SoundVolume(), 70);
  EXPECT_EQ(ShownNotice(), "");
  EXPECT_EQ(SettingsFileText(), "");
}

// The keys as a player presses them, through event processing.
TEST_F(SettingKeysTest, PressedKeysReachTheVolume) {
  ScheduleKey(0.1, "-");
  ScheduleKey(0.2, "keypad-minus");
  ScheduleKey(0.3, "keypad-plus");
  ScheduleKey(0.4, "m");
  RunFor(0.5);
  // 100 - 10 - 10 + 10 = 90, and M then mutes without changing the level.
  EXPECT_EQ(game->SoundVolume, 90);
  EXPECT_EQ(game->SoundMuted, 1);
  EXPECT_EQ(ShownNotice(), "Sound off");
  EXPECT_EQ(SoundVolume(), 0);
  RunFor(1.0);
  EXPECT_EQ(ShownNotice(), "");
}

// The file keeps what the player set; a restart (a new game state reading
// it) plays at that level, and every other line of the file is left as it was.
TEST_F(SettingKeysTest, LevelAndMuteOutliveARestart) {
  const std::string before =
      "; the player's own note\n[Settings]\nFullScreen=1\n\n[Other]\nVolume=5\n";
  WriteSettingsFile(before);
  game->SoundVolume = 100;
  // 100 to 90 to 80 to 70, then muted.
  for (char keyCode : {'-', '-', '-', 'M'}) Form_KeyDown(*game, keyCode);
  // Volume and Muted are appended to the end of the [Settings] section. The player's note,
  // FullScreen and the Volume=5 under [Other] are kept as they were.
  EXPECT_EQ(SettingsFileText(),
            "; the player's own note\n[Settings]\nFullScreen=1\nVolume=70\nMuted=1\n\n"
            "[Other]\nVolume=5\n");

  // Sets the playing level to 100 so that the 0 after loading shows the mute was applied.
  SetSoundVolume(100);
  GameState restarted;
  LoadSoundSettings(restarted);
  EXPECT_EQ(restarted.SoundVolume, 70);
  EXPECT_EQ(restarted.SoundMuted, 1);
  EXPECT_EQ(SoundVolume(), 0);
  Form_KeyDown(restarted, 'M');
  // M on the restarted state unmutes at the stored 70.
  EXPECT_EQ(SoundVolume(), 70);
}

struct StoredCase {
  const char* name;
  const char* lines;  // of the [Settings] section
  int volume;
  int muted;
};

void PrintTo(const StoredCase& c, std::ostream* out) {
  *out << c.name;
}

class StoredSoundTest : public GameTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSoundTest, ReadsWithinBounds) {
  WriteSettingsFile(std::string("[Settings]\n") + GetParam().lines);
  LoadSoundSettings(*game);
  EXPECT_EQ(game->SoundVolume, GetParam().volume);
  EXPECT_EQ(game->SoundMuted, GetParam().muted);
  // The playing level follows the mute: 0 when muted, otherwise the loaded volume.
  EXPECT_EQ(SoundVolume(), GetParam().muted ? 0 : GetParam().volume);
}

// A missing value gives 100. Values are clamped to 0 to 100, including one too large for any
// integer. Leading digits are read ("75 percent" gives 75), no digits gives 0, and any nonzero
// Muted mutes.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredSoundTest,
    ::testing::Values(StoredCase{"Missing", "FullScreen=0\n", 100, 0},
                      StoredCase{"Saved", "Volume=40\nMuted=0\n", 40, 0},
                      StoredCase{"SavedMuted", "Volume=40\nMuted=1\n", 40, 1},
                      StoredCase{"TooLoud", "Volume=250\n", 100, 0},
                      StoredCase{"Negative", "Volume=-20\n", 0, 0},
                      StoredCase{"Huge", "Volume=99999999999999999999\n", 100, 0},
                      StoredCase{"TrailingGarbage", "Volume=75 percent\n", 75, 0},
                      StoredCase{"NoDigits", "Volume=loud\nMuted=yes\n", 0, 0},
                      StoredCase{"AnyOtherMuteMutes", "Volume=30\nMuted=-7\n", 30, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Start-up reads them before the intro's sound.
TEST_F(SettingKeysTest, StartUpPlaysAtTheSavedLevel) {
  WriteSettingsFile("[Settings]\nVolume=30\nMuted=0\n");
  // Form_Load reads the file itself, so no call to LoadSoundSettings is needed first.
  Form_Load(*game);
  EXPECT_EQ(game->SoundVolume, 30);
  EXPECT_EQ(SoundVolume(), 30);
}

}  // namespace
