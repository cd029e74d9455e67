/*
 * Decorates the map with cover sprites, visiting cells in index order and drawing from one seeded
 * stream. Each ground type has its own chance and sprite list. Cover cells next to water get water
 * plants instead. A sprite is never placed next to another sprite, and a cell's existing overlay
 * is left as it is.
 */
#include "CoverOverlay.h"

#include "Random.h"

namespace maps {

namespace {

bool BesideWater(const MapGrid& grid, int x, int y) {
  for (Cell step : kNeighbours) {
    if (GroundAt(grid, x + step.x, y + step.y) == terrain::Water) return true;
  }
  return false;
}

terrain::CoverSprite PickSprite(const CoverRule& rule, double pick) {
  int count = 0;
  while (count < int(rule.sprites.size()) && rule.sprites[count] != terrain::NoCover) ++count;
  // The pick scales to an index, for example 3 sprites with pick 0.7 gives index 2.
  return count == 0 ? terrain::NoCover : rule.sprites[int(pick * count)];
}

terrain::CoverSprite ChooseSprite(const MapGrid& grid, const CoverRules& rules, int x, int y,
                                  Random& random) {
  terrain::Terrain ground = GroundAt(grid, x, y);
  // Both draws happen on every cell, so one rule's change leaves the
  // sprites chosen elsewhere where they were.
  double roll = NextUnit(random);
  terrain::CoverSprite sprite = PickSprite(rules.byGround[ground], NextUnit(random));
  if (ground == terrain::Cover && BesideWater(grid, x, y))
    return roll < rules.waterPlants ? terrain::WaterPlants : terrain::NoCover;
  return roll < rules.byGround[ground].chance ? sprite : terrain::NoCover;
}

}  // namespace

bool HasSpriteBeside(const MapGrid& grid, int x, int y) {
  for (Cell step : kNeighbours) {
    int nx = x + step.x;
    int ny = y + step.y;
    // Neighbours outside the grid are ignored.
    if (InGrid(nx, ny) && grid.overlay[CellIndex(nx, ny)] != terrain::NoCover) return true;
  }
  return false;
}

void PlaceCover(MapGrid& grid, const CoverRules& rules, uint32_t seed) {
  Random random = MakeRandom(seed);
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    terrain::CoverSprite sprite = ChooseSprite(grid, rules, cell.x, cell.y, random);
    // ChooseSprite is called before this check, so every cell consumes its draws even when
    // skipped, and later cells keep their sprites.
    if (grid.overlay[index] != terrain::NoCover || sprite == terrain::NoCover) continue;
    // Cells are visited in order, so sprites placed earlier block their later neighbours.
    if (HasSpriteBeside(grid, cell.x, cell.y)) continue;
    grid.overlay[index] = sprite;
  }
}

}  // namespace maps
