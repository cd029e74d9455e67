// The game's clock. It reads monotonic time since start-up rounded down to a
// whole tick of 1/18.2 s, the pace every wait and speed of the game was tuned
// for. Tests and scripted runs use a virtual clock that jumps ahead whenever
// the program would otherwise sleep, so no test waits in real time.
//
// The game state holds the clock the game reads; start-up hands it to the
// platform with UseClock, so the platform's waits, timers and scripted input
// read and advance the same clock.
#pragma once

#include <chrono>
#include <cstdint>

constexpr double kTicksPerSecond = 18.2;

class GameClock {
 public:
  // Seconds since start-up, in whole ticks.
  double Seconds() const;
  // The same reading as a single-precision value, as the game stores it.
  float Timer() const;
  // Unrounded seconds since start-up.
  double RawSeconds() const;
  // Seconds until the next tick begins.
  double SecondsToNextTick() const;

  // The virtual clock starts at zero and moves only when advanced.
  void UseVirtual(bool enabled);
  bool Virtual() const { return virtual_; }
  // Moves the virtual clock forward (ignored on the real clock).
  void Advance(double seconds);
  // Sets the virtual clock back to zero.
  void ResetVirtual() { virtualSeconds_ = 0; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool virtual_ = false;
  double virtualSeconds_ = 0;
};

// Makes `clock` the one the platform reads and advances. Called by start-up
// with the game state's clock, and by test fixtures with theirs; the clock
// must outlive its use, or be replaced with UsePlatformClock first.
void UseClock(GameClock& clock);
// Goes back to the platform's own real clock (what it reads before start-up).
void UsePlatformClock();
// The clock the platform reads now. Called by the platform's waits and by
// tests that read the time their scripted input is scheduled against.
GameClock& ClockInUse();

// Sleeps (or, on the virtual clock, jumps) to the start of the next tick
// without looking at events. Called by the game's fixed-pace loops.
void SleepUntilNextTick();
