// The dog finds coveys by scent, one tile around it.
#pragma once

struct GameState;

// Points the first covey with birds beside the dog, if there is one. True
// when the covey must flush now: the flushing dogs put it up at once, where
// the pointing dogs hold their point until the player calls the flush.
bool DogSearchForCovey(GameState& game);
