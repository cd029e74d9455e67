#include "bag/GameBag.h"

#include "core/GameState.h"

// Nothing to show until the game bag's sheet is built.
void DrawGameBagForFive(GameState&) {}
