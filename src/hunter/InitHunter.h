// The hunter's start tile for a new hunt.
#pragma once

struct GameState;

// Draws random tiles near the middle of the area until an open one comes up,
// stands the hunter there with no walk pending and centres the view on him.
void InitHunter(GameState& game);
