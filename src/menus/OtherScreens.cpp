#include "menus/MenuScreens.h"
#include "platform/Platform.h"
#include "shooting/GunAdjustment.h"
#include "state/GameState.h"

// Hotspot 0 goes back to the main menu; hotspot 1 runs the gun adjustment
// screen with the options' controls out of the way.
void lblOptionScreen_MouseDown(GameState& game, int index) {
  const auto SetOptionControls = [&game](bool active) {
    for (Hotspot& hotspot : game.lblOptionScreen) SetEnabled(hotspot, active);
    SetVisible(game.chkInvertY, active);
    SetVisible(game.chkFullScreen, active);
  };
  if (index == 1) {
    SetOptionControls(false);
    RepaintWindow();
    DrawGunAdjustmentScreen(game);
    SetOptionControls(true);
    return;
  }
  if (index != 0) return;
  SetOptionControls(false);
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
  if (index >= 1 && index <= 4)
    LoadPicture(game.picMain, "art/help0" + std::to_string(index) + ".bmp");
}

void lblCreditsScreen_MouseDown(GameState& game) {
  SetEnabled(game.lblCreditsScreen, false);
  ClearPicture(game.picLandscape);
  ShowMainMenu(game);
}
