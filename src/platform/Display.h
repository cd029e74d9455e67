// Display modes. The 640x480 mode is realised as a scaled presentation: the
// window keeps covering the screen and the scene is scaled up to fill it with
// its aspect kept. Asking for the desktop's own size shows the scene unscaled.
// Every position the game deals in (mouse, pointer, confinement, surface
// placement) is in the pixels of the screen as the game sees it: 640x480 while
// scaled, the desktop's size otherwise.
#pragma once

#include <cstdint>

// Which fields of a DisplayMode a change request sets.
constexpr uint32_t kDisplayFieldBitsPerPixel = 0x00040000;
constexpr uint32_t kDisplayFieldWidth = 0x00080000;
constexpr uint32_t kDisplayFieldHeight = 0x00100000;

struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t frequency = 0;
  uint32_t fields = 0;
};

// Fills `mode` with display mode `index` (0 upward); false when there is no
// such mode, leaving `mode` as it was.
bool ListDisplayMode(int index, DisplayMode& mode);

// Changes the display for this program only. Returns true on success.
bool ChangeDisplayMode(const DisplayMode& mode);

// The screen size in the game's pixels.
int ScreenWidth();
int ScreenHeight();

// The desktop's logical (font) dots per inch: 96 on an unscaled desktop.
int ScreenDotsPerInch();
void SetDotsPerInchOverride(int dotsPerInch);

// Makes every display change fail, to exercise the refusal path.
void SetDisplayChangesRefused(bool refused);
