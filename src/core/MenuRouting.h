// The menus' hotspots that lead out of the menus: into a hunt, out of the
// game, from the gun screen back to the main menu, and from the options
// screen into the gun adjustment screen.
#pragma once

struct GameState;

void MainScreenPressed(GameState& game, int index);
void GunScreenPressed(GameState& game, int index);
void OptionScreenPressed(GameState& game, int index);

// The main menu's Exit: the kennel is saved and the program ends.
void LeaveGame(GameState& game);
