// The ambient timer: which sound a tick plays, how often, and the next
// interval it sets.
#include <algorithm>
#include <array>
#include <string>

#include "field/AmbientSounds.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "support/HeadlessTest.h"

namespace {

using AmbientSoundsTest = GameTest;

// The draws of one tick in order: the 7-in-10 chance, the sound, the interval.
TEST_F(AmbientSoundsTest, ATickDrawsChanceSoundAndIntervalInOrder) {
  for (int seed = 1; seed <= 40; ++seed) {
    game->random.Seed(seed);
    std::string expectedSound;
    if (FloorToInt(game->random.Next() * 10) < 7) {
      expectedSound = "audio/am" + std::to_string(FloorToInt(game->random.Next() * 3) + 1) + ".wav";
    }
    const int expectedInterval = RoundHalfEven((5 * game->random.Next() + 2.0f) * 1000.0f);

    StopSound();
    ClearSoundHistory();
    game->random.Seed(seed);
    tmrAmbient_Timer(*game);
    if (expectedSound.empty()) {
      EXPECT_TRUE(SoundHistory().empty()) << seed;
    } else {
      ASSERT_EQ(SoundHistory().size(), 1u) << seed;
      EXPECT_EQ(SoundHistory()[0].path, expectedSound) << seed;
      EXPECT_EQ(SoundHistory()[0].mode, SoundMode::NoStop) << seed;
    }
    EXPECT_EQ(game->tmrAmbient.intervalMilliseconds, expectedInterval) << seed;
  }
}

TEST_F(AmbientSoundsTest, SevenTicksInTenPlayTheThreeSoundsEquallyWithin2To7Seconds) {
  game->random.Seed(3);
  constexpr int kTicks = 20000;
  std::array<int, 3> played{};
  int shortest = 1 << 30;
  int longest = 0;
  for (int tick = 0; tick < kTicks; ++tick) {
    StopSound();
    ClearSoundHistory();
    tmrAmbient_Timer(*game);
    if (!SoundHistory().empty()) {
      const std::string& path = SoundHistory()[0].path;
      ASSERT_EQ(path.size(), std::string("audio/am1.wav").size()) << path;
      const int k = path[8] - '1';
      ASSERT_TRUE(k >= 0 && k < 3) << path;
      ++played[size_t(k)];
    }
    shortest = std::min(shortest, game->tmrAmbient.intervalMilliseconds);
    longest = std::max(longest, game->tmrAmbient.intervalMilliseconds);
  }
  const int total = played[0] + played[1] + played[2];
  EXPECT_NEAR(double(total) / kTicks, 0.7, 0.02);
  for (int count : played) EXPECT_NEAR(double(count) / total, 1.0 / 3, 0.02);
  EXPECT_GE(shortest, 2000);
  EXPECT_LE(longest, 7000);
  EXPECT_LT(shortest, 2010);
  EXPECT_GT(longest, 6990);
}

// The walking sound loops; ambient ticks meanwhile stay silent and leave it
// playing.
TEST_F(AmbientSoundsTest, NoAmbientSoundWhileTheWalkingLoopPlays) {
  PlaySound("audio/w1.wav", SoundMode::Loop);
  ClearSoundHistory();
  game->random.Seed(9);
  for (int tick = 0; tick < 50; ++tick) tmrAmbient_Timer(*game);
  EXPECT_TRUE(SoundHistory().empty());
  EXPECT_TRUE(SoundPlaying());
}

// Enabled on the menu (as a hunt refused for want of a dog leaves it), the
// timer's ticks reach the handler and sounds play over the menu.
TEST_F(AmbientSoundsTest, TheEnabledTimerPlaysOverTheMenu) {
  game->random.Seed(4);
  SetInterval(game->tmrAmbient, 5000);
  SetEnabled(game->tmrAmbient, true);
  RunFor(60);
  int ambient = 0;
  for (const SoundStart& sound : SoundHistory()) {
    if (sound.path.rfind("audio/am", 0) == 0) ++ambient;
  }
  EXPECT_GE(ambient, 3);
  EXPECT_GE(game->tmrAmbient.intervalMilliseconds, 2000);
  EXPECT_LE(game->tmrAmbient.intervalMilliseconds, 7000);
}

}  // namespace
