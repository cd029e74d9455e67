// The desktop's logical (font) dots per inch. The physical DPI that SDL
// reports says nothing about the desktop's font scaling, so the X resource
// Xft.dpi is read where there is one; anything unknown counts as 96.

// The game's headers come before Xlib's, whose macros (KeyPress, None, ...)
// would otherwise rename their identifiers.
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
// clang-format off
#include <SDL.h>
#include <X11/Xlib.h>
// clang-format on

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kDefaultDotsPerInch = 96;

int& Override() {
  static int dotsPerInch = 0;
  return dotsPerInch;
}

int ParsePositive(const char* text) {
  if (!text) return 0;
  const int value = std::atoi(text);
  return value > 0 && value < 10000 ? value : 0;
}

int DesktopFontDotsPerInch() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  int dotsPerInch = 0;
  if (const char* resources = XResourceManagerString(display)) {
    const std::string text = resources;
    const std::string key = "Xft.dpi:";
    const size_t found = text.find(key);
    if (found != std::string::npos) {
      dotsPerInch = int(std::strtod(text.c_str() + found + key.size(), nullptr) + 0.5);
    }
  }
  XCloseDisplay(display);
  return dotsPerInch > 0 && dotsPerInch < 10000 ? dotsPerInch : 0;
}

}  // namespace

void SetDotsPerInchOverride(int dotsPerInch) {
  Override() = dotsPerInch;
}

int ScreenDotsPerInch() {
  if (Override() > 0) return Override();
  if (const int fromEnvironment = ParsePositive(std::getenv("THISTLEBROOK_DPI"))) {
    return fromEnvironment;
  }
  if (const int desktop = DesktopFontDotsPerInch()) return desktop;
  return kDefaultDotsPerInch;
}
