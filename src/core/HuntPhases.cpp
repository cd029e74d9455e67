/*
 * Each function only stores its one phase in game.HuntPhase. None checks the phase it leaves, so
 * any move is taken from any phase.
 */
#include "core/HuntPhases.h"

#include "state/GameState.h"

void MoveToFieldView(GameState& game) {
  game.HuntPhase = PhaseFieldView;
}

void MoveToFlushDue(GameState& game) {
  game.HuntPhase = PhaseFlushDue;
}

void MoveToShooting(GameState& game) {
  game.HuntPhase = PhaseShooting;
}

void MoveToGameBag(GameState& game) {
  game.HuntPhase = PhaseGameBag;
}

void MoveToMapView(GameState& game) {
  game.HuntPhase = PhaseMapView;
}

void MoveToGunAdjustment(GameState& game) {
  game.HuntPhase = PhaseGunAdjustment;
}
