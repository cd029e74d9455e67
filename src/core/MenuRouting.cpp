/*
 * Routes the menus' hotspot presses. The main and gun screen handlers first let the menu's own
 * MouseDown routine act, then take the step that leaves the menu: exit, a hunt, or back to the
 * main menu.
 */
#include "core/MenuRouting.h"

#include "core/HuntLoop.h"
#include "core/HuntPhases.h"
#include "core/Startup.h"
#include "dog/Kennel.h"
#include "menus/MenuScreens.h"
#include "platform/Platform.h"
#include "shooting/GunAdjustment.h"
#include "shooting/GunScreen.h"
#include "state/GameState.h"

void MainScreenPressed(GameState& game, int index) {
  lblMainScreen_MouseDown(game, index);
  if (index == 0) {
    LeaveGame(game);
  } else if (index >= 2 && index <= 4) {
    RunHunt(game, index);
  }
}

void GunScreenPressed(GameState& game, int index) {
  lblGunScreen_MouseDown(game, index);
  if (index == 0) ShowMainMenu(game);
}

// Hotspot 1 runs the gun adjustment screen with the options' controls out of
// the way.
void OptionScreenPressed(GameState& game, int index) {
  if (index != 1) {
    lblOptionScreen_MouseDown(game, index);
    return;
  }
  SetOptionControls(game, false);
  RepaintWindow();
  // The gun adjustment phase holds while DrawGunAdjustmentScreen runs, and is set back to the
  // field view after it.
  MoveToGunAdjustment(game);
  DrawGunAdjustmentScreen(game);
  MoveToFieldView(game);
  SetOptionControls(game, true);
}

void LeaveGame(GameState& game) {
  DataSave(game);
  Form_Unload(game);
  EndProgram(0);
}
