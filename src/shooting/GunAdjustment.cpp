/*
 * Runs the practice view until a right click on the options screen sets SceneDone. It loads the
 * landscape and the chosen gun's tile, locks and hides the pointer, and wipes the first view in.
 * Each frame, the loop pans the landscape by ScrollDX and ScrollDY and draws the masked gun over
 * it. On the way out it clears the main surface, gives the work surface back its usual size, and
 * drops the landscape. The PointerRelease unlocks the pointer however the loop ends.
 */
#include "shooting/GunAdjustment.h"

#include <string>

#include "platform/Platform.h"
#include "shooting/Aiming.h"
#include "shooting/ShootingScene.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kViewWidth = sheet::kSceneWidth;
constexpr int kViewHeight = sheet::kSceneHeight;
constexpr int kWorkSize = sheet::kFieldWorkSize;
constexpr float kStartScrollX = 880;
constexpr float kStartScrollY = 320;
constexpr float kMostScrollX = 1760;
constexpr float kMostScrollY = 320;
constexpr int kGunWidth = 350;
constexpr int kGunHeight = 270;
// The gun tile holds the sprite in rows 0..269 and its mask in the 270 rows below.
constexpr int kGunMaskTop = 270;
constexpr int kFramesPerTiming = 30;
// The top of the pointer's reach: the first move pans the view up.
constexpr int kPointerStartX = 320;
constexpr int kPointerStartY = 210;

void LoadAdjustmentPictures(GameState& game) {
  LoadPicture(game.picLandscape, "art/ga01.bmp");
  LoadPicture(game.picTile, "art/gs0" + std::to_string(game.GunChoice) + ".bmp");
  ResizeSurface(game.picWork, kViewWidth, kViewHeight);
  BlockTransfer(game.picWork, 0, 0, kViewWidth, kViewHeight, game.picLandscape, int(kStartScrollX),
                int(kStartScrollY), RasterOp::Copy);
}

// FrameTime: the seconds the last thirty frames took.
void TimeFrames(GameState& game, int& frameCount) {
  // FrameTime changes only on every thirtieth call, when the counter goes back to zero.
  if (++frameCount < kFramesPerTiming) return;
  frameCount = 0;
  game.FrameTime = game.clock.Timer() - game.WaitStart;
  game.WaitStart = game.clock.Timer();
}

void DrawAdjustmentFrame(GameState& game) {
  BlockTransfer(game.picWork, 0, 0, kViewWidth, kViewHeight, game.picLandscape,
                RoundHalfEven(game.ScrollX), RoundHalfEven(game.ScrollY), RasterOp::Copy);
  const int gunX = RoundHalfEven(game.GunX);
  const int gunY = RoundHalfEven(game.GunY);
  // The AND with the mask clears the gun's pixels before the OR paints the sprite into them. In
  // the other order the landscape would show through the gun.
  BlockTransfer(game.picWork, gunX, gunY, kGunWidth, kGunHeight, game.picTile, 0, kGunMaskTop,
                RasterOp::And);
  BlockTransfer(game.picWork, gunX, gunY, kGunWidth, kGunHeight, game.picTile, 0, 0, RasterOp::Or);
  BlockTransfer(game.picMain, 0, 0, kViewWidth, kViewHeight, game.picWork, 0, 0, RasterOp::Copy);
}

// For example, 1770 clamps to 1760 and -5 to 0.
float Clamp(float value, float most) {
  if (value < 0) return 0;
  return value > most ? most : value;
}

void Pan(GameState& game) {
  game.ScrollX = Clamp(game.ScrollX + game.ScrollDX, kMostScrollX);
  game.ScrollY = Clamp(game.ScrollY + game.ScrollDY, kMostScrollY);
}

void RunAdjustmentLoop(GameState& game) {
  int frameCount = 0;
  while (game.SceneDone == kFalse) {
    TimeFrames(game, frameCount);
    DrawAdjustmentFrame(game);
    Pan(game);
    PaceSceneFrame(game);
  }
}

}  // namespace

void DrawGunAdjustmentScreen(GameState& game) {
  game.SceneDone = kFalse;
  LoadAdjustmentPictures(game);
  LockMouse(game.picMain);
  // Declared after LockMouse, so its destructor undoes the lock on every exit.
  const PointerRelease release;
  OpeningWipe(game.picMain, game.picWork);
  game.WaitStart = game.clock.Timer();
  game.ScrollX = kStartScrollX;
  game.ScrollY = kStartScrollY;
  SetPointerPosition(game.picMain.left + kPointerStartX, game.picMain.top + kPointerStartY);
  RunAdjustmentLoop(game);
  ClearSurface(game.picMain);
  ResizeSurface(game.picWork, kWorkSize, kWorkSize);
  ClearPicture(game.picLandscape);
}

void picMain_MouseDown(GameState& game, int button) {
  // The right button ends the view only while the options screen is current.
  if (game.CurrentScreen == ScreenOptions && button == kRightButton) game.SceneDone = kTrue;
}
