#include "shooting/Aiming.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

// The pointer position that gives no pan.
constexpr double kAimCentreX = 320;
constexpr double kAimCentreY = 345;
// The gun's sight lies this far right of the gun sprite's left edge.
constexpr float kSightOffset = 184;
constexpr float kInvertedGunBase = 700;
constexpr float kHighestGunY = 210;
constexpr int16_t kRecoil = 12;
// Rows of the scene the pointer can reach while it is locked.
constexpr int kLockTop = 210;
using sheet::kSceneHeight;
using sheet::kSceneWidth;
// A display count that never reaches its goal must not hang the game.
constexpr int kMostPointerCalls = 300;

// A sensitivity of 0 can only come from a damaged kennel file; it pans as 1.
double Sensitivity(const GameState& game) {
  return game.MouseSensitivity == 0 ? 1.0 : static_cast<double>(game.MouseSensitivity);
}

int16_t SignOf(double value) {
  return static_cast<int16_t>((value > 0) - (value < 0));
}

std::string GunSound(const char* kind, int16_t gun) {
  return "audio/" + std::string(kind) + std::to_string(gun) + ".wav";
}

}  // namespace

void AimGun(GameState& game, float x, float y) {
  const double sensitivity = Sensitivity(game);
  game.ScrollDX = static_cast<float>((x - kAimCentreX) / sensitivity);
  // The vertical pan is twice as sensitive as the horizontal one.
  game.ScrollDY = static_cast<float>((y - kAimCentreY) / (sensitivity / 2) * game.InvertY);
  game.GunX = x - kSightOffset;
  game.GunY = game.InvertY == -1 ? kInvertedGunBase - y : y;
  game.GunY = std::max(game.GunY, kHighestGunY);
  game.ShotLocX = game.ScrollX + x;
  game.ShotLocY = game.ScrollY + y;
}

void FireGun(GameState& game, float x, float y) {
  (void)y;  // the shot goes to the gun's sight line, not to the pointer's row
  if (game.ShellsLeft <= 0) {
    PlaySound(GunSound("k", game.GunChoice), SoundMode::Async);
    return;
  }
  game.ShotPending = 1;
  JournalShotFired(game);
  PlaySound(GunSound("s", game.GunChoice), SoundMode::Async);
  game.ShotLocX = game.ScrollX + x;
  game.ShotLocY = game.GunY + game.ScrollY;
  game.GunKick = static_cast<float>(std::floor(game.ScrollDX));
  game.Recoil = kRecoil;
  game.GunKickStep = SignOf(game.GunKick);
  game.RecoilStep = SignOf(game.Recoil);
  --game.ShellsLeft;
  if (game.ShellsLeft == 0) game.LastShellTime = game.clock.Timer();
}

void HideMouse() {
  for (int call = 0; call < kMostPointerCalls; ++call) {
    if (ShowPointer(false) < 0) return;
  }
}

void ShowMouse() {
  for (int call = 0; call < kMostPointerCalls; ++call) {
    if (ShowPointer(true) >= 0) return;
  }
}

void LockMouse(const Surface& scene) {
  HideMouse();
  ConfinePointer(Rect{scene.left, scene.top + kLockTop, kSceneWidth, kSceneHeight - kLockTop});
}

void UnlockMouse() {
  ReleasePointer();
  ShowMouse();
}
