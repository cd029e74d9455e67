#include "hunter/InitHunter.h"

#include "state/FieldMapChecks.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

constexpr int kAreaMiddle = 64;
constexpr int kStartSpread = 20;  // the start square is 54..73 on both axes

int16_t DrawStartCoordinate(RandomSource& random) {
  return int16_t(FloorToInt(random.Next() * kStartSpread) - kStartSpread / 2 + kAreaMiddle);
}

}  // namespace

void InitHunter(GameState& game) {
  int16_t x = kAreaMiddle;
  int16_t y = kAreaMiddle;
  // The map loader refuses maps without an open start tile; the check keeps
  // the draw from running for ever on any other map.
  if (HasHunterStartCell(game.FieldMap)) {
    do {
      x = DrawStartCoordinate(game.random);
      y = DrawStartCoordinate(game.random);
    } while (game.FieldMap(x, y).Passable != 1);
  }
  game.HunterX = game.HunterGoalX = x;
  game.HunterY = game.HunterGoalY = y;
  game.ViewX = int16_t(x - 8);
  game.ViewY = int16_t(y - 8);
}
