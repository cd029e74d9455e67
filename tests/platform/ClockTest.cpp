#include <cmath>
#include <set>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/HeadlessTest.h"

namespace {

using ClockTest = HeadlessTest;

TEST_F(ClockTest, ReadsInWholeTicksOfTheTunedPace) {
  const struct {
    double raw;
    int ticks;
  } cases[] = {{0.0, 0}, {0.05, 0}, {1 / 18.2, 1}, {0.0550, 1}, {1.0, 18}, {3.0, 54}};
  for (const auto& c : cases) {
    ResetVirtualClock();
    AdvanceClock(c.raw);
    EXPECT_DOUBLE_EQ(ClockSeconds(), c.ticks / 18.2) << c.raw;
  }
}

TEST_F(ClockTest, SleepingMovesToTheNextTickExactly) {
  for (int tick = 1; tick <= 400; ++tick) {
    SleepUntilNextTick();
    ASSERT_DOUBLE_EQ(ClockSeconds(), tick / 18.2);
  }
}

TEST_F(ClockTest, RandomNumbersLieInTheUnitIntervalAndRepeatForASeed) {
  SeedRandom(42);
  std::set<float> first;
  for (int i = 0; i < 10000; ++i) {
    const float value = Rnd();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    first.insert(value);
  }
  EXPECT_GT(first.size(), 9900u);
  SeedRandom(42);
  const float again = Rnd();
  SeedRandom(42);
  EXPECT_EQ(Rnd(), again);
}

}  // namespace
