// The gun screen: six guns to choose from and the gun safety page.
#pragma once

struct GameState;

void ShowGunScreen(GameState& game);
void lblGunScreen_MouseDown(GameState& game, int index);
void lblGunSafety_MouseDown(GameState& game);
