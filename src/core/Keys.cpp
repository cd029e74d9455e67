/*
 * Handles the keys shared by every screen. Form_KeyDown runs Esc's closing steps and passes every
 * key to the display keys, even with Alt or Ctrl held. Only unmodified keys then reach pause,
 * settings and screenshot. Form_KeyPress handles typed characters, then lets ShowAimingSpeed
 * announce an aiming change.
 */
#include "core/Keys.h"

#include <string>

#include "core/DisplayKeys.h"
#include "core/PanelButtons.h"
#include "core/Pause.h"
#include "core/ScreenshotKey.h"
#include "core/SettingKeys.h"
#include "menus/JournalScreen.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

constexpr int16_t kSlowestAim = 120;
constexpr int16_t kFastestAim = 1;

// Two levels make the version macros expand to their numbers before they are turned into text; one
// level would give the macro names.
#define THISTLEBROOK_STRINGIFY_VALUE(x) #x
#define THISTLEBROOK_STRINGIFY(x) THISTLEBROOK_STRINGIFY_VALUE(x)

}  // namespace

const char* VersionText() {
  return "Thistlebrook ver. " THISTLEBROOK_STRINGIFY(THISTLEBROOK_VERSION_MAJOR) "." THISTLEBROOK_STRINGIFY(
      THISTLEBROOK_VERSION_MINOR) "." THISTLEBROOK_STRINGIFY(THISTLEBROOK_VERSION_PATCH);
}

// The letter and function keys act alone; held with Alt or Ctrl they are
// chords of the desktop's or of the display keys.
void Form_KeyDown(GameState& game, int keyCode, int shift) {
  if (keyCode == kKeyEscape) {
    game.SceneDone = kTrue;
    CloseGameBag(game);
    LeaveJournal(game);
  }
  DisplayKeyDown(game, keyCode, shift);
  if ((shift & (kAltKey | kControlKey)) != 0) return;
  if (keyCode == 'P' || keyCode == kKeyPause) PauseGame(game);
  SettingKeyDown(game, keyCode);
  ScreenshotKeyDown(game, keyCode);
}

void Form_KeyPress(GameState& game, int character) {
  switch (character) {
    case ',':
    case '<':
      // A higher MouseSensitivity is slower aim; a value already past either end is pulled back to
      // that end.
      if (game.MouseSensitivity < kSlowestAim)
        ++game.MouseSensitivity;
      else
        game.MouseSensitivity = kSlowestAim;
      break;
    case '.':
    case '>':
      if (game.MouseSensitivity > kFastestAim)
        --game.MouseSensitivity;
      else
        game.MouseSensitivity = kFastestAim;
      break;
    case 'C':
    case 'c':
      // Bitwise not flips 0 to -1 and back, so the key toggles the flag.
      game.ShowCoveys = int16_t(~game.ShowCoveys);
      break;
    case 'V':
    case 'v':
      ShowMessage(VersionText(), MessageButtons::Ok, MessageIcon::None);
      break;
    case 'J':
    case 'j':
      JournalKeyPressed(game);
      break;
    default:
      break;
  }
  ShowAimingSpeed(game, character);
}
