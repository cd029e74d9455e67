/*
 * Drives a headless game through its keyboard handlers. The aiming-speed keys move
 * MouseSensitivity by one within 1 to 120 and announce the new value, C toggles the covey overlay,
 * and Escape ends a scene. The last test schedules the same keys as typed input so they pass
 * through event processing.
 */
#include <string>

#include "core/Keys.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

// One row: the sensitivity before the key, the key typed, and the sensitivity expected after it.
struct SensitivityCase {
  int16_t before;
  char key;
  int16_t after;
};

// Lets gtest print a failing row readably, for example 10 ',' -> 11.
void PrintTo(const SensitivityCase& c, std::ostream* out) {
  *out << c.before << " '" << c.key << "' -> " << c.after;
}

class SensitivityKeyTest : public GameTest,
                           public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(SensitivityKeyTest, StaysWithinOneAndOneHundredTwentyAndSaysSo) {
  game->MouseSensitivity = GetParam().before;
  Form_KeyPress(*game, GetParam().key);
  EXPECT_EQ(game->MouseSensitivity, GetParam().after);
  // 'x' is the one row whose key is not an aiming key, so it must leave no notice.
  const bool aimingKey = GetParam().key != 'x';
  EXPECT_EQ(ShownNotice(), aimingKey ? "Aiming speed " + std::to_string(GetParam().after) : "");
}

// The 119, 120, 2 and 1 rows pin the bounds: 119 ',' reaches 120, a further ',' stays at 120, and
// 1 '.' stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, SensitivityKeyTest,
    ::testing::Values(SensitivityCase{10, ',', 11}, SensitivityCase{10, '<', 11},
                      SensitivityCase{119, ',', 120}, SensitivityCase{120, ',', 120},
                      SensitivityCase{120, '<', 120}, SensitivityCase{10, '.', 9},
                      SensitivityCase{10, '>', 9}, SensitivityCase{2, '.', 1},
                      SensitivityCase{1, '.', 1}, SensitivityCase{1, '>', 1},
                      SensitivityCase{10, 'x', 10}));

using KeysTest = GameTest;

// Runs once for each letter case; ShowCoveys goes 0 to -1 and back to 0.
TEST_F(KeysTest, CoveyOverlaySwapsAndSwapsBack) {
  for (char key : {'C', 'c'}) {
    game->ShowCoveys = 0;
    Form_KeyPress(*game, key);
    EXPECT_EQ(game->ShowCoveys, -1);
    Form_KeyPress(*game, key);
    EXPECT_EQ(game->ShowCoveys, 0);
  }
}

TEST_F(KeysTest, EscapeEndsScenesOnly) {
  Form_KeyDown(*game, kKeyEscape, 0);
  EXPECT_EQ(game->SceneDone, -1);
  // Reset first, so a -1 after the next key could only come from 'C'.
  game->SceneDone = 0;
  Form_KeyDown(*game, 'C', 0);
  EXPECT_EQ(game->SceneDone, 0);
}

TEST_F(KeysTest, TypedKeysArriveThroughEventProcessing) {
  game->MouseSensitivity = 10;
  ScheduleKey(0.1, "<");
  ScheduleKey(0.2, "<");
  ScheduleKey(0.3, "V");
  ScheduleKey(0.4, "escape");
  RunFor(0.5);
  // Two '<' presses take 10 to 11 to 12, and neither 'V' nor Escape moves it further.
  EXPECT_EQ(game->MouseSensitivity, 12);
  EXPECT_EQ(ShownNotice(), "Aiming speed 12");
  // The history holds only the version message.
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{"Thistlebrook ver. 1.0.0"});
  EXPECT_EQ(game->SceneDone, -1);
}

}  // namespace
