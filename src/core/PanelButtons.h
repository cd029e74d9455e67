// The hunting screen's panel buttons: Exit, Map View / Field View, Game Bag.
#pragma once

struct GameState;

void lblPlayScreen_MouseDown(GameState& game, int index);

// What the Exit button does: the hunt ends after the current frame and the
// main menu shows again.
void LeaveHunt(GameState& game);

// Shows "Map View" on the view button: the field is on screen again.
void ShowMapViewButton(GameState& game);

// Esc on the game bag opened from the panel: back to the field, as the Game
// Bag button does. Anywhere else it does nothing.
void CloseGameBag(GameState& game);
