// A hunt, started from one of the main menu's three hunting hotspots.
#pragma once

struct GameState;

void RunHunt(GameState& game, int index);

extern const char* const kChooseDogMessage;
extern const char* const kChooseGunMessage;
