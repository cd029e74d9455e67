/*
 * Two timed waits measured with Timer(): one handles window events while it idles, the other only
 * sleeps.
 */
#include "core/Waits.h"

#include "core/GameState.h"
#include "platform/Clock.h"
#include "platform/Events.h"

void WaitProcessingEvents(GameState& game, float seconds) {
  game.WaitStart = Timer();
  for (;;) {
    // Events are handled at least once, even for a wait of zero seconds.
    ProcessEvents();
    if (Timer() - game.WaitStart >= seconds) return;
    IdleUntilNextTick();
  }
}

void WaitWithoutEvents(float seconds) {
  const float start = Timer();
  while (Timer() - start < seconds) SleepUntilNextTick();
}
