// The game's clock. It reads monotonic time since start-up rounded down to a
// whole tick of 1/18.2 s, the pace every wait and speed of the game was tuned
// for. Tests and scripted runs use a virtual clock that jumps ahead whenever
// the program would otherwise sleep, so no test waits in real time.
#pragma once

#include <cstdint>

constexpr double kTicksPerSecond = 18.2;

// Seconds since start-up, in whole ticks.
double ClockSeconds();
// The same reading as a single-precision value, as the game stores it.
float Timer();

// Seconds until the next tick begins.
double SecondsToNextTick();

void UseVirtualClock(bool enabled);
bool VirtualClockInUse();
// Moves the virtual clock forward (ignored on the real clock).
void AdvanceClock(double seconds);
// Sets the virtual clock back to zero.
void ResetVirtualClock();

// Unrounded seconds since start-up on the current clock.
double RawClockSeconds();

// Sleeps (or, on the virtual clock, jumps) to the start of the next tick
// without looking at events.
void SleepUntilNextTick();
