// The open list's order against the scan it stands for: the entry nearest
// the destination, of equal distances the one in the lowest slot, while
// entries come and go as the route search moves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "field/OpenListOrder.h"

namespace {

// The list as the search keeps it, with the whole-list scan.
struct ScannedList {
  std::vector<int32_t> distances;

  int Nearest() const {
    int nearest = 0;
    for (int i = 1; i < int(distances.size()); ++i) {
      if (distances[size_t(i)] < distances[size_t(nearest)]) nearest = i;
    }
    return nearest;
  }

  void Take(int slot) {
    distances[size_t(slot)] = distances.back();
    distances.pop_back();
  }
};

// Random runs of additions and takings, the list filling up and draining,
// with distances from narrow ranges (many ties) and from the whole range
// including both ends.
TEST(OpenListOrder, TakesWhatTheScanTakes) {
  struct Run {
    const char* name;
    int32_t lowest;
    int32_t highest;
  };
  const Run runs[] = {
      {"a handful of distances", 0, 4},
      {"one word of distances", 60, 70},
      {"a circle's width", 5000, 5100},
      {"the whole range", 0, OpenListOrder::kLargestDistance},
      {"the top of the range", OpenListOrder::kLargestDistance - 3,
       OpenListOrder::kLargestDistance},
  };
  std::mt19937 random(5);
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    OpenListOrder order;
    order.Clear();
    ScannedList list;
    std::uniform_int_distribution<int32_t> distance(run.lowest, run.highest);
    for (int step = 0; step < 20000; ++step) {
      // Phases of growth and of shrinking, up to the list's full length.
      const bool growing = (step / 2500) % 2 == 0;
      const bool room = int(list.distances.size()) < kOpenListSize;
      const bool add = list.distances.empty() || (room && (random() % 4 != 0) == growing);
      if (add) {
        list.distances.push_back(distance(random));
        order.Added(int(list.distances.size()) - 1, list.distances.back());
        continue;
      }
      const int expected = list.Nearest();
      const int taken = order.TakeNearest(int(list.distances.size()) - 1);
      ASSERT_EQ(taken, expected) << "step " << step;
      list.Take(taken);
    }
  }
}

// A cleared order forgets what it held.
TEST(OpenListOrder, ClearStartsAfresh) {
  OpenListOrder order;
  order.Clear();
  order.Added(0, 7);
  order.Added(1, 3);
  order.Clear();
  order.Added(0, 9);
  order.Added(1, 9);
  order.Added(2, 8);
  EXPECT_EQ(order.TakeNearest(2), 2);
  EXPECT_EQ(order.TakeNearest(1), 0);
  EXPECT_EQ(order.TakeNearest(0), 0);
}

}  // namespace
