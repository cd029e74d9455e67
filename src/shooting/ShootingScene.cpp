/*
 * Runs the first-person shooting scene that follows a flush. DrawShootingScreen prepares shared
 * state, sizes the bird sheet by flush distance, launches the flock, reveals the landscape with a
 * wipe, calls SceneFrame until SceneDone is set, and then gives the field view its pictures back.
 * Each frame re-measures FrameTime every 30 frames; composes the landscape, birds, feathers and
 * gun in picWork and copies it to picPlay; pans; waits for the next thirtieth of a second; and
 * tests the end conditions. SceneLocals carries the bird size and frame counters from frame to
 * frame, and the flock uses Flock indices 1 up to the covey's count capped at 8.
 */
#include "shooting/ShootingScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "birds/Coveys.h"
#include "platform/Platform.h"
#include "shooting/Aiming.h"
#include "shooting/Hits.h"
#include "shooting/SheetScaling.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

using sheet::kFieldWorkSize;
using sheet::kSceneHeight;
using sheet::kSceneWidth;
// The landscape window opens with its top-left corner at (880, 320).
constexpr float kStartScrollX = 880;
constexpr float kStartScrollY = 320;
// Pan keeps ScrollX within 0..1760 and ScrollY within 0..320; with a 640x480 window these reach
// the landscape's right edge at 2400 and its bottom at 800.
constexpr float kMaxScrollX = 1760;
constexpr float kMaxScrollY = 320;
// The pointer is put here, relative to picPlay's corner, when the scene opens.
constexpr int kNoPanX = 320;
constexpr int kNoPanY = 345;
constexpr int kWipeSteps = 121;
// FrameTime is measured over this many frames, not over one.
constexpr int kFramesPerTiming = 30;
constexpr float kStalledSeconds = 40;
// Once LastShellTime is nonzero, the scene ends this many seconds after it.
constexpr float kAfterLastShell = 2;
// Flock has 9 records; index 0 is not used by this scene, so at most 8 birds fly.
constexpr int kFlockSlots = 8;
// Caps the flush distance at 8 tiles, so BirdSize never falls below 2 * (32 - 8) = 48.
constexpr int16_t kFarthestFlush = 8;

// Where the birds fly off the landscape.
constexpr float kLandscapeRight = 2400;
// A bird is gone once X or Y drops below -64, a whole cell past the left or top.
constexpr float kOffLeftOrTop = -64;
constexpr float kLandscapeBottom = 800;

// Bird sheet rows, before scaling.
constexpr int kMaskRows = 512;
// Falling frames sit at row 192 of the unscaled sheet, and their masks sit 512 rows lower at 704.
constexpr int kFallRow = 192;
constexpr int kFallMaskRow = kMaskRows + kFallRow;
// Left-flying birds take their columns from 0 and right-flying ones from 576, so each direction
// has nine 64-pixel cells.
constexpr int kFlyingLeft = 0;
constexpr int kFlyingRight = 576;
// Wing frames run from 0 to 8 (nine cells) and fall frames from 0 to 3 before wrapping to 0.
constexpr int16_t kLastWingFrame = 8;
constexpr int16_t kLastFallFrame = 3;

// The gun sheet: image on top, mask below.
constexpr int kGunWidth = 350;
// The gun image fills rows 0..269 and its mask starts at row 270.
constexpr int kGunHeight = 270;

// The scene's own counters and the bird sheet's cell size.
struct SceneLocals {
  // These defaults are replaced by SetSceneBirdSize before anything is drawn.
  int16_t BirdSize = 64;
  float BirdScale = 1;
  int FrameCount = 0;
  int BirdsGone = 0;
};

// FoundCovey must index Coveys; DrawShootingScreen checks this before anything reaches here.
Covey& FlushedCovey(GameState& game) {
  return game.Coveys[size_t(game.FoundCovey)];
}

// The flock's records in use: the covey's birds, within the array.
int FlockSize(GameState& game) {
  return std::clamp<int>(FlushedCovey(game).Count, 0, kFlockSlots);
}

// The distance is one less than the tile gap, so a covey 5 tiles away gives 4, and one on the
// hunter's own tile gives -1.
int16_t FlushDistance(int hunter, int covey) {
  return int16_t(std::min(std::abs(hunter - covey) - 1, int(kFarthestFlush)));
}

void SetSceneBirdSize(GameState& game, SceneLocals& scene) {
  const Covey& covey = FlushedCovey(game);
  game.FlushDistX = FlushDistance(game.HunterX, covey.TileX);
  game.FlushDistY = FlushDistance(game.HunterY, covey.TileY);
  // The larger axis decides the size: distances 4 and 1 give 2 * (32 - 4) = 56 pixels, which is a
  // scale of 0.875.
  scene.BirdSize = int16_t(2 * (32 - std::max(game.FlushDistX, game.FlushDistY)));
  scene.BirdScale = float(scene.BirdSize) / 64.0f;
}

template <size_t N>
void DisableAndHide(std::array<Hotspot, N>& hotspots) {
  for (Hotspot& hotspot : hotspots) {
    SetEnabled(hotspot, false);
    SetVisible(hotspot, false);
  }
}

// LaunchBird passes angles from 10 to 54, so a steeper climb picks a lower sheet row: 128 below 15
// degrees, 64 for 16..30, and 0 above 30.
void SetClimbRow(FlushBird& bird, int angle) {
  if (angle < 15) {
    bird.ClimbRow = 128;
  } else if (angle >= 16 && angle <= 30) {
    bird.ClimbRow = 64;
  } else if (angle > 30) {
    bird.ClimbRow = 0;
  }
  // 15 degrees is in no band: the row stays as it was.
}

// One bird rises; the random draws come in the order X, plumage, direction,
// speed, angle.
void LaunchBird(GameState& game, FlushBird& bird, int16_t species) {
  // Every bird rises from somewhere between x 1000 and 1200 at y 724, which lies inside the
  // starting window.
  bird.X = game.random.Next() * 200 + 1000;
  bird.Y = 724;
  bird.Species = species;
  // Each plumage row comes up with probability 1/2, and BagBird counts row 0 as CountA.
  bird.PlumageRow = FloorToInt(game.random.Next() * 2) == 1 ? 0 : 256;
  bird.State = BirdFlying;
  const bool left = FloorToInt(game.random.Next() * 2) == 1;
  bird.ColumnBase = int16_t(left ? kFlyingLeft : kFlyingRight);
  bird.FrameInterval = 0.01f;
  bird.StepTime = game.clock.Timer();
  // Speed runs from 6 to 10 and the angle from 10 to 54 degrees; for example, angle 30 at speed 8
  // gives VX of about 6.93 (negated for left) and VY of about -4, where negative means up.
  const float speed = game.random.Next() * 4 + 6;
  const int angle = FloorToInt(game.random.Next() * 45) + 10;
  const double radians = angle * kGamePi / 180;
  bird.VX = float(std::cos(radians) * speed * (left ? -1 : 1));
  bird.VY = float(-std::sin(radians) * speed);
  SetClimbRow(bird, angle);
}

void LaunchFlock(GameState& game) {
  const int16_t species = FlushedCovey(game).Species;
  for (int i = 1; i <= FlockSize(game); ++i) LaunchBird(game, game.Flock[size_t(i)], species);
  // The journal takes the species as a 0-based index.
  JournalCoveyFlushed(game, species - 1, FlockSize(game));
}

void LoadScenePictures(GameState& game, const SceneLocals& scene) {
  const std::string area = std::to_string(game.HuntArea);
  // The first landscape variant is chosen with probability 4/7 and the second with 3/7.
  const bool first = FloorToInt(game.random.Next() * 7) < 4;
  LoadPicture(game.picLandscape, "art/bg" + area + (first ? "1" : "2") + ".bmp");
  LoadPicture(game.picTile, "art/gs0" + std::to_string(game.GunChoice) + ".bmp");
  LoadPicture(game.picSprites, "art/bs" + std::to_string(FlushedCovey(game).Species) + ".bmp");
  // Scaling must follow the load, so the sheet's cells are BirdSize pixels wide when DrawBird
  // reads them.
  ScaleBirdSheet(game.picSprites, scene.BirdSize);
}

// Everything up to the pointer's confinement.
void PrepareScene(GameState& game, SceneLocals& scene) {
  game.GunX = 0;
  game.GunY = kSceneHeight;
  SetSceneBirdSize(game, scene);
  SetEnabled(game.tmrAmbient, false);
  game.BirdsHit = 0;
  game.FeatherFrames = 0;
  game.LastShellTime = 0;
  // Gun choice 6 gets two shells; every other gun gets three.
  game.ShellsLeft = game.GunChoice == 6 ? 2 : 3;
  DisableAndHide(game.lblDogCommand);
  DisableAndHide(game.lblPlayScreen);
  RepaintWindow();
  FlushedCovey(game).Found = kFalse;
  LaunchFlock(game);
  game.SceneDone = kFalse;
  LoadScenePictures(game, scene);
  // picWork is resized to the scene and filled with the first window, ready for the wipe to
  // reveal.
  ResizeSurface(game.picWork, kSceneWidth, kSceneHeight);
  BlockTransfer(game.picWork, 0, 0, kSceneWidth, kSceneHeight, game.picLandscape,
                int(kStartScrollX), int(kStartScrollY), RasterOp::Copy);
}

// From the opening wipe to the flush's sound.
void OpenScene(GameState& game, SceneLocals& scene) {
  OpeningWipe(game.picPlay, game.picWork);
  game.WaitStart = game.clock.Timer();
  game.ScrollX = kStartScrollX;
  game.ScrollY = kStartScrollY;
  SetPointerPosition(game.picPlay.left + kNoPanX, game.picPlay.top + kNoPanY);
  scene.BirdsGone = 0;
  scene.FrameCount = 0;
  game.WaitStart = game.clock.Timer();
  // A covey of more than two birds plays the second flush sound.
  PlaySound(FlushedCovey(game).Count > 2 ? "audio/f2.wav" : "audio/f1.wav", SoundMode::Async);
}

void TimeFrames(GameState& game, SceneLocals& scene) {
  // FrameTime becomes the time the last 30 frames took, about 1 at 30 frames a second, and it
  // scales every velocity per frame; until 30 frames have passed it keeps its earlier value.
  if (++scene.FrameCount < kFramesPerTiming) return;
  scene.FrameCount = 0;
  game.FrameTime = game.clock.Timer() - game.WaitStart;
  game.WaitStart = game.clock.Timer();
}

void DrawLandscapeWindow(GameState& game) {
  BlockTransfer(game.picWork, 0, 0, kSceneWidth, kSceneHeight, game.picLandscape,
                RoundHalfEven(game.ScrollX), RoundHalfEven(game.ScrollY), RasterOp::Copy);
}

// A bird's cell of the scaled sheet: mask by AND, then image by OR.
void DrawBird(GameState& game, const FlushBird& bird, const SceneLocals& scene, float maskY,
              float imageY) {
  // The cell's x is the frame number times BirdSize plus the scaled direction column; for example,
  // frame 3 at BirdSize 48 flying right gives 144 + 432 = 576.
  const int16_t frameOffset = SaturateToInt16(double(bird.Frame) * scene.BirdSize);
  const int sourceX = RoundHalfEven(frameOffset + bird.ColumnBase * scene.BirdScale);
  const int x = RoundHalfEven(bird.X - game.ScrollX);
  const int y = RoundHalfEven(bird.Y - game.ScrollY);
  const int size = scene.BirdSize;
  BlockTransfer(game.picWork, x, y, size, size, game.picSprites, sourceX, RoundHalfEven(maskY),
                RasterOp::And);
  BlockTransfer(game.picWork, x, y, size, size, game.picSprites, sourceX, RoundHalfEven(imageY),
                RasterOp::Or);
}

void MoveBird(GameState& game, FlushBird& bird) {
  bird.X = bird.X + bird.VX * game.FrameTime;
  bird.Y = bird.Y + bird.VY * game.FrameTime;
}

void BirdGoes(FlushBird& bird, SceneLocals& scene) {
  bird.State = BirdGone;
  ++scene.BirdsGone;
}

void FlyingBird(GameState& game, FlushBird& bird, SceneLocals& scene) {
  // StepTime is set to the clock on every pass, so whenever the clock has not gone back this test
  // passes and the wings advance one frame per scene frame.
  if (game.clock.Timer() - bird.StepTime >= 0) {
    bird.StepTime = game.clock.Timer();
    if (++bird.Frame > kLastWingFrame) bird.Frame = 0;
  }
  const float scale = scene.BirdScale;
  // For example, plumage 256 and climb row 64 at scale 0.75 put the image at row 240 and the mask
  // at row 624.
  DrawBird(game, bird, scene, (bird.PlumageRow + kMaskRows) * scale + bird.ClimbRow * scale,
           bird.ClimbRow * scale + bird.PlumageRow * scale);
  MoveBird(game, bird);
  if (bird.X > kLandscapeRight || bird.X < kOffLeftOrTop || bird.Y < kOffLeftOrTop) {
    BirdGoes(bird, scene);
  }
}

void FallingBird(GameState& game, FlushBird& bird, SceneLocals& scene) {
  // Fall frames advance only after FrameInterval, which StartFall sets to 0.06 seconds.
  if (game.clock.Timer() - bird.StepTime >= bird.FrameInterval) {
    bird.StepTime = game.clock.Timer();
    if (++bird.Frame > kLastFallFrame) bird.Frame = 0;
  }
  const float scale = scene.BirdScale;
  DrawBird(game, bird, scene, (bird.PlumageRow + kFallMaskRow) * scale,
           (bird.PlumageRow + kFallRow) * scale);
  // Each frame keeps 95% of VX and adds 5% to VY; starting from VY 1 at the hit, VY reaches about
  // 1.63 after ten frames.
  bird.VX = float(bird.VX * 0.95);
  bird.VY = float(bird.VY * 1.05);
  MoveBird(game, bird);
  if (bird.Y > kLandscapeBottom) BirdGoes(bird, scene);
}

void DrawBirds(GameState& game, SceneLocals& scene) {
  const int count = FlockSize(game);
  // Gone birds match neither state, so they are skipped.
  for (int i = 1; i <= count; ++i) {
    FlushBird& bird = game.Flock[size_t(i)];
    if (bird.State == BirdFlying) {
      FlyingBird(game, bird, scene);
    } else if (bird.State == BirdFalling) {
      FallingBird(game, bird, scene);
    }
  }
}

void DrawGun(GameState& game, float x) {
  const int left = RoundHalfEven(x);
  const int top = RoundHalfEven(game.GunY + game.Recoil);
  BlockTransfer(game.picWork, left, top, kGunWidth, kGunHeight, game.picTile, 0, kGunHeight,
                RasterOp::And);
  BlockTransfer(game.picWork, left, top, kGunWidth, kGunHeight, game.picTile, 0, 0, RasterOp::Or);
}

// A shot fired since the last frame is tested against every bird where it
// is now; the gun is drawn at the shot's recoil, and swings afterwards.
void ShotAndGun(GameState& game) {
  // The shot is tested after DrawBirds has moved the birds this frame.
  if (game.ShotPending != 0) {
    const int count = FlockSize(game);
    for (int i = 1; i <= count; ++i) {
      const FlushBird& bird = game.Flock[size_t(i)];
      CollisionDetect(game, i, game.ShotLocX, game.ShotLocY, bird.X, bird.Y);
    }
    // On a shot frame the gun is drawn without its kick offset.
    DrawGun(game, game.GunX);
  } else {
    DrawGun(game, game.GunKick + game.GunX);
  }
  // Kick and recoil decay by their steps once per frame, and Pan reads them after this point.
  game.ShotPending = 0;
  if (game.GunKick != 0) game.GunKick = game.GunKick - game.GunKickStep;
  if (game.Recoil != 0) game.Recoil = int16_t(game.Recoil - game.RecoilStep);
}

void Pan(GameState& game) {
  // The pan adds the per-frame drift plus the gun's kick and recoil, then clamps to the landscape.
  game.ScrollX = std::clamp(game.ScrollX + game.ScrollDX + game.GunKick, 0.0f, kMaxScrollX);
  game.ScrollY = std::clamp(game.ScrollY + game.ScrollDY + game.Recoil, 0.0f, kMaxScrollY);
}

void TestSceneEnd(GameState& game, const SceneLocals& scene) {
  if (game.clock.Timer() - game.WaitStart > kStalledSeconds) game.SceneDone = kTrue;
  if (game.LastShellTime != 0 && game.clock.Timer() - game.LastShellTime > kAfterLastShell) {
    game.SceneDone = kTrue;
  }
  // The scene ends once as many birds have left as the covey holds, counting both flown-off and
  // fallen birds.
  if (scene.BirdsGone >= FlushedCovey(game).Count) game.SceneDone = kTrue;
}

void ComposeFrame(GameState& game, SceneLocals& scene) {
  // The order is the layering: the landscape overwrites picWork, then birds, feathers and gun go
  // on top before the copy to picPlay.
  DrawLandscapeWindow(game);
  DrawBirds(game, scene);
  if (game.FeatherFrames != 0) MoveFeathers(game);
  ShotAndGun(game);
  BlockTransfer(game.picPlay, 0, 0, kSceneWidth, kSceneHeight, game.picWork, 0, 0, RasterOp::Copy);
}

void SceneFrame(GameState& game, SceneLocals& scene) {
  TimeFrames(game, scene);
  ComposeFrame(game, scene);
  Pan(game);
  PaceSceneFrame(game);
  TestSceneEnd(game, scene);
}

// The survivors stay with the covey, which moves away; the field view gets
// its surfaces back.
void CloseScene(GameState& game) {
  Covey& covey = FlushedCovey(game);
  // Birds that were hit leave the covey, and the survivors move away only if any remain.
  covey.Count = int16_t(covey.Count - game.BirdsHit);
  if (covey.Count > 0) CoveyFlyAway(game, game.FoundCovey);
  ClearSurface(game.picPlay);
  ResizeSurface(game.picWork, kFieldWorkSize, kFieldWorkSize);
  ClearPicture(game.picLandscape);
  // Reloads the field view's tile and dog sheets into the surfaces the scene had borrowed.
  LoadPicture(game.picTile, "art/ts0" + std::to_string(game.HuntArea) + ".bmp");
  LoadPicture(game.picSprites, "art/hs0" + std::to_string(game.DogChoice) + ".bmp");
}

}  // namespace

// Draws one frame outside DrawShootingScreen's loop. The frame counters start at 0, and birdsGone
// is both read and updated so the caller keeps the count between calls.
void ComposeSceneFrame(GameState& game, int16_t birdSize, int& birdsGone) {
  SceneLocals scene;
  scene.BirdSize = birdSize;
  scene.BirdScale = float(birdSize) / 64.0f;
  scene.BirdsGone = birdsGone;
  ComposeFrame(game, scene);
  birdsGone = scene.BirdsGone;
}

// Each step moves the rectangle 3 pixels left and 2 up while widening it by 6 and heightening it
// by 4, then copies that area.
void OpeningWipe(Surface& onto, const Surface& from) {
  int left = kSceneWidth / 2;
  int top = kSceneHeight / 2;
  int width = 0;
  int height = 0;
  for (int step = 0; step < kWipeSteps; ++step) {
    left -= 3;
    top -= 2;
    width += 6;
    height += 4;
    BlockTransfer(onto, left, top, width, height, from, left, top, RasterOp::Copy);
  }
}

// The scene's motion is scaled by FrameTime, but its pan, swing and recoil
// move a fixed amount per frame and were made for about 30 frames a second.
// Each frame therefore ends on the next thirtieth of a second of the unrounded
// clock; the wait sleeps and handles the events that arrive meanwhile, so
// aiming and clicks stay immediate and no core is kept spinning.
void PaceSceneFrame(GameState& game) {
  ProcessEvents();
  // For example, a raw reading of 10.05 s is frame 301, so the wait runs until 302/30 = 10.0667 s.
  // The 1e-9 stops a product a hair under a whole number from being counted as the frame before.
  const double frame = std::floor(game.clock.RawSeconds() * kSceneFramesPerSecond + 1e-9);
  const double next = (frame + 1) / kSceneFramesPerSecond;
  while (game.clock.RawSeconds() < next) {
    IdleUntil(next);
    ProcessEvents();
  }
}

void DrawShootingScreen(GameState& game) {
  // A FoundCovey outside Coveys leaves the scene unrun and the state untouched.
  if (game.FoundCovey < 0 || size_t(game.FoundCovey) >= game.Coveys.size()) return;
  SceneLocals scene;
  PrepareScene(game, scene);
  LockMouse(game.picPlay);
  const PointerRelease release;
  OpenScene(game, scene);
  while (game.SceneDone != kTrue) SceneFrame(game, scene);
  CloseScene(game);
}
