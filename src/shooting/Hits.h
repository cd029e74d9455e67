// Shots against the flushed birds, and the feather burst of a hit.
#pragma once

#include <cstdint>

struct GameState;

// Tests the shot point against bird `w` of the flock, whose sprite's top-left
// corner is (birdX, birdY); a hit makes it fall, bags it and raises feathers.
void CollisionDetect(GameState& game, int w, float shotX, float shotY, float birdX, float birdY);

// One frame of the feather burst, drawn onto the composition surface.
void MoveFeathers(GameState& game);
