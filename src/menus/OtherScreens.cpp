/*
 * Leaves the options, bird, help and credits screens for the main menu and turns help pages. Each
 * way out first disables its own hotspots, and for options and credits also clears picLandscape,
 * before calling ShowMainMenu.
 */
#include <string>

#include "menus/MenuScreens.h"
#include "platform/Platform.h"
#include "state/GameState.h"

void SetOptionControls(GameState& game, bool active) {
  for (Hotspot& hotspot : game.lblOptionScreen) SetEnabled(hotspot, active);
  SetVisible(game.chkInvertY, active);
  SetVisible(game.chkFullScreen, active);
}

void lblOptionScreen_MouseDown(GameState& game, int index) {
  // Clicks on the other option hotspots are left to the caller.
  if (index != 0) return;
  SetOptionControls(game, false);
  ClearPicture(game.picLandscape);
  ShowMainMenu(game);
}

void lblBirdScreen_MouseDown(GameState& game) {
  SetEnabled(game.lblBirdScreen, false);
  ShowMainMenu(game);
}

void lblHelp_Click(GameState& game, int index) {
  if (index == 0) {
    for (Hotspot& hotspot : game.lblHelp) SetEnabled(hotspot, false);
    ShowMainMenu(game);
    return;
  }
  // Indexes outside 0..4 are ignored.
  if (index >= 1 && index <= 4) ShowHelpPage(game, index);
}

void ShowHelpPage(GameState& game, int page) {
  // Page 2 loads art/help02.bmp, and HelpPage keeps the page now shown.
  game.HelpPage = int16_t(page);
  LoadPicture(game.picMain, "art/help0" + std::to_string(page) + ".bmp");
  for (Hotspot& hotspot : game.lblHelp) SetEnabled(hotspot, true);
  game.CurrentScreen = ScreenHelp;
}

void lblCreditsScreen_MouseDown(GameState& game) {
  SetEnabled(game.lblCreditsScreen, false);
  ClearPicture(game.picLandscape);
  ShowMainMenu(game);
}
