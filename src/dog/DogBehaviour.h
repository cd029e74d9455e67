// The dog on the hunting screen.
#pragma once

struct GameState;

// The dog's turn in one field-view frame: it moves, decides and may find a
// covey.
void DogAI(GameState& game);
