// Keys reach the game as key codes with the modifiers held, and printable
// keys also as the typed character, whether a person or a script types them.
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

// One key as a script types it, and what the game must get: the key code and modifier mask of the
// KeyDown and, when character is not 0, the character of a following KeyPress.
struct KeyCase {
  const char* name;  // as a script names the key
  int keyCode;
  int shift;
  int character;  // 0: the key types nothing
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyEventsTest : public HeadlessTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEventsTest, ArriveAsTheGameKnowsThem) {
  const KeyCase& c = GetParam();
  std::vector<ControlEvent> seen;
  // Only key events are kept, so mouse or timer events from the run do not disturb the count.
  SetEventHandler([&seen](const ControlEvent& event) {
    if (event.kind == EventKind::KeyDown || event.kind == EventKind::KeyPress) {
      seen.push_back(event);
    }
  });
  ScheduleInput(ScriptEvent{.time = 0.1, .action = ScriptAction::Key, .text = c.name});
  RunFor(0.2);

  // A key that types gives two events, KeyDown then KeyPress. For example "m" gives 'M' then 'm',
  // while "enter" and "return" both give kKeyReturn.
  ASSERT_EQ(seen.size(), c.character ? 2u : 1u);
  EXPECT_EQ(seen[0].kind, EventKind::KeyDown);
  EXPECT_EQ(seen[0].keyCode, c.keyCode);
  EXPECT_EQ(seen[0].shift, c.shift);
  if (c.character) {
    EXPECT_EQ(seen[1].kind, EventKind::KeyPress);
    EXPECT_EQ(seen[1].character, c.character);
  }
}

const KeyCase kKeyCases[] = {
    {"escape", kKeyEscape, 0, 0},
    {"return", kKeyReturn, 0, 0},
    {"enter", kKeyReturn, 0, 0},
    {"alt+return", kKeyReturn, kAltKey, 0},
    {"pause", kKeyPause, 0, 0},
    {"f11", kKeyF11, 0, 0},
    {"f12", kKeyF12, 0, 0},
    {"keypad-plus", kKeyPadPlus, 0, 0},
    {"keypad-minus", kKeyPadMinus, 0, 0},
    {"space", kKeySpace, 0, ' '},
    {"m", 'M', 0, 'm'},
    {"-", '-', 0, '-'},
    {"=", '=', 0, '='},
    {"p", 'P', 0, 'p'},
};

// Test names may hold only letters, digits and underscores, so other characters become '_' and the
// index keeps the names apart: "-" and "=" both map to "_", giving "__11" and "__12".
INSTANTIATE_TEST_SUITE_P(Keys, KeyEventsTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
