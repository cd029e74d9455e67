// The hunting screen's panel buttons: Exit, Map View / Field View, Game Bag.
#pragma once

struct GameState;

void lblPlayScreen_MouseDown(GameState& game, int index);
