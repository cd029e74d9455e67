// The hunter's walk along the marked route, one animated tile step at a time.
#pragma once

struct GameState;

// Walks the route marked in PathMark until the hunter stands on his goal,
// then plays the stop sound and ends the walk. Returns early, with the walk
// still pending, when the hunt has been left.
void MovePlayer(GameState& game);

// One tile step towards HunterNextX/HunterNextY in 16 frames of 2 pixels,
// scrolling the view with the hunter and giving the dog its turn each frame;
// afterwards the hunter stands on the new tile.
void AnimatePlayer(GameState& game);
