// Timed waits that keep the window responsive.
#pragma once

struct GameState;

// Processes events until at least `seconds` have passed on the game clock
// since the wait began (recorded in WaitStart).
void WaitProcessingEvents(GameState& game, float seconds);

// Waits without handling any event until at least `seconds` have passed.
void WaitWithoutEvents(const GameState& game, float seconds);
