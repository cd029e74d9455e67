/*
 * Checks rectangle arithmetic: a point on the left or top edge is inside and one on the right or
 * bottom edge is not, a rectangle of zero width holds no point, and rectangles that only share an
 * edge intersect in an empty rectangle.
 */
#include <gtest/gtest.h>

#include "platform/Geometry.h"

namespace {

TEST(Geometry, PointInRectHasItsLeftAndTopEdgesInsideOnly) {
  const Rect rect{10, 20, 30, 40};
  const struct {
    Point point;
    bool inside;
  } cases[] = {{{10, 20}, true}, {{39, 59}, true},  {{40, 20}, false}, {{10, 60}, false},
               {{9, 30}, false}, {{20, 19}, false}, {{25, 35}, true},  {{40, 60}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointInRect(rect, c.point), c.inside) << c.point.x << "," << c.point.y;
  }
  EXPECT_FALSE(PointInRect(Rect{5, 5, 0, 10}, Point{5, 6}));
}

TEST(Geometry, IntersectionIsEmptyWhenRectanglesOnlyTouch) {
  EXPECT_TRUE(IntersectRects({0, 0, 10, 10}, {10, 0, 5, 5}).IsEmpty());
  const Rect overlap = IntersectRects({0, 0, 10, 10}, {5, -5, 10, 10});
  EXPECT_EQ(overlap.left, 5);
  EXPECT_EQ(overlap.top, 0);
  EXPECT_EQ(overlap.width, 5);
  EXPECT_EQ(overlap.height, 5);
}

}  // namespace
