#include "core/DisplayKeys.h"

#include "core/DisplaySettings.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

// Only these exact chords: Enter alone is no display key, and Ctrl+Alt+Enter
// or Shift+F11 may mean something else to the desktop.
bool SwitchesFullScreen(int keyCode, int shift) {
  return (keyCode == kKeyReturn && shift == kAltKey) || (keyCode == kKeyF11 && shift == 0);
}

}  // namespace

bool DisplayKeyDown(GameState& game, int keyCode, int shift) {
  if (!SwitchesFullScreen(keyCode, shift)) return false;
  // A click turns the box over before its handler reads it; the box then
  // stays in step with the display whether or not it is on the screen.
  SetValue(game.chkFullScreen, game.chkFullScreen.value ? 0 : 1);
  chkFullScreen_MouseUp(game);
  return true;
}
