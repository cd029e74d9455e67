/*
 * Builds the flock a covey marking should leave: a copy of `before` whose birds from 1 to `count`
 * get an X, then a Y spot, each a draw times 32, rounded half to even.
 */
#include "support/CoveyMarks.h"

#include <algorithm>
#include <cmath>

std::array<FlushBird, 9> ExpectedMarkedFlock(const std::array<FlushBird, 9>& before, uint32_t seed,
                                             int count) {
  std::array<FlushBird, 9> expected = before;
  RandomSource draws;
  draws.Seed(seed);
  // Bird 0 is never marked, and the index stops at the array's last entry: a count of 12 gives 8,
  // and 0 or less marks none.
  const int lastBird = std::min<int>(count, int(expected.size()) - 1);
  for (int bird = 1; bird <= lastBird; ++bird) {
    expected[size_t(bird)].SpotX = int16_t(std::nearbyint(double(draws.Next()) * 32));
    expected[size_t(bird)].SpotY = int16_t(std::nearbyint(double(draws.Next()) * 32));
  }
  return expected;
}
