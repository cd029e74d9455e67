// The practice view of the options screen: the landscape, the pan and the
// gun, without birds or shots.
#pragma once

struct GameState;

void DrawGunAdjustmentScreen(GameState& game);

// A right click on the menu surface ends the practice view.
void picMain_MouseDown(GameState& game, int button);
