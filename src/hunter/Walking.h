// The hunter's walk along the planned route.
#pragma once

struct GameState;

// Carries out the current walk with its own animation frames.
void MovePlayer(GameState& game);
