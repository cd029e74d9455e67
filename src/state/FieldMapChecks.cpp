/*
 * Checks whether a field map has an open cell in the hunter's start square and bird habitat in the
 * covey range, both through one scanning helper.
 */
#include "state/FieldMapChecks.h"

namespace {

constexpr int kStartFirst = 54;
constexpr int kStartLast = 73;
constexpr int kCoveyFirst = 10;
constexpr int kCoveyLast = 109;
constexpr int16_t kOpen = 1;
constexpr int16_t kBirdHabitat = 2;

// Scans the square from first to last on both axes, x outer, and stops at the first cell the test
// accepts; if first exceeds last, it returns false.
template <typename Test>
bool AnyCellIn(const MapGrid<MapCell>& map, int first, int last, Test test) {
  for (int x = first; x <= last; ++x) {
    for (int y = first; y <= last; ++y) {
      if (test(map(x, y))) return true;
    }
  }
  return false;
}

}  // namespace

bool HasHunterStartCell(const MapGrid<MapCell>& map) {
  return AnyCellIn(map, kStartFirst, kStartLast,
                   [](const MapCell& cell) { return cell.Passable == kOpen; });
}

bool HasCoveyHabitat(const MapGrid<MapCell>& map) {
  return AnyCellIn(map, kCoveyFirst, kCoveyLast,
                   [](const MapCell& cell) { return cell.Habitat == kBirdHabitat; });
}
