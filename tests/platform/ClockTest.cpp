#include <cmath>
#include <set>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

TEST(ClockTest, ReadsInWholeTicksOfTheTunedPace) {
  const struct {
    double raw;
    int ticks;
  } cases[] = {{0.0, 0}, {0.05, 0}, {1 / 18.2, 1}, {0.0550, 1}, {1.0, 18}, {3.0, 54}};
  GameClock clock;
  clock.UseVirtual(true);
  for (const auto& c : cases) {
    clock.ResetVirtual();
    clock.Advance(c.raw);
    EXPECT_DOUBLE_EQ(clock.Seconds(), c.ticks / 18.2) << c.raw;
  }
}

TEST(ClockTest, TheRealClockIgnoresAdvancing) {
  GameClock clock;
  const double before = clock.RawSeconds();
  clock.Advance(100);
  EXPECT_LT(clock.RawSeconds(), before + 50);
}

// Game time stands still through a pause and goes on from where it stopped;
// the raw reading the layer waits on keeps running. A second pause or resume
// changes nothing.
TEST(ClockTest, APauseStopsGameTimeButNotRawTime) {
  GameClock clock;
  clock.UseVirtual(true);
  clock.Advance(1.0);
  clock.Pause();
  clock.Advance(0.5);
  clock.Pause();
  clock.Advance(10.0);
  EXPECT_TRUE(clock.Paused());
  EXPECT_DOUBLE_EQ(clock.Seconds(), 18 / 18.2);
  EXPECT_FLOAT_EQ(clock.Timer(), float(18 / 18.2));
  EXPECT_DOUBLE_EQ(clock.RawSeconds(), 11.5);

  clock.Resume();
  clock.Resume();
  EXPECT_FALSE(clock.Paused());
  EXPECT_DOUBLE_EQ(clock.Seconds(), 18 / 18.2);
  clock.Advance(1 / 18.2);
  EXPECT_DOUBLE_EQ(clock.Seconds(), 19 / 18.2);
  // The next tick is counted in game time: 1.0 s + 1/18.2 s of play so far.
  EXPECT_NEAR(clock.SecondsToNextTick(), 20 / 18.2 - (1.0 + 1 / 18.2), 1e-9);

  // A second pause adds to the first.
  clock.Pause();
  clock.Advance(3.0);
  clock.Resume();
  EXPECT_DOUBLE_EQ(clock.Seconds(), 19 / 18.2);
}

using ClockInUseTest = HeadlessTest;

TEST_F(ClockInUseTest, SleepingMovesTheClockInUseToTheNextTickExactly) {
  GameClock clock;
  clock.UseVirtual(true);
  UseClock(clock);
  for (int tick = 1; tick <= 400; ++tick) {
    SleepUntilNextTick();
    ASSERT_DOUBLE_EQ(clock.Seconds(), tick / 18.2);
  }
  UsePlatformClock();
}

TEST(RandomSourceTest, NumbersLieInTheUnitIntervalAndRepeatForASeed) {
  RandomSource random;
  random.Seed(42);
  std::set<float> first;
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Next();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    first.insert(value);
  }
  EXPECT_GT(first.size(), 9900u);
  random.Seed(42);
  const float again = random.Next();
  random.Seed(42);
  EXPECT_EQ(random.Next(), again);
}

TEST(RandomSourceTest, AFixedSeedMakesTheStartUpDrawsRepeat) {
  RandomSource one;
  RandomSource two;
  one.SetFixedSeed(7);
  two.SetFixedSeed(7);
  one.SeedAtStartUp();
  two.SeedAtStartUp();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(one.Next(), two.Next()) << i;
}

}  // namespace
