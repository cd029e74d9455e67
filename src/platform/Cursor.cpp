/*
 * Keeps the pointer's position and confinement in screen pixels within the window internals,
 * clamping every position to the confinement. With a window, positions and the confinement are
 * also handed to SDL through ScreenToWindow, as a warp and as a mouse rectangle with grab; without
 * one, only the stored values change.
 */
#include <SDL.h>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// An empty or absent confinement leaves the point as it is; with left 10 and width 100, x 200
// becomes 109.
Point ClampToConfinement(Point point) {
  const auto& confinement = Internals().confinement;
  if (!confinement || confinement->IsEmpty()) return point;
  if (point.x < confinement->left) point.x = confinement->left;
  if (point.x >= confinement->Right()) point.x = confinement->Right() - 1;
  if (point.y < confinement->top) point.y = confinement->top;
  if (point.y >= confinement->Bottom()) point.y = confinement->Bottom() - 1;
  return point;
}

}  // namespace

int ShowPointer(bool show) {
  WindowInternals& window = Internals();
  // Each hide needs one show to undo it: from 0, a hide gives -1 (hidden) and a show gives 0
  // (shown).
  window.cursorCount += show ? 1 : -1;
  SDL_ShowCursor(window.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return window.cursorCount;
}

void SetPointerPosition(int x, int y) {
  WindowInternals& window = Internals();
  const Point target = ClampToConfinement(Point{x, y});
  if (!window.window) {
    window.pointer = target;
    return;
  }
  // SDL ignores warps while a mouse rectangle is set: lift it around the warp.
  const Point inWindow = ScreenToWindow(target);
  if (window.confinement) SDL_SetWindowMouseRect(window.window, nullptr);
  SDL_WarpMouseInWindow(window.window, inWindow.x, inWindow.y);
  ApplyPointerConfinement();
  // The clamped target is stored, not what SDL reports after the warp.
  window.pointer = target;
}

Point PointerPosition() {
  return Internals().pointer;
}

void ConfinePointer(Rect rectangle) {
  Internals().confinement = rectangle;
  ApplyPointerConfinement();
}

void ReleasePointer() {
  Internals().confinement.reset();
  ApplyPointerConfinement();
}

// Absolute moves from outside (another program warping the pointer) are not
// held by SDL's mouse rectangle, so positions are clamped here as well.
Point ConfinedPointer(Point screen) {
  return ClampToConfinement(screen);
}

void ApplyPointerConfinement() {
  WindowInternals& window = Internals();
  // Without a window the confinement stays only in the internals until a later call hands it to
  // SDL.
  if (!window.window) return;
  if (window.confinement) {
    const Rect inWindow = ScreenToWindow(*window.confinement);
    const SDL_Rect rect{inWindow.left, inWindow.top, inWindow.width, inWindow.height};
    SDL_SetWindowMouseRect(window.window, &rect);
    SDL_SetWindowMouseGrab(window.window, SDL_TRUE);
  } else {
    SDL_SetWindowMouseRect(window.window, nullptr);
    SDL_SetWindowMouseGrab(window.window, SDL_FALSE);
  }
}
