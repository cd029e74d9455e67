#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/Text.h"
#include "platform/WindowInternal.h"
#include "platform/XConnection.h"

WindowInternals& Internals() {
  static WindowInternals internals;
  return internals;
}

namespace {

void CreateCursors() {
  WindowInternals& window = Internals();
  for (size_t i = 0; i < window.cursors.size(); ++i) {
    const PointerArt& art = GetPointerArt(Pointer(i));
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(art.pixels.data()), 32, 32, 32, 32 * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!image) continue;
    window.cursors[i] = SDL_CreateColorCursor(image, art.hotX, art.hotY);
    SDL_FreeSurface(image);
  }
}

void FreeCursors() {
  WindowInternals& window = Internals();
  for (SDL_Cursor*& cursor : window.cursors) {
    if (cursor) SDL_FreeCursor(cursor);
    cursor = nullptr;
  }
  window.currentPointer.reset();
}

std::string& Failure() {
  static std::string failure;
  return failure;
}

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// SDL falls back to drivers that show nothing when no display can be opened;
// the game would then run on unseen.
bool ShowsNothing(const char* driver) {
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool Fail(const std::string& reason) {
  Failure() = reason;
  return false;
}

}  // namespace

const std::string& WindowOpenFailure() {
  return Failure();
}

bool OpenWindow(const WindowOptions& options) {
  WindowInternals& window = Internals();
  if (window.window) return true;
  window.headless = options.headless;
  if (!options.headless && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
    return Fail(
        "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); --headless runs "
        "without a screen");
  }
  if (options.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Without this the first window surface takes a slow detour through an
  // accelerated path that also recreates the X window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return Fail(SDL_GetError());
  if (!options.headless && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    return Fail("no display could be opened; --headless runs without a screen");
  }

  // A borderless window placed over the display's bounds covers the screen
  // with or without a window manager.
  SDL_Rect bounds{0, 0, 640, 480};
  SDL_GetDisplayBounds(0, &bounds);
  window.window =
      SDL_CreateWindow(options.caption.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                       SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR);
  if (!window.window) {
    Fail(SDL_GetError());
    SDL_Quit();
    return false;
  }
  SDL_GetWindowSize(window.window, &window.windowWidth, &window.windowHeight);
  WatchXConnection(window.window);
  window.sceneScaled = false;
  window.layoutChanged = true;
  CreateCursors();
  OpenText();
  OpenSound();
  return true;
}

void CloseWindow() {
  WindowInternals& window = Internals();
  if (!window.window) return;
  CloseSound();
  // With the window destroyed by another client or the connection cut, SDL's
  // clean-up would wait for the window to unmap, or call into the dead
  // connection, for ever; the process is ending anyway.
  if (!XWindowUsable()) return;
  CloseText();
  FreeCursors();
  SDL_DestroyWindow(window.window);
  window.window = nullptr;
  window.confinement.reset();
  window.cursorCount = 0;
  window.sceneScaled = false;
  SDL_Quit();
}

void ShowWindow() {
  WindowInternals& window = Internals();
  if (window.window) {
    SDL_ShowWindow(window.window);
    SDL_RaiseWindow(window.window);
  }
  window.layoutChanged = true;
  Dispatch(ControlEvent{EventKind::Resize});
}

void RepaintWindow() {
  for (Surface* surface : Internals().surfaces) {
    if (surface->shown && surface->visible && !surface->keepsDrawing) ClearSurface(*surface);
  }
  PresentNow();
}

void PresentIfDue() {
  // About sixty presentations a second keep long drawing loops visible
  // without spending their time on the screen.
  const double now = SDL_GetTicks64() / 1000.0;
  if (now - Internals().lastPresentTime >= 1.0 / 60) PresentNow();
}

void SetPresentObserver(std::function<void()> observer) {
  Internals().presentObserver = std::move(observer);
}

void SetWaitObserver(std::function<void()> observer) {
  Internals().waitObserver = std::move(observer);
}

void SetProgramEndHandler(std::function<void(int)> handler) {
  Internals().endHandler = std::move(handler);
}

void EndProgram(int exitCode) {
  if (Internals().endHandler) Internals().endHandler(exitCode);
  CloseWindow();
  std::exit(exitCode);
}

void ResetWindowState() {
  RemoveAllControls();
  WindowInternals& window = Internals();
  window.sceneScaled = false;
  window.layoutChanged = true;
  window.repaintNeeded = false;
  window.cursorCount = 0;
  window.confinement.reset();
  window.pointer = Point{};
  window.handler = nullptr;
  window.endHandler = nullptr;
  window.waitObserver = nullptr;
  window.presentObserver = nullptr;
  window.overlay.reset();
  HideNotice();
  if (window.window) {
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SetWindowMouseRect(window.window, nullptr);
    SDL_SetWindowMouseGrab(window.window, SDL_FALSE);
  }
}
