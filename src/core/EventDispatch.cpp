#include "core/EventDispatch.h"

#include "core/DisplaySettings.h"
#include "core/GameState.h"
#include "core/Keys.h"
#include "core/Startup.h"

namespace {

void WindowEvent(GameState& game, const ControlEvent& event) {
  switch (event.kind) {
    case EventKind::Resize:
      Form_Resize(game);
      break;
    case EventKind::Unload:
      Form_Unload(game);
      break;
    case EventKind::KeyDown:
      Form_KeyDown(game, event.keyCode);
      break;
    case EventKind::KeyPress:
      Form_KeyPress(game, event.character);
      break;
    default:
      break;
  }
}

bool InsideCheckBox(const CheckBox& checkBox, const ControlEvent& event) {
  return event.x >= 0 && event.y >= 0 && event.x < checkBox.rect.width &&
         event.y < checkBox.rect.height;
}

}  // namespace

void DispatchEvent(GameState& game, const ControlEvent& event) {
  switch (event.control) {
    case kFrmMain:
      WindowEvent(game, event);
      break;
    case kChkFullScreen:
      // The box acts when the button is released over it.
      if (event.kind == EventKind::MouseUp && InsideCheckBox(game.chkFullScreen, event)) {
        chkFullScreen_MouseUp(game);
      }
      break;
    case kChkInvertY:
      if (event.kind == EventKind::Click) chkInvertY_Click(game);
      break;
    default:
      break;
  }
}
