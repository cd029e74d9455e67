// Route planning for the hunter and the dog: a best-first search from the
// start tile to the destination over the eight neighbours of each tile, then a
// backward pass that straightens the found chain into line-of-sight segments
// and marks them in the route marks.
#pragma once

#include <cstdint>

struct GameState;

// The mark on every tile of the hunter's route still to be entered, and on the
// destination of the dog's route.
constexpr int16_t kRouteMark = 624;

// Plans the hunter's route from start to destination into PathMark (kRouteMark
// on every tile after the start up to the destination) and sets HunterWalking
// when a route exists. When none is found, PathMark holds only the destination
// mark and HunterWalking keeps its value.
void FindPath(GameState& game, int16_t startX, int16_t startY, int16_t destX, int16_t destY);

// Tests the straight line from (LineFromX, LineFromY) to (LineToX, LineToY)
// and sets LineBlocked when it touches an impassable tile, both end tiles
// included. With `draw` it marks every tile of the line after the first.
void LineIntersect(GameState& game, bool draw);

// The dog's route into DogPathMark: the destination holds kRouteMark, every
// other route tile its distance along its straight segment from the segment's
// end nearer the destination. Sets no walking flag.
void FindPathDog(GameState& game, int16_t startX, int16_t startY, int16_t destX, int16_t destY);

// The line test on the dog's line variables; with `draw` the i-th tile of the
// line (i = 1..n) gets the mark i.
void LineIntersectDog(GameState& game, bool draw);
