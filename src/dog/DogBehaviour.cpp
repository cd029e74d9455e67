#include "dog/DogBehaviour.h"

#include <algorithm>
#include <array>
#include <optional>

#include "birds/CoveySearch.h"
#include "birds/Coveys.h"
#include "dog/DogCommands.h"
#include "dog/DogScent.h"
#include "field/PathSearch.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"

namespace {

// A tile step lasts this many pixels' worth of frames: 32 div Speed calls.
constexpr int kTilePixels = sheet::kTileSize;
// Ticks that make the next turn a decision step.
constexpr int16_t kDecideAtOnce = 32;
constexpr int16_t kLastLegFrame = 7;

// Fixed speeds, in pixels per frame.
constexpr int16_t kComingSpeed = 4;
constexpr int16_t kHeelingSpeed = 2;
// Marks below this slow the dog to the mark's value, on the last two tiles
// before a segment's end.
constexpr int16_t kSlowMarkLimit = 3;

// MoveDog faces north-west while it scans; a step sets its own facing.
constexpr int16_t kScanFacing = 7;

// Casting centres and destinations stay on these rows and columns.
constexpr int kFirstTile = 1;
constexpr int kLastTile = 127;

// The status pictures: one 128x96 picture per state along the sprite sheet's
// row at y 800; the waiting dog shows the staying picture.
constexpr int kStatusSheetY = sheet::kStatusPicturesTop;
constexpr int kStatusPictureWidth = sheet::kStatusPictureWidth;
constexpr int kWaitingPictureX = 512;

struct Offset {
  int dx;
  int dy;
};

// One tile in each facing, 0 north clockwise to 7 north-west.
constexpr std::array<Offset, 8> kFacingOffsets = {{
    {0, -1},
    {1, -1},
    {1, 0},
    {1, 1},
    {0, 1},
    {-1, 1},
    {-1, 0},
    {-1, -1},
}};

bool OnGrid(int x, int y) {
  return x >= kMapMin && x <= kMapMax && y >= kMapMin && y <= kMapMax;
}

// A damaged kennel file (or a slip elsewhere) may leave a speed of 0 or
// less; the frame count then divides by 1 instead.
int StepCalls(int16_t speed) {
  return kTilePixels / std::max<int>(speed, 1);
}

void StopOffsets(DogRecord& dog) {
  dog.OffsetX = 0;
  dog.OffsetY = 0;
  dog.StepX = 0;
  dog.StepY = 0;
}

// The step that was under way ends on its tile.
void TakeNextTile(DogRecord& dog) {
  dog.TileX = dog.NextX;
  dog.TileY = dog.NextY;
}

bool AtDestination(const DogRecord& dog) {
  return dog.TileX == dog.DestX && dog.TileY == dog.DestY;
}

void HeadForHunter(GameState& game) {
  game.Dog.DestX = game.HunterX;
  game.Dog.DestY = game.HunterY;
}

void PlanRouteToDestination(GameState& game) {
  FindPathDog(game, game.Dog.TileX, game.Dog.TileY, game.Dog.DestX, game.Dog.DestY);
}

// --- Casting ---

void ChooseSearchCentre(GameState& game) {
  DogRecord& dog = game.Dog;
  if (game.HunterFacing >= 0 && game.HunterFacing < int16_t(kFacingOffsets.size())) {
    const Offset offset = kFacingOffsets[size_t(game.HunterFacing)];
    dog.SearchX =
        int16_t(std::clamp(game.HunterGoalX + offset.dx * dog.Reach, kFirstTile, kLastTile));
    dog.SearchY =
        int16_t(std::clamp(game.HunterGoalY + offset.dy * dog.Reach, kFirstTile, kLastTile));
    return;
  }
  // Any other facing keeps the last centre.
  dog.SearchX = int16_t(std::clamp<int>(dog.SearchX, kFirstTile, kLastTile));
  dog.SearchY = int16_t(std::clamp<int>(dog.SearchY, kFirstTile, kLastTile));
}

// The offsets Int(Rnd * 2G) - G takes: -G .. G-1, and just 0 for G = 0. A
// negative spread (a damaged file) gives G .. -G-1, and -G only for a draw of
// exactly 0, too rare to wait for.
struct Span {
  int first;
  int last;
};

Span SpreadOffsets(int spread) {
  if (spread > 0) return {-spread, spread - 1};
  if (spread < 0) return {spread, -spread - 1};
  return {0, 0};
}

// The tiles the draw can produce around `centre`, within the casting bounds.
Span DrawableTiles(int centre, int spread) {
  const Span offsets = SpreadOffsets(spread);
  return {std::max(centre + offsets.first, kFirstTile), std::min(centre + offsets.last, kLastTile)};
}

// The draw below repeats until it meets a passable tile, so it runs only when
// one of the tiles it can produce is passable.
bool AnyPassableInDraw(const GameState& game) {
  const Span columns = DrawableTiles(game.Dog.SearchX, game.Dog.Range);
  const Span rows = DrawableTiles(game.Dog.SearchY, game.Dog.Range);
  for (int x = columns.first; x <= columns.last; ++x) {
    for (int y = rows.first; y <= rows.last; ++y) {
      if (game.FieldMap(x, y).Passable > 0) return true;
    }
  }
  return false;
}

int DrawAround(RandomSource& random, int centre, int spread) {
  return centre + FloorToInt(double(random.Next()) * (2.0 * spread)) - spread;
}

// Redraws until the value lies within the casting bounds.
int16_t DrawCoordinate(RandomSource& random, int centre, int spread) {
  int value = 0;
  do {
    value = DrawAround(random, centre, spread);
  } while (value < kFirstTile || value > kLastTile);
  return int16_t(value);
}

void DrawDestination(GameState& game) {
  DogRecord& dog = game.Dog;
  do {
    dog.DestX = DrawCoordinate(game.random, dog.SearchX, dog.Range);
    dog.DestY = DrawCoordinate(game.random, dog.SearchY, dog.Range);
  } while (game.FieldMap(dog.DestX, dog.DestY).Passable <= 0);
}

// --- One tile step ---

struct StepTile {
  int x;
  int y;
};

// The first marked tile of the 3x3 block, west column first and north first
// within a column. Tiles off the grid are skipped.
std::optional<StepTile> FindStepTile(const GameState& game) {
  const int tileX = game.Dog.TileX;
  const int tileY = game.Dog.TileY;
  for (int x = tileX - 1; x <= tileX + 1; ++x) {
    for (int y = tileY - 1; y <= tileY + 1; ++y) {
      if (OnGrid(x, y) && game.DogPathMark(x, y) != 0) return StepTile{x, y};
    }
  }
  return std::nullopt;
}

// The dog slows into the last tiles of a straight segment, except when it
// comes in to the hunter.
int16_t StepSpeed(const DogRecord& dog, int16_t mark) {
  const bool coming = dog.State == DogComing || dog.State == DogCalled;
  if (mark < kSlowMarkLimit && !coming) return mark;
  return dog.State == DogHeeling ? kHeelingSpeed : dog.BaseSpeed;
}

void StepInto(GameState& game, StepTile step) {
  DogRecord& dog = game.Dog;
  dog.Speed = StepSpeed(dog, game.DogPathMark(step.x, step.y));
  const int dx = step.x - dog.TileX;
  const int dy = step.y - dog.TileY;
  if (dx != 0 || dy != 0) {
    dog.NextX = int16_t(step.x);
    dog.NextY = int16_t(step.y);
    dog.StepX = float(dx * dog.Speed);
    dog.StepY = float(dy * dog.Speed);
    dog.Facing = FacingTowards(dx, dy, dog.Facing);
  }
  game.DogPathMark(step.x, step.y) = 0;
}

// --- Decision-step handlers ---

void Pointing(GameState& game) {
  game.DogMoving = kFalse;
  ClearPawButtons(game);
}

// Every covey takes one step of its own while the hunter stands.
void StepCoveys(GameState& game) {
  for (int c = 0; c < int(game.Coveys.size()); ++c) CoveyAI(game, c);
}

bool Hunting(GameState& game) {
  DogRecord& dog = game.Dog;
  dog.Speed = dog.BaseSpeed;
  TakeNextTile(dog);
  const bool flushNow = MoveDog(game);
  if (!AtDestination(dog)) return flushNow;
  dog.State = DogCasting;
  StopOffsets(dog);
  dog.NextX = dog.TileX;
  dog.NextY = dog.TileY;
  game.DogMoving = kFalse;
  dog.Ticks = kDecideAtOnce;
  if (game.HunterWalking == kFalse) StepCoveys(game);
  return flushNow;
}

// At the hunter: a walking hunter is followed at heel, a standing one waited
// for.
bool Coming(GameState& game) {
  DogRecord& dog = game.Dog;
  HeadForHunter(game);
  dog.Speed = kComingSpeed;
  TakeNextTile(dog);
  const bool flushNow = MoveDog(game);
  if (!AtDestination(dog)) return flushNow;
  if (game.HunterWalking != kFalse) {
    dog.State = DogHeeling;
    dog.Speed = kHeelingSpeed;
    ClearPawButtons(game);
    DrawPawButtonLit(game, kPawHeel);
    return flushNow;
  }
  dog.State = DogWaiting;
  StopOffsets(dog);
  game.DogMoving = kFalse;
  ClearPawButtons(game);
  return flushNow;
}

bool Heeling(GameState& game) {
  DogRecord& dog = game.Dog;
  TakeNextTile(dog);
  HeadForHunter(game);
  dog.Speed = kHeelingSpeed;
  if (game.HunterWalking != kFalse) PlanRouteToDestination(game);
  const bool flushNow = MoveDog(game);
  const bool hunterOnGoal = game.HunterX == game.HunterGoalX && game.HunterY == game.HunterGoalY;
  if (AtDestination(dog) && hunterOnGoal) game.DogMoving = kFalse;
  return flushNow;
}

void Staying(GameState& game) {
  TakeNextTile(game.Dog);
  game.DogMoving = kFalse;
}

bool Called(GameState& game) {
  DogRecord& dog = game.Dog;
  dog.Speed = dog.BaseSpeed;
  TakeNextTile(dog);
  HeadForHunter(game);
  PlanRouteToDestination(game);
  const bool flushNow = MoveDog(game);
  dog.State = DogComing;
  return flushNow;
}

// Without a reachable destination tile the dog stands and casts again at its
// next decision step, when the hunter may have turned or walked on.
bool Casting(GameState& game) {
  DogRecord& dog = game.Dog;
  dog.Speed = dog.BaseSpeed;
  TakeNextTile(dog);
  if (!ChooseCastDestination(game)) {
    game.DogMoving = kFalse;
    return false;
  }
  PlanRouteToDestination(game);
  const bool flushNow = MoveDog(game);
  dog.State = DogHunting;
  return flushNow;
}

void Waiting(GameState& game) {
  ClearPawButtons(game);
  game.DogMoving = kFalse;
}

// Runs the handler of the dog's state. True when a covey must flush now.
bool RunStateHandler(GameState& game) {
  switch (game.Dog.State) {
    case DogPointing:
      Pointing(game);
      return false;
    case DogHunting:
      return Hunting(game);
    case DogComing:
      return Coming(game);
    case DogHeeling:
      return Heeling(game);
    case DogStaying:
      Staying(game);
      return false;
    case DogCalled:
      return Called(game);
    case DogCasting:
      return Casting(game);
    case DogWaiting:
      Waiting(game);
      return false;
    default:
      return false;
  }
}

// The status box shows the state's picture; a casting dog leaves the last
// one in place.
void DrawStatusPicture(GameState& game) {
  const int16_t state = game.Dog.State;
  int sheetX = 0;
  if (state >= DogPointing && state <= DogCalled) {
    sheetX = (state - DogPointing) * kStatusPictureWidth;
  } else if (state == DogWaiting) {
    sheetX = kWaitingPictureX;
  } else {
    return;
  }
  const Rect box = layout::kStatusBox;
  BlockTransfer(game.picPlay, box.left, box.top, box.width, box.height, game.picSprites, sheetX,
                kStatusSheetY, RasterOp::Copy);
}

void AdvanceLegs(GameState& game) {
  if (game.DogMoving == kFalse) return;
  game.Dog.Frame = int16_t(game.Dog.Frame + 1);
  if (game.Dog.Frame > kLastLegFrame) game.Dog.Frame = 0;
}

}  // namespace

bool DogAI(GameState& game) {
  DogRecord& dog = game.Dog;
  dog.OffsetX += dog.StepX;
  dog.OffsetY += dog.StepY;
  dog.Ticks = int16_t(dog.Ticks + 1);
  AdvanceLegs(game);
  if (dog.Ticks < StepCalls(dog.Speed)) return false;
  dog.Ticks = 0;
  StopOffsets(dog);
  const bool flushNow = RunStateHandler(game);
  DrawStatusPicture(game);
  return flushNow;
}

bool MoveDog(GameState& game) {
  DogRecord& dog = game.Dog;
  const int16_t facing = dog.Facing;
  game.DogMoving = kTrue;
  dog.Facing = kScanFacing;
  const std::optional<StepTile> step = FindStepTile(game);
  if (step) StepInto(game, *step);
  // The dog sniffs whether or not it moved; while called it only runs.
  const bool flushNow = dog.State != DogCalled && DogSearchForCovey(game);
  if (!step) {
    dog.Facing = facing;
    game.DogMoving = kFalse;
  }
  return flushNow;
}

bool ChooseCastDestination(GameState& game) {
  ChooseSearchCentre(game);
  if (!AnyPassableInDraw(game)) return false;
  DrawDestination(game);
  return true;
}
