#include "core/WindowClose.h"

#include "core/PanelButtons.h"
#include "core/Startup.h"
#include "dog/Kennel.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Journal.h"

void WindowCloseRequested(GameState& game) {
  if (game.HuntUnderWay) {
    LeaveHunt(game);
    SetEnabled(game.tmrAmbient, false);
    // The program ends before the hunt's loop returns: the hunt joins the
    // journal here, and only once.
    JournalHuntEnded(game);
  }
  // Before the kennel is read at start-up there is nothing of the player's to
  // save, and writing would replace the file on disk with the defaults.
  if (game.KennelLoaded) DataSave(game);
  Form_Unload(game);
}
