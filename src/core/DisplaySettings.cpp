/*
 * Handles the options screen's display boxes. Ticking Full Screen Mode asks for a 640x480 display,
 * and unticking it asks for the desktop's size again. A change that goes through recentres the two
 * screen surfaces and writes the mode to tbk.ini. Unticking is refused while the desktop uses
 * large fonts, and the box is ticked again. The Invert Y box only sets the sign kept in InvertY.
 */
#include "core/DisplaySettings.h"

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

constexpr int32_t kSmallFontTwips = 15;

const char* const kCannotSwitchMessage =
    "Your Video Card can not switch resolutions on the Fly.  Please consult with the "
    "manufacturer for help obtaining newer drivers.";

// Below 15 twips per pixel the desktop uses large fonts, and the game's
// screens then need full-screen mode.
bool LargeFonts(const GameState& game) {
  return game.ScreenTwipsX < kSmallFontTwips || game.ScreenTwipsY < kSmallFontTwips;
}

int CentredPosition(int screenSize, int surfaceSize) {
  // Both halves are taken as doubles before rounding half to even: an 801-pixel screen and a
  // 640-pixel surface give 400.5 - 320 = 80.5, which rounds to 80.
  return RoundHalfEven(screenSize / 2.0 - surfaceSize / 2.0);
}

}  // namespace

const char* const kRefusalMessage =
    "TBK requires a 'Small Font' video driver unless run in Full Screen Mode.\r\n"
    "Your current driver is not set to use Small Fonts at resolutions above VGA.\r\n"
    "The game will stay at this resolution.";

void ChangeResolution(GameState& game, int32_t width, int32_t height) {
  // The request keeps the last mode listed, then asks for the size alone.
  for (int index = 0; ListDisplayMode(index, game.DisplayRequest); ++index) {
  }
  game.DisplayRequest.width = width;
  game.DisplayRequest.height = height;
  game.DisplayRequest.bitsPerPixel = 0;
  game.DisplayRequest.fields = kDisplayFieldWidth | kDisplayFieldHeight | kDisplayFieldBitsPerPixel;
  // A refused switch leaves the display as it was, shows the driver message and saves mode 0 under
  // Settings/FullScreen.
  if (ChangeDisplayMode(game.DisplayRequest)) return;
  ShowMessage(kCannotSwitchMessage, MessageButtons::Ok, MessageIcon::Exclamation);
  game.FullScreenMode = 0;
  WriteIniValue("Settings", "FullScreen", game.FullScreenMode, "tbk.ini");
}

int16_t WriteIniValue(const std::string& section, const std::string& key, int value,
                      const std::string& fileName) {
  return ToBoolean(WriteSetting(section, key, std::to_string(value), fileName));
}

void CentreSurfaces(GameState& game) {
  for (Surface* surface : {&game.picMain, &game.picPlay}) {
    MoveSurface(*surface, CentredPosition(ScreenWidth(), surface->width),
                CentredPosition(ScreenHeight(), surface->height));
  }
}

void chkFullScreen_MouseUp(GameState& game) {
  // The mode follows the box before the switch, so a refused switch's reset to 0 inside
  // ChangeResolution is the value saved at the end.
  game.FullScreenMode = int16_t(game.chkFullScreen.value);
  if (game.chkFullScreen.value) {
    ChangeResolution(game, 640, 480);
  } else {
    // The refusal returns early, so nothing is recentred or saved and the box is ticked again
    // without calling this handler.
    if (LargeFonts(game)) {
      ShowMessage(kRefusalMessage, MessageButtons::Ok, MessageIcon::Exclamation);
      game.FullScreenMode = 1;
      SetValue(game.chkFullScreen, 1);
      return;
    }
    // The window is repainted once before going back to the desktop size and once more after
    // centring.
    RepaintWindow();
    ChangeResolution(game, game.DesktopWidth, game.DesktopHeight);
  }
  CentreSurfaces(game);
  RepaintWindow();
  WriteIniValue("Settings", "FullScreen", game.FullScreenMode, "tbk.ini");
}

void chkInvertY_Click(GameState& game) {
  // -1 while the box is ticked, 1 otherwise.
  game.InvertY = game.chkInvertY.value ? -1 : 1;
}
