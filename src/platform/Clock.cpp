/*
 * Keeps game time in whole ticks, read from either the steady clock or a virtual clock that moves
 * only when advanced. Paused stretches are subtracted, so time stands still while paused. One
 * clock is in use at a time, held by pointer: UseClock swaps it in, and the clock passed must
 * outlive its use, since only its address is kept.
 */
#include <cmath>
#include <thread>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// Whole ticks elapsed at a raw reading. The small allowance keeps a reading
// that lands exactly on a tick boundary (as the virtual clock's do) from
// falling one tick short through rounding.
double WholeTicks(double seconds) {
  return std::floor(seconds * kTicksPerSecond + 1e-9);
}

GameClock& PlatformClock() {
  static GameClock clock;
  return clock;
}

GameClock*& ClockPointer() {
  static GameClock* clock = &PlatformClock();
  return clock;
}

}  // namespace

double GameClock::RawSeconds() const {
  if (virtual_) return virtualSeconds_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double GameClock::RunningSeconds() const {
  const double until = Paused() ? pausedAt_ : RawSeconds();
  return until - pausedSeconds_;
}

double GameClock::Seconds() const {
  return WholeTicks(RunningSeconds()) / kTicksPerSecond;
}

float GameClock::Timer() const {
  return static_cast<float>(Seconds());
}

double GameClock::SecondsToNextTick() const {
  const double now = RunningSeconds();
  const double next = (WholeTicks(now) + 1) / kTicksPerSecond;
  // With kTicksPerSecond at 10, a running time of 1.23 s gives a next tick at 1.3 and a wait of
  // about 0.07 s.
  return next > now ? next - now : 0;
}

void GameClock::Pause() {
  // A second Pause keeps the first pause instant, so the whole stretch is later subtracted.
  if (!Paused()) pausedAt_ = RawSeconds();
}

void GameClock::Resume() {
  if (!Paused()) return;
  pausedSeconds_ += RawSeconds() - pausedAt_;
  pausedAt_ = -1;
}

void GameClock::UseVirtual(bool enabled) {
  virtual_ = enabled;
}

void GameClock::Advance(double seconds) {
  if (virtual_ && seconds > 0) virtualSeconds_ += seconds;
}

void UseClock(GameClock& clock) {
  ClockPointer() = &clock;
}

void UsePlatformClock() {
  ClockPointer() = &PlatformClock();
}

GameClock& ClockInUse() {
  return *ClockPointer();
}

void SleepUntilNextTick() {
  BeforeWaiting();
  GameClock& clock = ClockInUse();
  const double wait = clock.SecondsToNextTick();
  if (clock.Virtual()) {
    // A virtual clock jumps straight to the tick instead of sleeping.
    clock.Advance(wait);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}
