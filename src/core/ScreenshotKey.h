// F12 saves a screenshot of the scene in the player's pictures folder.
#pragma once

struct GameState;

// Saves the screenshot on F12 and says in a notice where, or that it failed.
// Other keys are left alone.
void ScreenshotKeyDown(GameState& game, int keyCode);
