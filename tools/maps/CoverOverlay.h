// Cover sprites over the map's cells: trees in timber and thickets, bushes in
// brush, boulders on rock, reeds at the water's edge. Each sprite is three
// cells across, so sprites never stand on neighbouring cells; that keeps the
// crowns of a wood apart instead of piling into one dark mass.
#pragma once

#include <array>
#include <cstdint>

#include "MapGrid.h"

namespace maps {

// How often a cell of one ground carries a sprite, and which: the sprites are
// drawn from the list with equal chances (repeat one to favour it).
struct CoverRule {
  double chance = 0.0;
  std::array<terrain::CoverSprite, 4> sprites{};
};

struct CoverRules {
  std::array<CoverRule, terrain::TerrainCount> byGround{};
  // Cover cells beside water: their chance of reeds or cattails.
  double waterPlants = 0.0;
};

// Whether a sprite stands on one of the cell's eight neighbours.
bool HasSpriteBeside(const MapGrid& grid, int x, int y);

// Sprites already set (fence posts and the like) stay and keep their room.
void PlaceCover(MapGrid& grid, const CoverRules& rules, uint32_t seed);

}  // namespace maps
