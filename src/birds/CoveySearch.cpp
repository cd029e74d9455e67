#include "birds/CoveySearch.h"

#include <algorithm>

#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

// Bird markers sit anywhere from 0 to 32 pixels into the covey's tile.
constexpr double kSpotRange = 32;

// Facings indexed [dx + 1][dy + 1]; the middle entry is the tile itself.
constexpr int16_t kFacings[3][3] = {
    {7, 6, 5},
    {0, -1, 4},
    {1, 2, 3},
};

// The first covey with birds on the tile, in index order.
int CoveyOnTile(const GameState& game, int x, int y) {
  for (int index = 0; index < int(game.Coveys.size()); ++index) {
    const Covey& covey = game.Coveys[size_t(index)];
    if (covey.TileX == x && covey.TileY == y && covey.Count > 0) return index;
  }
  return kNoCovey;
}

// Birds 1 to Count each get a random spot, X drawn before Y. A covey never
// holds more than 7 birds in play; the loop still stops at the flock's end.
void PlaceBirdMarkers(GameState& game, int count) {
  const int lastBird = std::min(count, int(game.Flock.size()) - 1);
  for (int bird = 1; bird <= lastBird; ++bird) {
    FlushBird& flushBird = game.Flock[size_t(bird)];
    flushBird.SpotX = RoundHalfEven16(double(game.random.Next()) * kSpotRange);
    flushBird.SpotY = RoundHalfEven16(double(game.random.Next()) * kSpotRange);
  }
}

}  // namespace

int FirstCoveyBeside(const GameState& game, int x, int y) {
  for (int column = x - 1; column <= x + 1; ++column) {
    for (int row = y - 1; row <= y + 1; ++row) {
      const int index = CoveyOnTile(game, column, row);
      if (index != kNoCovey) return index;
    }
  }
  return kNoCovey;
}

void MarkCoveyFound(GameState& game, int covey) {
  game.FoundCovey = int16_t(covey);
  Covey& found = game.Coveys[size_t(covey)];
  found.Found = kTrue;
  PlaceBirdMarkers(game, found.Count);
}

int16_t FacingTowards(int dx, int dy, int16_t unchanged) {
  if (dx == 0 && dy == 0) return unchanged;
  return kFacings[dx + 1][dy + 1];
}
