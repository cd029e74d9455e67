// The layer's side of a pause: a loop of its own over SDL's queue that lets
// nothing reach the game until a key or a click ends it.
#include <SDL.h>

#include "platform/Platform.h"
#include "platform/WindowInternal.h"
#include "platform/XConnection.h"

namespace {

// The pointer leaves the game's confinement and shows, so the player can
// take it to another window.
void FreePointer() {
  SDL_Window* window = Internals().window;
  if (!window) return;
  SDL_SetWindowMouseRect(window, nullptr);
  SDL_SetWindowMouseGrab(window, SDL_FALSE);
  SDL_ShowCursor(SDL_ENABLE);
}

// Back where the game had it: its position, its visibility and its
// confinement, so the aim does not jump when play goes on.
void GiveBackPointer() {
  WindowInternals& internals = Internals();
  if (!internals.window) return;
  SDL_ShowCursor(internals.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  const Point inWindow = ScreenToWindow(internals.pointer);
  SDL_WarpMouseInWindow(internals.window, inWindow.x, inWindow.y);
  ApplyPointerConfinement();
}

// Whether the event ends the wait. A button ends it on its release, so that
// the release does not reach the game alone.
bool EndsWait(const SDL_Event& event, Uint8& heldButton) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // The character the key types is queued with it.
      SDL_FlushEvent(SDL_TEXTINPUT);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      heldButton = event.button.button;
      return false;
    case SDL_MOUSEBUTTONUP:
      return heldButton != 0 && event.button.button == heldButton;
    case SDL_SYSWMEVENT:
      NoticeXEvent(event.syswm.msg);
      return false;
    case SDL_QUIT:
      CloseRequested();
      return false;
    case SDL_WINDOWEVENT:
      // Focus coming and going changes nothing while paused.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST &&
          event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) {
        HandleWindowChange(event.window);
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

void WaitForKeyOrClick() {
  FreePointer();
  PauseSounds(true);
  SDL_Event event;
  Uint8 heldButton = 0;
  while (WaitForNextEvent(event)) {
    if (EndsWait(event, heldButton)) break;
    // Destroyed by another client: the game closes as on its close button.
    if (!XWindowUsable()) CloseRequested();
  }
  PauseSounds(false);
  GiveBackPointer();
}
