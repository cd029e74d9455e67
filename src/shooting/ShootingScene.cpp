#include "shooting/ShootingScene.h"

#include "core/GameState.h"

// No scene yet: a due flush simply passes.
void DrawShootingScreen(GameState&) {}
