// The dog finds coveys by scent, one tile around it.
#pragma once

struct GameState;

// Points the first covey with birds beside the dog, if there is one.
void DogSearchForCovey(GameState& game);
