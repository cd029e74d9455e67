/*
 * Two waits on the game clock: one records its start in game.WaitStart and handles events between
 * ticks, the other only sleeps tick by tick.
 */
#include "state/Waits.h"

#include "platform/Platform.h"
#include "state/GameState.h"

void WaitProcessingEvents(GameState& game, float seconds) {
  game.WaitStart = game.clock.Timer();
  for (;;) {
    ProcessEvents();
    // Checked after ProcessEvents, so even a zero wait handles events once.
    if (game.clock.Timer() - game.WaitStart >= seconds) return;
    IdleUntilNextTick();
  }
}

void WaitWithoutEvents(const GameState& game, float seconds) {
  const float start = game.clock.Timer();
  while (game.clock.Timer() - start < seconds) SleepUntilNextTick();
}
