// The route search as it first was, kept as the reference that the game's
// faster search must match exactly: every call scans the whole open list for
// its entry nearest the destination. Only the two search entries are here;
// the line tests are the game's own.
#pragma once

#include <cstdint>

struct GameState;

// FindPath and FindPathDog as they first were.
void LinearScanFindPath(GameState& game, int16_t startX, int16_t startY, int16_t destX,
                        int16_t destY);
void LinearScanFindPathDog(GameState& game, int16_t startX, int16_t startY, int16_t destX,
                           int16_t destY);
