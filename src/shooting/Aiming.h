// Aiming and firing with the mouse, in the shooting scene and on the gun
// adjustment screen, and the pointer's hiding and confinement meanwhile.
#pragma once

struct GameState;
struct Surface;

// Pan, gun position and aim point from the pointer at (x, y) of the scene.
void AimGun(GameState& game, float x, float y);

// A click in the shooting scene: a shot, or the empty click.
void FireGun(GameState& game, float x, float y);

void HideMouse();
void ShowMouse();
// Hides the pointer and keeps it on rows 210..479 of the scene surface.
void LockMouse(const Surface& scene);
void UnlockMouse();

// Unlocks the pointer when it goes out of scope, so a scene or the practice
// screen gives it back shown and free however it ends, even by the window
// closing inside one of its events.
struct PointerRelease {
  PointerRelease() = default;
  PointerRelease(const PointerRelease&) = delete;
  PointerRelease& operator=(const PointerRelease&) = delete;
  ~PointerRelease() { UnlockMouse(); }
};
