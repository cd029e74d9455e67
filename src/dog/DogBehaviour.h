// The dog on the hunting screen.
#pragma once

struct GameState;

// The dog's turn in one field-view frame: it moves, decides and may find a
// covey. True when the find must flush now (a flushing dog's); the hunt loop
// then calls the flush.
bool DogAI(GameState& game);

// One tile step along the dog's route marks, then the look for coveys. True
// as DogAI.
bool MoveDog(GameState& game);

// Picks the centre of the next search area ahead of the hunter and a passable
// destination around it. False, with the destination unchanged, when no tile
// the draw can reach is passable.
bool ChooseCastDestination(GameState& game);
