// Creates the window's surfaces, hotspots, check boxes, highlight and timer,
// in the window's control order, and hands them to the window.
#pragma once

struct GameState;

void CreateControls(GameState& game);
