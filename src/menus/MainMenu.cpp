/*
 * Opens the screens reached from the main menu and keeps its pointer highlight. A click hides the
 * highlight, disables every main-menu hotspot and loads the chosen screen's picture into picMain,
 * setting CurrentScreen; ShowMainMenu reverses this when a screen is left. The highlight shape is
 * moved onto one of hotspots 2..7 as the pointer enters it. HighlightedHotspot remembers which
 * one, so a move within the same hotspot does nothing.
 */
#include <string>

#include "dog/Kennel.h"
#include "menus/MenuScreens.h"
#include "platform/Platform.h"
#include "shooting/Aiming.h"
#include "shooting/GunScreen.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"

namespace {

// Lies outside 2..7, so once it is stored the next move over any picture button counts as a change
// and shows the highlight again.
constexpr int16_t kNoHighlight = 10;

void SetMainMenuEnabled(GameState& game, bool enabled) {
  for (Hotspot& hotspot : game.lblMainScreen) SetEnabled(hotspot, enabled);
}

void ShowOptions(GameState& game) {
  LoadPicture(game.picMain, "art/if05.bmp");
  SetVisible(game.chkInvertY, true);
  SetVisible(game.chkFullScreen, true);
  for (Hotspot& hotspot : game.lblOptionScreen) SetEnabled(hotspot, true);
  game.CurrentScreen = ScreenOptions;
}

void ShowKennel(GameState& game) {
  // A choice outside 1..4 falls back to 1, so DogChoice 0 loads art/ifd01.bmp.
  const int dog = game.DogChoice >= 1 && game.DogChoice <= 4 ? game.DogChoice : 1;
  LoadPicture(game.picMain, "art/ifd0" + std::to_string(dog) + ".bmp");
  for (Hotspot& hotspot : game.lblDog) SetEnabled(hotspot, true);
  ShowDogSkills(game);
  // Only the first three skill labels are made opaque, while every one of them is enabled and
  // shown.
  for (int bar = 0; bar < 3; ++bar) game.lblDogSkills[bar].opaque = true;
  for (Hotspot& label : game.lblDogSkills) {
    SetEnabled(label, true);
    SetVisible(label, true);
  }
  game.CurrentScreen = ScreenKennel;
}

void ShowBirds(GameState& game) {
  LoadPicture(game.picMain, "art/ifbs.bmp");
  SetEnabled(game.lblBirdScreen, true);
  game.CurrentScreen = ScreenMainMenu;
}

void ShowCredits(GameState& game) {
  LoadPicture(game.picMain, "art/if06.bmp");
  SetEnabled(game.lblCreditsScreen, true);
  game.CurrentScreen = ScreenCredits;
}

}  // namespace

void ShowMainMenu(GameState& game) {
  LoadPicture(game.picMain, "art/if00.bmp");
  SetMainMenuEnabled(game, true);
  game.CurrentScreen = ScreenMainMenu;
}

void lblMainScreen_MouseDown(GameState& game, int index) {
  SetVisible(game.shpHighLight, false);
  // Exit and the three hunting areas leave the menus: the game routes them.
  if (index == 0 || (index >= 2 && index <= 4)) return;
  // Disabled before the new screen opens, so the main menu's hotspots cannot take clicks meant for
  // that screen.
  SetMainMenuEnabled(game, false);
  switch (index) {
    case 1:
      ShowOptions(game);
      break;
    case 5:
      ShowGunScreen(game);
      break;
    case 6:
      ShowKennel(game);
      break;
    case 7:
      ShowBirds(game);
      break;
    case 8:
      ShowHelpPage(game, 0);
      break;
    case 9:
      ShowCredits(game);
      break;
    default:
      break;
  }
}

// The highlight follows the pointer over the six picture buttons only.
void lblMainScreen_MouseMove(GameState& game, int index) {
  if (index < 2 || index > 7) return;
  // The shape is moved and shown only on entering a different hotspot.
  if (index != game.HighlightedHotspot) {
    const Rect& hotspot = layout::kMainScreen[index];
    MoveShape(game.shpHighLight, hotspot.left, hotspot.top);
    SetVisible(game.shpHighLight, true);
  }
  game.HighlightedHotspot = int16_t(index);
}

// On the options screen the pointer aims the practice gun, whether or not the
// gun adjustment screen is running; on the main menu it drops the highlight.
void picMain_MouseMove(GameState& game, float x, float y) {
  if (game.CurrentScreen == ScreenOptions) {
    AimGun(game, x, y);
    return;
  }
  if (game.CurrentScreen != ScreenMainMenu) return;
  game.HighlightedHotspot = kNoHighlight;
  SetVisible(game.shpHighLight, false);
}
