// The menu screens outside a hunt: the main menu with its highlight, the
// options, bird, help and credits screens, and the way into the gun and
// kennel screens.
#pragma once

struct GameState;

// Hides the highlight and opens the screen of hotspot `index`; Exit (0) and
// the hunting areas (2..4) are left to the caller.
void lblMainScreen_MouseDown(GameState& game, int index);
void lblMainScreen_MouseMove(GameState& game, int index);
void picMain_MouseMove(GameState& game, float x, float y);
// Hotspot 0 of the options screen goes back to the main menu; the gun
// adjustment behind hotspot 1 is run by the dispatcher.
void lblOptionScreen_MouseDown(GameState& game, int index);
// Shows (or hides and disables) the options screen's hotspots and check boxes.
void SetOptionControls(GameState& game, bool active);
void lblBirdScreen_MouseDown(GameState& game);
void lblHelp_Click(GameState& game, int index);
// Shows help page 0 (the opening page) to 4 with the help's hotspots live.
void ShowHelpPage(GameState& game, int page);
void lblCreditsScreen_MouseDown(GameState& game);

// Back to the main menu: its picture, its hotspots, CurrentScreen 0.
void ShowMainMenu(GameState& game);
