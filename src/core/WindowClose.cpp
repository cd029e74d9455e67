#include "core/WindowClose.h"

#include "core/GameState.h"
#include "core/Startup.h"
#include "dog/Kennel.h"
#include "field/PanelButtons.h"
#include "platform/Controls.h"

void WindowCloseRequested(GameState& game) {
  if (game.HuntUnderWay) {
    LeaveHunt(game);
    SetEnabled(game.tmrAmbient, false);
  }
  // Before the kennel is read at start-up there is nothing of the player's to
  // save, and writing would replace the file on disk with the defaults.
  if (game.KennelLoaded) DataSave(game);
  Form_Unload(game);
}
