// The gun screen: six guns to choose from and the gun safety page.
#pragma once

struct GameState;

void ShowGunScreen(GameState& game);
// Hotspot 0 saves the choice and closes the screen (the caller shows the
// main menu); 1..6 choose a gun; 7 opens the safety page.
void lblGunScreen_MouseDown(GameState& game, int index);
void lblGunSafety_MouseDown(GameState& game);
