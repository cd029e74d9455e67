#include "field/PanelButtons.h"

#include "core/GameState.h"
#include "core/Numbers.h"
#include "platform/Controls.h"

namespace {

constexpr int kExitButton = 0;

// Ends the hunt after the current frame; an open map view or game bag ends
// too, since their loops watch the phase.
void LeaveHunt(GameState& game) {
  game.Hunting = kFalse;
  SetVisible(game.picPlay, false);
  SetVisible(game.picMain, true);
  game.HuntPhase = PhaseFieldView;
}

}  // namespace

void lblPlayScreen_MouseDown(GameState& game, int index) {
  if (index == kExitButton) LeaveHunt(game);
}
