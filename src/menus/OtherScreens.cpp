#include "core/GameState.h"
#include "menus/MenuScreens.h"

void lblOptionScreen_MouseDown(GameState& game, int index) {
  if (index != 0) return;  // the gun adjustment screen opens from hotspot 1
  for (Hotspot& hotspot : game.lblOptionScreen) SetEnabled(hotspot, false);
  SetVisible(game.chkInvertY, false);
  SetVisible(game.chkFullScreen, false);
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
