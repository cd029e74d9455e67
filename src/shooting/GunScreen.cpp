/*
 * Shows the gun screen with the chosen gun marked and handles clicks on its hotspots and on the
 * safety page. The safety page leads back to the gun screen.
 */
#include "shooting/GunScreen.h"

#include <string>

#include "dog/Kennel.h"
#include "state/GameState.h"

namespace {

// The gun screen's picture marks the chosen gun; a choice outside 1..6 shows
// no gun marked.
void LoadGunPicture(GameState& game) {
  // For example, a GunChoice of 9 loads "art/ifg00.bmp".
  const int gun = game.GunChoice >= 1 && game.GunChoice <= 6 ? game.GunChoice : 0;
  LoadPicture(game.picMain, "art/ifg0" + std::to_string(gun) + ".bmp");
}

void SetGunScreenEnabled(GameState& game, bool enabled) {
  for (Hotspot& hotspot : game.lblGunScreen) SetEnabled(hotspot, enabled);
}

}  // namespace

void ShowGunScreen(GameState& game) {
  LoadGunPicture(game);
  SetGunScreenEnabled(game, true);
  game.CurrentScreen = ScreenGuns;
}

void lblGunScreen_MouseDown(GameState& game, int index) {
  // CurrentScreen stays ScreenGuns here. Indexes above 7 do nothing.
  if (index == 0) {
    DataSave(game);
    SetGunScreenEnabled(game, false);
  } else if (index >= 1 && index <= 6) {
    game.GunChoice = int16_t(index);
    LoadGunPicture(game);
  } else if (index == 7) {
    SetGunScreenEnabled(game, false);
    LoadPicture(game.picMain, "art/10c.bmp");
    SetEnabled(game.lblGunSafety, true);
  }
}

// Closing the safety page shows the gun screen again with its hotspots re-enabled.
void lblGunSafety_MouseDown(GameState& game) {
  SetEnabled(game.lblGunSafety, false);
  ShowGunScreen(game);
}
