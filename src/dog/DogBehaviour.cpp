#include "dog/DogBehaviour.h"

#include "core/GameState.h"

// The dog stays where it was placed until its behaviour is built.
void DogAI(GameState&) {}
