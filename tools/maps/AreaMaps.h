// The three hunting areas' maps, each finished: ground, rim, one piece of
// walkable land and cover sprites.
#pragma once

#include "MapGrid.h"

namespace maps {

// Area 1: dry foothills.
MapGrid MakeFoothillsMap();
// Area 2: mountain forest and alpine meadow.
MapGrid MakeMountainMap();
// Area 3: prairie and farmland.
MapGrid MakePrairieMap();

}  // namespace maps
