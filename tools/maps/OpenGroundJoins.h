// Makes all walkable ground one piece: the hunter starts somewhere in the
// middle of the map and must be able to walk to every open cell.
#pragma once

#include "MapGrid.h"

namespace maps {

// Small pockets of open ground shut in by blocked ground are filled with
// their surroundings; larger ones get a trail (Track) cut through to the main
// ground, which is the piece holding most of the hunter's start square.
void JoinOpenGround(MapGrid& grid);

}  // namespace maps
