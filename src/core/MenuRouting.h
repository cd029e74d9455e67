// The menus' hotspots that lead out of the menus: into a hunt, out of the
// game, and from the gun screen back to the main menu.
#pragma once

struct GameState;

void MainScreenPressed(GameState& game, int index);
void GunScreenPressed(GameState& game, int index);

// The main menu's Exit: the kennel is saved and the program ends.
void LeaveGame(GameState& game);
