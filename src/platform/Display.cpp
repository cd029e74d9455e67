#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;
// Room left around a window of its own for the frame and title bar a window
// manager adds.
constexpr int kFrameAllowance = 64;

bool& ChangesRefused() {
  static bool refused = false;
  return refused;
}

// Whether the game's screen is the 640x480 scene scaled to the window.
bool ScalesScene() {
  const WindowInternals& window = Internals();
  return window.sceneScaled || window.windowed;
}

// The desktop's own size: the screen the borderless window covers, or the
// display a window of its own goes over in full screen.
Point DesktopSize() {
  const WindowInternals& window = Internals();
  if (window.windowed) return Point{window.display.width, window.display.height};
  return Point{window.windowWidth, window.windowHeight};
}

// The modes this window can show: the desktop's own size, unscaled, and the
// 640x480 scene scaled to fill it.
struct ModeList {
  DisplayMode modes[2];
  int count = 0;
};

ModeList AvailableModes() {
  ModeList list;
  if (!Internals().window) return list;
  const Point desktop = DesktopSize();
  list.modes[list.count++] = DisplayMode{desktop.x, desktop.y, 32, 60, 0};
  if (desktop.x != kSceneWidth || desktop.y != kSceneHeight) {
    list.modes[list.count++] = DisplayMode{kSceneWidth, kSceneHeight, 32, 60, 0};
  }
  return list;
}

// Rounded half to even, as the game centres its surfaces.
int CentredOffset(int screenSize, int sceneSize) {
  return int(std::nearbyint(screenSize / 2.0 - sceneSize / 2.0));
}

// The scene sits centred on the unscaled screen and at the origin of the
// scaled one. The pointer's confinement and position move with it, so that
// a change in the middle of the shooting scene keeps the aim on the scene.
void MoveWithScene(bool scaled) {
  WindowInternals& window = Internals();
  const int sign = scaled ? -1 : 1;
  const Point shift{sign * CentredOffset(window.windowWidth, kSceneWidth),
                    sign * CentredOffset(window.windowHeight, kSceneHeight)};
  if (window.confinement) {
    window.confinement->left += shift.x;
    window.confinement->top += shift.y;
  }
  window.pointer = Point{window.pointer.x + shift.x, window.pointer.y + shift.y};
}

// Without a window manager the desktop has no full-screen state (asking for
// it changes nothing), but a window may move itself: it goes over the
// display's bounds, and back to where it was.
void CoverDisplay(bool cover) {
  WindowInternals& window = Internals();
  Rect target = window.restored;
  if (cover) {
    SDL_GetWindowPosition(window.window, &window.restored.left, &window.restored.top);
    SDL_GetWindowSize(window.window, &window.restored.width, &window.restored.height);
    target = window.display;
  }
  SDL_SetWindowPosition(window.window, target.left, target.top);
  SDL_SetWindowSize(window.window, target.width, target.height);
}

// A window of its own shows the scene scaled to fit either way; the 640x480
// mode puts it in the desktop's full screen, the desktop's size takes it out.
bool SetWindowFullScreen(bool fullScreen) {
  WindowInternals& window = Internals();
  if (fullScreen == window.sceneScaled) return true;
  if (window.managed) {
    const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window.window, flags) != 0) return false;
  } else {
    CoverDisplay(fullScreen);
  }
  window.sceneScaled = fullScreen;
  SDL_GetWindowSize(window.window, &window.windowWidth, &window.windowHeight);
  return true;
}

void ScaleScene(bool scaled) {
  WindowInternals& window = Internals();
  if (scaled == window.sceneScaled) return;
  MoveWithScene(scaled);
  window.sceneScaled = scaled;
}

}  // namespace

Point WindowedSize(Rect usable) {
  const int across = (usable.width - kFrameAllowance) / kSceneWidth;
  const int down = (usable.height - kFrameAllowance) / kSceneHeight;
  const int multiple = std::max(1, std::min(across, down));
  return Point{kSceneWidth * multiple, kSceneHeight * multiple};
}

void ResetDisplay() {
  WindowInternals& window = Internals();
  if (window.windowed && window.window) {
    SetWindowFullScreen(false);
  } else {
    ScaleScene(false);
  }
  window.layoutChanged = true;
}

bool ListDisplayMode(int index, DisplayMode& mode) {
  const ModeList list = AvailableModes();
  if (index < 0 || index >= list.count) return false;
  mode = list.modes[index];
  return true;
}

bool ChangeDisplayMode(const DisplayMode& mode) {
  WindowInternals& window = Internals();
  if (ChangesRefused() || !window.window) return false;
  const bool sizeGiven = (mode.fields & kDisplayFieldWidth) && (mode.fields & kDisplayFieldHeight);
  if (!sizeGiven) return false;
  const Point desktop = DesktopSize();
  bool scaled;
  if (mode.width == kSceneWidth && mode.height == kSceneHeight) {
    scaled = true;
  } else if (mode.width == desktop.x && mode.height == desktop.y) {
    scaled = false;
  } else {
    return false;
  }
  if (scaled == window.sceneScaled) return true;
  if (window.windowed) {
    if (!SetWindowFullScreen(scaled)) return false;
  } else {
    ScaleScene(scaled);
  }
  window.layoutChanged = true;
  ApplyPointerConfinement();
  return true;
}

int ScreenWidth() {
  return ScalesScene() ? kSceneWidth : Internals().windowWidth;
}

int ScreenHeight() {
  return ScalesScene() ? kSceneHeight : Internals().windowHeight;
}

void SetDisplayChangesRefused(bool refused) {
  ChangesRefused() = refused;
}

double SceneScale() {
  const WindowInternals& window = Internals();
  if (!ScalesScene()) return 1.0;
  const double across = double(window.windowWidth) / kSceneWidth;
  const double down = double(window.windowHeight) / kSceneHeight;
  return across < down ? across : down;
}

namespace {

Point SceneOffset() {
  const WindowInternals& window = Internals();
  if (!ScalesScene()) return Point{0, 0};
  const double scale = SceneScale();
  return Point{int((window.windowWidth - kSceneWidth * scale) / 2),
               int((window.windowHeight - kSceneHeight * scale) / 2)};
}

}  // namespace

// Rounded up, so that the window pixel maps back onto the same screen pixel.
Point ScreenToWindow(Point screen) {
  const double scale = SceneScale();
  const Point offset = SceneOffset();
  return Point{offset.x + int(std::ceil(screen.x * scale)),
               offset.y + int(std::ceil(screen.y * scale))};
}

Rect ScreenToWindow(Rect screen) {
  const Point topLeft = ScreenToWindow(Point{screen.left, screen.top});
  const Point bottomRight = ScreenToWindow(Point{screen.Right(), screen.Bottom()});
  return Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Point WindowToScreen(Point window) {
  const double scale = SceneScale();
  const Point offset = SceneOffset();
  // Floor so that a pointer on the scene's last real pixel stays inside it.
  return Point{int(std::floor((window.x - offset.x) / scale)),
               int(std::floor((window.y - offset.y) / scale))};
}
