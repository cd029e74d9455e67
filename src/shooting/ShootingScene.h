// The first-person scene that follows a flush.
#pragma once

struct GameState;

// Runs the whole scene for the found covey and returns when it is over.
void DrawShootingScreen(GameState& game);
