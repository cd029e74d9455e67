// The rim of every area: blocked ground (cliffs, timber, hedges, a river)
// around the walkable land, so the hunter stays well inside the grid and the
// field view never runs off it.
#pragma once

#include <cstdint>

#include "MapGrid.h"

namespace maps {

// The rim's ground at a cell; must be a blocked terrain.
using RimGround = terrain::Terrain (*)(int x, int y);

// Blocks every cell outside the open square and a band inside its edge whose
// inner side wanders between about 2 and 6 cells in.
void PaintBorder(MapGrid& grid, uint32_t seed, RimGround rimGround);

}  // namespace maps
