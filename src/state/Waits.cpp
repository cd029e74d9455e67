#include "state/Waits.h"

#include "platform/Clock.h"
#include "platform/Events.h"
#include "state/GameState.h"

void WaitProcessingEvents(GameState& game, float seconds) {
  game.WaitStart = Timer();
  for (;;) {
    ProcessEvents();
    if (Timer() - game.WaitStart >= seconds) return;
    IdleUntilNextTick();
  }
}

void WaitWithoutEvents(float seconds) {
  const float start = Timer();
  while (Timer() - start < seconds) SleepUntilNextTick();
}
