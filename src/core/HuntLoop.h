// A hunt, started from one of the main menu's three hunting hotspots.
#pragma once

#include <string>

struct GameState;

// Runs a whole hunt in the area of the menu hotspot `index` (2..4) and
// returns when the player leaves it, or at once when the hunt is refused.
void RunHunt(GameState& game, int index);

// One frame of the hunt: a whole walk or one idle frame, then the events
// that come in before the next tick of the game's clock.
void RunHuntFrame(GameState& game);

extern const char* const kChooseDogMessage;
extern const char* const kChooseGunMessage;
// The message for an area whose map file is missing or unusable.
std::string MapNotLoadedMessage(int area);
