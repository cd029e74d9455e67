#include "hunter/Walking.h"

#include <string>

#include "birds/CoveySearch.h"
#include "dog/DogBehaviour.h"
#include "field/FieldView.h"
#include "hunter/CoveyBump.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

using sheet::kTileSize;
constexpr int kViewHalf = 8;
constexpr int kStepFrames = 16;
constexpr int kStepPixels = 2;
constexpr int16_t kLastWalkFrame = 7;
// The scan starts from this facing; a step sets its own.
constexpr int16_t kScanFacing = 7;

using sheet::kHunterMaskOffset;
using sheet::kHunterSize;

// While walking the view shows one more ring of cover than when standing.
constexpr int kWalkingCoverMargin = 1;
// Walking frames mark every bird of a found covey from Flock entry 0 on.
constexpr int kWalkingFirstMarker = 0;

constexpr int16_t kDogCalledTicks = 32;

// A frame lasts until the clock has moved on by more than this: on the
// game's ticking clock, until the next tick.
constexpr float kFrameSeconds = 0.01f;

const char* const kStopSound = "audio/wdead.wav";

std::string WalkingSound(int habitat) {
  return "audio/w" + std::to_string(habitat) + ".wav";
}

// The looping walking sound follows the ground the hunter is leaving.
void MatchWalkingSound(GameState& game) {
  const int16_t habitat = game.FieldMap(game.HunterX, game.HunterY).Habitat;
  if (habitat == game.WalkSoundHabitat) return;
  PlaySound(WalkingSound(habitat), SoundMode::Loop);
  game.WalkSoundHabitat = habitat;
}

void AdvanceWalkCycle(GameState& game) {
  if (++game.HunterFrame > kLastWalkFrame) game.HunterFrame = 0;
}

// The 50x50 walking hunter, mask by AND and then image by OR, pushed along
// his step by the frame's offset.
void DrawWalkingHunter(GameState& game, int offsetX, int offsetY) {
  const int x = (game.HunterX - game.ViewX) * kTileSize + offsetX;
  const int y = (game.HunterY - game.ViewY) * kTileSize + offsetY;
  const int sheetX = kHunterSize * game.HunterFrame;
  const int sheetY = kHunterSize * game.HunterFacing;
  BlockTransfer(game.picWork, x, y, kHunterSize, kHunterSize, game.picSprites, sheetX,
                sheetY + kHunterMaskOffset, RasterOp::And);
  BlockTransfer(game.picWork, x, y, kHunterSize, kHunterSize, game.picSprites, sheetX, sheetY,
                RasterOp::Or);
}

// Events wait until the step is over; the frame only sleeps to the next tick.
void WaitForFrameEnd(GameState& game) {
  while (!(game.clock.Timer() - game.FrameStart > kFrameSeconds)) SleepUntilNextTick();
  game.FrameStart = game.clock.Timer();
}

// True when the dog's turn found a covey that must flush now.
bool DrawStepFrame(GameState& game, int frame, int offsetX, int offsetY) {
  const bool flushNow = DogAI(game);
  DrawFieldOverlay(game);
  DrawFieldDog(game);
  if (frame % 2 == 0) AdvanceWalkCycle(game);
  DrawWalkingHunter(game, offsetX, offsetY);
  DrawFieldCover(game, kWalkingCoverMargin);
  DrawFoundCoveys(game, kWalkingFirstMarker);
  ShowFieldOnScreen(game, offsetX, offsetY);
  return flushNow;
}

// The dog keeps in step with the hunter after each of his steps.
void KeepDogInStep(GameState& game) {
  DogRecord& dog = game.Dog;
  if (dog.State == DogComing) {
    dog.State = DogCalled;
    dog.Ticks = kDogCalledTicks;
  }
  game.ViewX = int16_t(game.HunterX - kViewHalf);
  game.ViewY = int16_t(game.HunterY - kViewHalf);
  if (dog.State == DogHeeling) {
    dog.DestX = game.HunterX;
    dog.DestY = game.HunterY;
  }
}

// A step to the marked neighbour at (dx, dy); the mark is used up. True when
// the dog or the hunter found a covey that must flush.
bool StepTowards(GameState& game, int dx, int dy) {
  game.HunterFacing = FacingTowards(dx, dy, game.HunterFacing);
  game.HunterNextX = int16_t(game.HunterX + dx);
  game.HunterNextY = int16_t(game.HunterY + dy);
  game.HunterStepX = int16_t(kStepPixels * dx);
  game.HunterStepY = int16_t(kStepPixels * dy);
  game.PathMark(game.HunterNextX, game.HunterNextY) = 0;
  const bool dogFound = AnimatePlayer(game);
  const bool hunterFound = HunterSearchForCovey(game);
  KeepDogInStep(game);
  return dogFound || hunterFound;
}

}  // namespace

StepTaken TakeNextStep(GameState& game) {
  game.HunterFacing = kScanFacing;
  const int hunterX = game.HunterX;
  const int hunterY = game.HunterY;
  for (int x = hunterX - 1; x <= hunterX + 1; ++x) {
    for (int y = hunterY - 1; y <= hunterY + 1; ++y) {
      if (game.PathMark(x, y) == 0) continue;
      const bool flushNow = StepTowards(game, x - hunterX, y - hunterY);
      return StepTaken{true, flushNow};
    }
  }
  return StepTaken{};
}

void EndWalk(GameState& game) {
  PlaySound(kStopSound, SoundMode::Async);
  game.HunterWalking = kFalse;
}

bool OnGoal(const GameState& game) {
  return game.HunterX == game.HunterGoalX && game.HunterY == game.HunterGoalY;
}

bool AnimatePlayer(GameState& game) {
  MatchWalkingSound(game);
  int offsetX = 0;
  int offsetY = 0;
  bool flushNow = false;
  for (int frame = 0; frame < kStepFrames; ++frame) {
    DrawFieldGround(game);
    offsetX += game.HunterStepX;
    offsetY += game.HunterStepY;
    if (DrawStepFrame(game, frame, offsetX, offsetY)) flushNow = true;
    WaitForFrameEnd(game);
  }
  game.HunterX = game.HunterNextX;
  game.HunterY = game.HunterNextY;
  return flushNow;
}
