/*
 * Checks the numeric helpers: rounding with ties to even, flooring to an integer, and narrowing
 * that saturates at the int16 and int32 limits rather than wrapping, with NaN rounding to 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "state/Numbers.h"

namespace {

TEST(Numbers, RoundingTakesHalvesToEven) {
  const struct {
    double value;
    int32_t rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {-2.6, -3}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Numbers, IntIsTheFloor) {
  // The floor, not truncation: -0.5 gives -1 and -3.2 gives -4.
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(FloorToInt(7.999), 7);
  EXPECT_EQ(FloorToInt16(-3.2), -4);
}

TEST(Numbers, NarrowingSaturates) {
  EXPECT_EQ(SaturateToInt16(40000.0), std::numeric_limits<int16_t>::max());
  EXPECT_EQ(SaturateToInt16(-40000.0), std::numeric_limits<int16_t>::min());
  EXPECT_EQ(RoundHalfEven16(1e30), std::numeric_limits<int16_t>::max());
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(RoundHalfEven(-1e20), std::numeric_limits<int32_t>::min());
}

}  // namespace
