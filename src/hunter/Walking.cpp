#include "hunter/Walking.h"

#include "core/GameState.h"

// No route can be planned yet, so a walk ends where it stands.
void MovePlayer(GameState& game) {
  game.HunterWalking = 0;
}
