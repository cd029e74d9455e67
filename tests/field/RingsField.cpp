/*
 * Opens tiles of the 0..127 square by floored distance from the centre, then cuts one two-tile
 * passage per ring on the centre row, west and east in turn.
 */
#include "field/RingsField.h"

#include <cmath>

#include "state/GameState.h"

namespace {

constexpr int kInnerRoom = 9;

}  // namespace

void LayRings(GameState& game, int outermost) {
  for (int x = 0; x <= 127; ++x) {
    for (int y = 0; y <= 127; ++y) {
      const int band = int(std::floor(std::hypot(x - kRingsCentre, y - kRingsCentre)));
      // With outermost 24, bands 25 and 21 give 3 while 24 and 20 give 0, so they open.
      const int fromOuter = ((outermost - band) % 4 + 4) % 4;
      const bool ring = band <= outermost + 1 && (fromOuter == 0 || fromOuter == 3);
      game.FieldMap(x, y).Passable = ring || band < kInnerRoom ? 1 : 0;
    }
  }
  for (int ring = outermost, index = 0; ring > kInnerRoom; ring -= 4, ++index) {
    const int side = index % 2 == 0 ? -1 : 1;
    game.FieldMap(kRingsCentre + side * (ring - 1), kRingsCentre).Passable = 1;
    game.FieldMap(kRingsCentre + side * (ring - 2), kRingsCentre).Passable = 1;
  }
}
