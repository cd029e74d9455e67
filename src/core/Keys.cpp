#include "core/Keys.h"

#include <string>

#include "core/PanelButtons.h"
#include "core/Pause.h"
#include "core/ScreenshotKey.h"
#include "core/SettingKeys.h"
#include "core/DisplayKeys.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

constexpr int16_t kSlowestAim = 120;
constexpr int16_t kFastestAim = 1;

#define THISTLEBROOK_STRINGIFY_VALUE(x) #x
#define THISTLEBROOK_STRINGIFY(x) THISTLEBROOK_STRINGIFY_VALUE(x)

}  // namespace

const char* VersionText() {
  return "Thistlebrook ver. " THISTLEBROOK_STRINGIFY(THISTLEBROOK_VERSION_MAJOR) "." THISTLEBROOK_STRINGIFY(
      THISTLEBROOK_VERSION_MINOR) "." THISTLEBROOK_STRINGIFY(THISTLEBROOK_VERSION_PATCH);
}

void Form_KeyDown(GameState& game, int keyCode, int shift) {
  switch (keyCode) {
    case kKeyEscape:
      game.SceneDone = kTrue;
      CloseGameBag(game);
      break;
    case 'P':
    case kKeyPause:
      PauseGame(game);
      break;
    default:
      break;
  }
  SettingKeyDown(game, keyCode);
  ScreenshotKeyDown(game, keyCode);
  DisplayKeyDown(game, keyCode, shift);
}

void Form_KeyPress(GameState& game, int character) {
  switch (character) {
    case ',':
    case '<':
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
      game.ShowCoveys = int16_t(~game.ShowCoveys);
      break;
    case 'V':
    case 'v':
      ShowMessage(VersionText(), MessageButtons::Ok, MessageIcon::None);
      break;
    default:
      break;
  }
  ShowAimingSpeed(game, character);
}
