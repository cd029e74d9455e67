/*
 * The gun adjustment screen can pause even outside a hunt, since it is checked before Hunting.
 * PauseGame then blocks, with the clock held, until a key or click.
 */
#include "core/Pause.h"

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"

bool CanPause(const GameState& game) {
  if (game.HuntPhase == PhaseGunAdjustment) return true;
  if (game.Hunting == kFalse) return false;
  switch (game.HuntPhase) {
    case PhaseFieldView:
    case PhaseFlushDue:
    case PhaseMapView:
    case PhaseShooting:
      return true;
    default:
      return false;
  }
}

void PauseGame(GameState& game) {
  if (!CanPause(game) || game.clock.Paused()) return;
  game.clock.Pause();
  ShowNotice("Paused", 0);
  WaitForKeyOrClick();
  HideNotice();
  game.clock.Resume();
}
