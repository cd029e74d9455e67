#include <SDL.h>

#include <cmath>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;

bool& ChangesRefused() {
  static bool refused = false;
  return refused;
}

// The modes this window can show: the desktop's own size, unscaled, and the
// 640x480 scene scaled to fill it.
struct ModeList {
  DisplayMode modes[2];
  int count = 0;
};

ModeList AvailableModes() {
  const WindowInternals& window = Internals();
  ModeList list;
  if (!window.window) return list;
  list.modes[list.count++] = DisplayMode{window.windowWidth, window.windowHeight, 32, 60, 0};
  if (window.windowWidth != kSceneWidth || window.windowHeight != kSceneHeight) {
    list.modes[list.count++] = DisplayMode{kSceneWidth, kSceneHeight, 32, 60, 0};
  }
  return list;
}

}  // namespace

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
  bool scaled;
  if (mode.width == kSceneWidth && mode.height == kSceneHeight) {
    scaled = true;
  } else if (mode.width == window.windowWidth && mode.height == window.windowHeight) {
    scaled = false;
  } else {
    return false;
  }
  if (scaled != window.sceneScaled) {
    window.sceneScaled = scaled;
    window.layoutChanged = true;
    if (window.confinement) window.confinement.reset();
  }
  return true;
}

int ScreenWidth() {
  const WindowInternals& window = Internals();
  return window.sceneScaled ? kSceneWidth : window.windowWidth;
}

int ScreenHeight() {
  const WindowInternals& window = Internals();
  return window.sceneScaled ? kSceneHeight : window.windowHeight;
}

void SetDisplayChangesRefused(bool refused) {
  ChangesRefused() = refused;
}

double SceneScale() {
  const WindowInternals& window = Internals();
  if (!window.sceneScaled) return 1.0;
  const double across = double(window.windowWidth) / kSceneWidth;
  const double down = double(window.windowHeight) / kSceneHeight;
  return across < down ? across : down;
}

namespace {

Point SceneOffset() {
  const WindowInternals& window = Internals();
  if (!window.sceneScaled) return Point{0, 0};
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
