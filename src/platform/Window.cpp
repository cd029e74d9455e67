#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/FileStreams.h"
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

// Icons larger than this are no icon of the game's.
constexpr int kLargestIcon = 256;
// A window of its own stays large enough to aim in.
constexpr int kSmallestWindowWidth = 320;
constexpr int kSmallestWindowHeight = 240;

// The desktop's full-screen state and window frames need a window manager;
// under Wayland the compositor is one.
bool DesktopManagesWindows(bool headless) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (headless || !driver) return false;
  if (std::strcmp(driver, "wayland") == 0) return true;
  return std::strcmp(driver, "x11") == 0 && WindowManagerRunning();
}

// A window of its own: decorated, resizable, centred, as large as fits.
SDL_Window* CreateOwnWindow(const WindowOptions& options) {
  SDL_Rect usable{0, 0, 640, 480};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Point size = WindowedSize(Rect{usable.x, usable.y, usable.w, usable.h});
  SDL_Window* created =
      SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (created) SDL_SetWindowMinimumSize(created, kSmallestWindowWidth, kSmallestWindowHeight);
  return created;
}

// A borderless window placed over the display's bounds covers the screen
// with or without a window manager. Where one runs, the window is also put
// in the desktop's full-screen state, which keeps the desktop's panels off
// it; without one, asking for that state would leave the X window small.
SDL_Window* CreateCoveringWindow(const WindowOptions& options) {
  const Rect& display = Internals().display;
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  if (Internals().managed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(options.caption.c_str(), display.left, display.top, display.width,
                          display.height, flags);
}

void SetIcon(const std::string& relativePath) {
  // Without a data folder there is no icon to look for.
  if (DataDirectory().empty()) return;
  SDL_Surface* icon = LoadWindowIcon(DataPath(relativePath));
  if (!icon) return;
  SDL_SetWindowIcon(Internals().window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SDL_Surface* LoadWindowIcon(const std::string& path) {
  SDL_RWops* file = OpenFileStream(path);
  if (!file) return nullptr;
  SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
  if (!loaded) return nullptr;
  SDL_Surface* icon = nullptr;
  if (loaded->w <= kLargestIcon && loaded->h <= kLargestIcon) {
    icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  }
  SDL_FreeSurface(loaded);
  return icon;
}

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
  // The X class the desktop matches to the game's menu entry (its
  // StartupWMClass) for the task bar's icon and grouping. SDL reads it from
  // the environment as the video system starts; without it SDL would take the
  // running program's file name.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "thistlebrook", 1);
  // Without this the first window surface takes a slow detour through an
  // accelerated path that also recreates the X window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return Fail(SDL_GetError());
  if (!options.headless && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    return Fail("no display could be opened; --headless runs without a screen");
  }

  SDL_Rect bounds{0, 0, 640, 480};
  SDL_GetDisplayBounds(0, &bounds);
  window.display = Rect{bounds.x, bounds.y, bounds.w, bounds.h};
  window.windowed = options.windowed;
  window.managed = DesktopManagesWindows(options.headless);
  window.window = options.windowed ? CreateOwnWindow(options) : CreateCoveringWindow(options);
  if (!window.window) {
    Fail(SDL_GetError());
    SDL_Quit();
    return false;
  }
  SDL_GetWindowSize(window.window, &window.windowWidth, &window.windowHeight);
  SetIcon(options.icon);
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
  // The fonts are FreeType's alone and never touch the display, so they are
  // closed even when the window has been taken away (a "Paused" notice may
  // have opened one as the window lost its focus on the way out).
  CloseText();
  // With the window destroyed by another client or the connection cut, SDL's
  // clean-up would wait for the window to unmap, or call into the dead
  // connection, for ever; the process is ending anyway.
  if (!XWindowUsable()) return;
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
  ResetDisplay();
  WindowInternals& window = Internals();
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
  window.pictureFailureReported = false;
  HideNotice();
  if (window.window) {
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SetWindowMouseRect(window.window, nullptr);
    SDL_SetWindowMouseGrab(window.window, SDL_FALSE);
  }
}
