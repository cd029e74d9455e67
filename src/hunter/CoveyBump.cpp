/*
 * Lets a hunter flush a covey on or beside his tile himself. He turns to face the covey, it is
 * marked found and his walk stops.
 */
#include "hunter/CoveyBump.h"

#include "birds/CoveySearch.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

// The hunter stays on his tile: the walk ends after the current step.
void StopWalk(GameState& game) {
  // Goal and next tile both become his own tile, so the walk has no step left to take.
  game.HunterGoalX = game.HunterX;
  game.HunterGoalY = game.HunterY;
  game.HunterNextX = game.HunterX;
  game.HunterNextY = game.HunterY;
  game.HunterWalking = kFalse;
}

}  // namespace

bool HunterSearchForCovey(GameState& game) {
  const int index = FirstCoveyBeside(game, game.HunterX, game.HunterY);
  if (index == kNoCovey) return false;
  const Covey& covey = game.Coveys[size_t(index)];
  game.HunterFacing =
      FacingTowards(covey.TileX - game.HunterX, covey.TileY - game.HunterY, game.HunterFacing);
  MarkCoveyFound(game, index);
  StopWalk(game);
  return true;
}
