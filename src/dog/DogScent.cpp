#include "dog/DogScent.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "birds/CoveySearch.h"
#include "dog/DogChoice.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/Numbers.h"

namespace {

// Dogs 3 and 4 flush at once; dogs 1 and 2 hold the point.
constexpr int16_t kLastPointingDog = 2;
constexpr int16_t kExperiencePerFind = 2;

void TurnTowards(DogRecord& dog, const Covey& covey) {
  dog.Facing = FacingTowards(covey.TileX - dog.TileX, covey.TileY - dog.TileY, dog.Facing);
}

// Counters at their limit stay there rather than wrapping to a negative.
void CountFind(DogRecord& entry) {
  if (entry.CoveysFound < std::numeric_limits<int32_t>::max()) ++entry.CoveysFound;
  const int experience = entry.Experience + kExperiencePerFind;
  entry.Experience = int16_t(std::min<int>(experience, std::numeric_limits<int16_t>::max()));
}

// The step the dog had just prepared is dropped: it stands on its tile.
void StopOnTile(GameState& game) {
  DogRecord& dog = game.Dog;
  dog.NextX = dog.TileX;
  dog.NextY = dog.TileY;
  dog.OffsetX = 0;
  dog.OffsetY = 0;
  dog.StepX = 0;
  dog.StepY = 0;
  game.DogMoving = kFalse;
}

}  // namespace

bool DogSearchForCovey(GameState& game) {
  DogRecord& dog = game.Dog;
  const int index = FirstCoveyBeside(game, dog.TileX, dog.TileY);
  if (index == kNoCovey) return false;
  TurnTowards(dog, game.Coveys[size_t(index)]);
  MarkCoveyFound(game, index);
  dog.State = DogPointing;
  // A hunt always starts with a dog of the kennel; anything else counts as
  // dog 1 rather than reach outside the kennel.
  if (!IsDogNumber(game.DogChoice)) game.DogChoice = kFirstDog;
  CountFind(game.Kennel[size_t(game.DogChoice - 1)]);
  JournalCoveyFound(game);
  // Only the pointing dogs hold a point; the others put the covey up.
  if (game.DogChoice <= kLastPointingDog) JournalCoveyPointed(game);
  StopOnTile(game);
  return game.DogChoice > kLastPointingDog;
}
