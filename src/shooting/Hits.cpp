#include "shooting/Hits.h"

#include <cmath>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

// The hit box covers the upper left 40x40 pixels of a bird's sprite.
constexpr int kHitBoxSize = 40;
constexpr int kSpeciesCount = 10;
constexpr int kIconWidth = 64;
// Row 270 of the stored sheet crosses the bodies of the bird icons.
constexpr int16_t kFeatherSourceRow = 270;
constexpr int kFeatherSize = 2;
constexpr int16_t kBurstFrames = 440;
// The game turns degrees into radians with 3.141 for pi.
constexpr double kPi = kGamePi;

int SignOf(float value) {
  return (value > 0) - (value < 0);
}

bool ShotInBox(GameState& game, float shotX, float shotY, float birdX, float birdY) {
  game.HitRect.Left = RoundHalfEven(birdX);
  game.HitRect.Top = RoundHalfEven(birdY);
  game.HitRect.Right = RoundHalfEven(double{birdX} + kHitBoxSize);
  game.HitRect.Bottom = RoundHalfEven(double{birdY} + kHitBoxSize);
  const Rect box{game.HitRect.Left, game.HitRect.Top, game.HitRect.Right - game.HitRect.Left,
                 game.HitRect.Bottom - game.HitRect.Top};
  return PointInRect(box, Point{RoundHalfEven(shotX), RoundHalfEven(shotY)});
}

// Counts the bird into the bag by its plumage. A species outside 1..10 (only
// from damaged state) has no bag entry and is not counted.
void BagBird(GameState& game, const FlushBird& bird) {
  if (bird.Species < 1 || bird.Species > kSpeciesCount) return;
  BagTally& tally = game.GameBag[bird.Species - 1];
  if (bird.PlumageRow == 0) {
    ++tally.CountA;
  } else {
    ++tally.CountB;
  }
}

void StartFall(const GameClock& clock, FlushBird& bird) {
  bird.State = BirdFalling;
  bird.VY = 1.0f;
  bird.FrameInterval = 0.06f;
  bird.StepTime = clock.Timer();
  bird.Frame = 0;
}

// Feathers fly away from the side the bird came from.
void LaunchFeathers(GameState& game, const FlushBird& bird, float shotX, float shotY) {
  const int side = -SignOf(bird.VX);
  for (Feather& feather : game.Feathers) {
    feather.X = shotX;
    feather.Y = shotY;
    const int angle = FloorToInt(game.random.Next() * 180.0) + 10;
    const double speed = game.random.Next() * 4.0;
    const double radians = angle * kPi / 180;
    feather.VX = static_cast<float>(std::cos(radians) * speed * side);
    feather.VY = static_cast<float>(std::sin(radians) * speed);
    feather.SrcX = SaturateToInt16(FloorToInt(game.random.Next() * 10.0) +
                                   (bird.Species * kIconWidth - kIconWidth) + 10);
    feather.SrcY = kFeatherSourceRow;
    feather.Expire = game.clock.Timer() + game.random.Next() * 2.0f;
  }
}

}  // namespace

void CollisionDetect(GameState& game, int w, float shotX, float shotY, float birdX, float birdY) {
  if (!ShotInBox(game, shotX, shotY, birdX, birdY)) return;
  if (w < 0 || w >= static_cast<int>(game.Flock.size())) return;
  FlushBird& bird = game.Flock[w];
  ++game.BirdsHit;
  BagBird(game, bird);
  JournalBirdHit(game, bird.Species - 1);
  StartFall(game.clock, bird);
  game.FeatherFrames = 1;
  LaunchFeathers(game, bird, shotX, shotY);
}

void MoveFeathers(GameState& game) {
  ++game.FeatherFrames;
  for (Feather& feather : game.Feathers) {
    if (!(game.clock.Timer() < feather.Expire)) continue;
    BlockTransfer(game.picWork, RoundHalfEven(double{feather.X} - game.ScrollX),
                  RoundHalfEven(double{feather.Y} - game.ScrollY), kFeatherSize, kFeatherSize,
                  game.picAlpha, feather.SrcX, feather.SrcY, RasterOp::Copy);
    feather.VY = static_cast<float>(feather.VY * 1.05);
    feather.X += feather.VX * game.FrameTime;
    feather.Y += feather.VY * game.FrameTime;
  }
  if (game.FeatherFrames > kBurstFrames) game.FeatherFrames = 0;
}
