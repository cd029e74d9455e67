#include "birds/Coveys.h"

#include <algorithm>

#include "state/BirdNames.h"
#include "state/FieldMapChecks.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

// A draw of Int(Rnd * span) + first.
struct Draw {
  int span;
  int first;
};

// An area's species draw and, for each of its species in turn, the draw of
// a covey's size.
struct AreaBirds {
  Draw species;
  std::array<Draw, 4> counts;
};

constexpr std::array<AreaBirds, 3> kAreas = {{
    {{3, 1}, {{{5, 1}, {3, 3}, {4, 1}, {0, 0}}}},
    {{4, 3}, {{{3, 2}, {2, 1}, {3, 1}, {3, 3}}}},
    {{4, 7}, {{{3, 1}, {5, 3}, {3, 1}, {2, 1}}}},
}};

constexpr Draw kPlacement = {100, 10};  // cells 10..109
constexpr int16_t kBirdHabitat = 2;
// Coveys look and fly up to 20 cells away, but only within cells 6..124.
constexpr int kReach = 20;
constexpr int kLowestCell = 6;
constexpr int kHighestCell = 124;

int16_t DrawFrom(RandomSource& random, Draw draw) {
  return int16_t(FloorToInt(random.Next() * double(draw.span)) + draw.first);
}

void EmptyGameBag(GameState& game) {
  for (BagTally& tally : game.GameBag) tally = BagTally{};
}

void NameSpecies(GameState& game) {
  std::copy(kSpeciesNames.begin(), kSpeciesNames.end(), game.SpeciesNames.begin());
}

void PlaceOnHabitat(GameState& game, Covey& covey) {
  do {
    covey.TileX = DrawFrom(game.random, kPlacement);
    covey.TileY = DrawFrom(game.random, kPlacement);
  } while (game.FieldMap(covey.TileX, covey.TileY).Habitat != kBirdHabitat);
}

// Without bird habitat the placement draw could never end, so such an area
// gets empty coveys where they were: a hunt without birds. The map loader
// refuses these maps, so play never meets one.
void PlaceCoveys(GameState& game, const AreaBirds& area) {
  const bool hasHabitat = HasCoveyHabitat(game.FieldMap);
  for (Covey& covey : game.Coveys) {
    covey.Species = DrawFrom(game.random, area.species);
    if (hasHabitat) PlaceOnHabitat(game, covey);
    covey.Found = kFalse;
    covey.Count =
        hasHabitat ? DrawFrom(game.random, area.counts[covey.Species - area.species.first]) : 0;
  }
}

// The columns or rows a covey at `centre` looks at, in ascending order.
struct Span {
  int first;
  int last;
};

Span WindowAround(int centre) {
  return {std::max(centre - kReach, kLowestCell), std::min(centre + kReach, kHighestCell)};
}

// The last cell of the window with better cover than the covey's own becomes
// its target; the scan goes on past every hit.
void LookForCover(GameState& game, Covey& covey) {
  const int16_t own = game.FieldMap(covey.TileX, covey.TileY).Habitat;
  const Span columns = WindowAround(covey.TileX);
  const Span rows = WindowAround(covey.TileY);
  for (int x = columns.first; x <= columns.last; ++x) {
    for (int y = rows.first; y <= rows.last; ++y) {
      if (game.FieldMap(x, y).Habitat <= own) continue;
      covey.TargetX = int16_t(x);
      covey.TargetY = int16_t(y);
      covey.Mode = CoveyWalking;
    }
  }
}

// A tie steps +1, so a covey in its target's column or row steps past it.
int16_t StepToward(int16_t from, int16_t to) {
  return int16_t(to < from ? from - 1 : from + 1);
}

void StepToTarget(GameState& game, Covey& covey) {
  covey.TileX = StepToward(covey.TileX, covey.TargetX);
  covey.TileY = StepToward(covey.TileY, covey.TargetY);
  const bool onHabitat = game.FieldMap(covey.TileX, covey.TileY).Habitat == kBirdHabitat;
  covey.Mode = onHabitat ? CoveySettled : CoveyLooking;
}

}  // namespace

void InitCoveys(GameState& game, int16_t location) {
  EmptyGameBag(game);
  if (location >= 1 && location <= int16_t(kAreas.size())) {
    PlaceCoveys(game, kAreas[size_t(location - 1)]);
  }
  NameSpecies(game);
}

void CoveyAI(GameState& game, int c) {
  Covey& covey = game.Coveys[size_t(c)];
  if (covey.Mode == CoveyLooking) {
    LookForCover(game, covey);
  } else if (covey.Mode == CoveyWalking) {
    StepToTarget(game, covey);
  }
}

// The covey lands at the first cell with any habitat in scan order, near the
// upper-left corner of its window. Its target stays, so it walks back later.
void CoveyFlyAway(GameState& game, int c) {
  Covey& covey = game.Coveys[size_t(c)];
  const Span columns = WindowAround(covey.TileX);
  const Span rows = WindowAround(covey.TileY);
  for (int x = columns.first; x <= columns.last; ++x) {
    for (int y = rows.first; y <= rows.last; ++y) {
      if (game.FieldMap(x, y).Habitat <= 0) continue;
      covey.TileX = int16_t(x);
      covey.TileY = int16_t(y);
      covey.Mode = CoveyWalking;
      return;
    }
  }
}
