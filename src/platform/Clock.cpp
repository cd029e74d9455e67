#include "platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/WindowInternal.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct ClockState {
  SteadyClock::time_point start = SteadyClock::now();
  bool virtualClock = false;
  double virtualSeconds = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Whole ticks elapsed at a raw reading. The small allowance keeps a reading
// that lands exactly on a tick boundary (as the virtual clock's do) from
// falling one tick short through rounding.
double WholeTicks(double seconds) {
  return std::floor(seconds * kTicksPerSecond + 1e-9);
}

}  // namespace

double RawClockSeconds() {
  ClockState& state = State();
  if (state.virtualClock) return state.virtualSeconds;
  return std::chrono::duration<double>(SteadyClock::now() - state.start).count();
}

double ClockSeconds() {
  return WholeTicks(RawClockSeconds()) / kTicksPerSecond;
}

float Timer() {
  return static_cast<float>(ClockSeconds());
}

double SecondsToNextTick() {
  const double now = RawClockSeconds();
  const double next = (WholeTicks(now) + 1) / kTicksPerSecond;
  return next > now ? next - now : 0;
}

void UseVirtualClock(bool enabled) {
  State().virtualClock = enabled;
}

bool VirtualClockInUse() {
  return State().virtualClock;
}

void AdvanceClock(double seconds) {
  if (State().virtualClock && seconds > 0) State().virtualSeconds += seconds;
}

void ResetVirtualClock() {
  State().virtualSeconds = 0;
}

void SleepUntilNextTick() {
  BeforeWaiting();
  const double wait = SecondsToNextTick();
  if (State().virtualClock) {
    AdvanceClock(wait);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}
