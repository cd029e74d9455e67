// One-cell gaps in thin barriers: two blocked cells that touch only at a
// corner, so a walk passes between them with a diagonal step while a straight
// line across the corner is blocked.
#pragma once

#include <cstddef>
#include <vector>

#include "MapGrid.h"

namespace maps {

// Opens (as `opened` ground) the corner cell of the traced barrier nearest to
// cells[near] whose removal leaves such a gap with open ground on both sides.
// Returns false when the barrier has no usable corner.
bool OpenDiagonalGap(MapGrid& grid, const std::vector<Cell>& cells, std::size_t near,
                     terrain::Terrain opened);

}  // namespace maps
