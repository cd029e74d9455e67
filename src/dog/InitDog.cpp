#include <cstdint>
#include <limits>
#include <string>

#include "dog/DogChoice.h"
#include "dog/Kennel.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

// The dog starts in one of the three cells below the hunter and to his right.
constexpr int kStartColumns = 3;

// A skill grows by at most one point per growth, and never past 8.
void GrowSkill(RandomSource& random, DogRecord& entry) {
  if (entry.Experience < kExperienceForGrowth) return;
  entry.Experience = 0;
  const int32_t pick = FloorToInt(random.Next() * 3.0);
  int16_t& skill = pick == 0 ? entry.Range : pick == 1 ? entry.MiddleSkill : entry.Speed;
  if (skill < kHighestSkill) ++skill;
}

bool IsOpenStart(const GameState& game, int x, int y) {
  const bool onMap = x >= kMapMin && x <= kMapMax && y >= kMapMin && y <= kMapMax;
  return onMap && game.FieldMap(x, y).Passable == 1;
}

bool AnyOpenStart(const GameState& game) {
  for (int column = 0; column < kStartColumns; ++column) {
    if (IsOpenStart(game, game.HunterX + column, game.HunterY + 1)) return true;
  }
  return false;
}

// Draws columns until an open cell comes up. When all three are blocked the
// draw could never end, so the dog starts on the hunter's own cell instead,
// without a draw; its first step takes it to the middle cell as usual.
void PlaceDog(GameState& game) {
  DogRecord& dog = game.Dog;
  if (!AnyOpenStart(game)) {
    dog.TileX = game.HunterX;
    dog.TileY = game.HunterY;
    return;
  }
  do {
    dog.TileX = int16_t(game.HunterX + FloorToInt(game.random.Next() * double(kStartColumns)));
    dog.TileY = int16_t(game.HunterY + 1);
  } while (!IsOpenStart(game, dog.TileX, dog.TileY));
}

void AimAtMiddleCell(GameState& game) {
  DogRecord& dog = game.Dog;
  dog.OffsetX = 0;
  dog.OffsetY = 0;
  dog.NextX = dog.DestX = int16_t(game.HunterX + 1);
  dog.NextY = dog.DestY = int16_t(game.HunterY + 1);
  dog.Placed = kTrue;
}

void CountHunt(DogRecord& entry) {
  // A counter at its limit stays there rather than wrapping to a negative.
  if (entry.Hunts < std::numeric_limits<int32_t>::max()) ++entry.Hunts;
  if (entry.Experience < std::numeric_limits<int16_t>::max()) ++entry.Experience;
}

void CopySkills(GameState& game, const DogRecord& entry) {
  game.Dog.Range = entry.Range;
  game.Dog.Reach = entry.Reach;
  game.Dog.State = DogStaying;
  game.Dog.BaseSpeed = entry.Speed;
  game.Dog.Speed = entry.Speed;
}

}  // namespace

void InitDog(GameState& game) {
  // The load and the kennel screen keep the choice in 1..4; anything else
  // takes dog 1 rather than reach outside the kennel.
  if (!IsDogNumber(game.DogChoice)) game.DogChoice = kFirstDog;
  DogRecord& entry = game.Kennel[game.DogChoice - 1];
  GrowSkill(game.random, entry);
  PlaceDog(game);
  AimAtMiddleCell(game);
  CountHunt(entry);
  CopySkills(game, entry);
  LoadPicture(game.picSprites, "art/hs0" + std::to_string(game.DogChoice) + ".bmp");
}
