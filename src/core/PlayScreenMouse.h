// The hunting screen's mouse, routed by the hunt's phase: walk orders in the
// field and on the map, aiming and firing in the shooting scene.
#pragma once

struct GameState;

void picPlay_MouseDown(GameState& game, int button, int shift, float x, float y);
void picPlay_MouseMove(GameState& game, int button, int shift, float x, float y);
