// Dry foothills: open tan ground cut by sandy washes. Grass and brush follow
// the washes and the slopes, mesquite bosques stand along the washes and
// juniper on the high ground, and red rock breaks out in outcrops and cliff
// lines. Two stock tanks hold water.
#include "AreaMaps.h"
#include "Barriers.h"
#include "CoverOverlay.h"
#include "MapBorder.h"
#include "MapShapes.h"
#include "OpenGroundJoins.h"

namespace maps {

namespace {

using namespace terrain;

constexpr uint32_t kSeed = 0xF0071u;

struct Lie {
  Field height;  // higher ground carries juniper and rock
  Field brush;   // where brush grows thick
  Field grass;   // small grass patches on the flats
  Field rock;    // where rock breaks out
  Field wash;    // distance to the nearest wash
};

std::vector<std::vector<Point>> Washes() {
  return {WindingLine({-12, 28}, {140, 102}, 9, 22, kSeed + 1),
          WindingLine({30, -12}, {56, 140}, 10, 18, kSeed + 2),
          WindingLine({122, -12}, {88, 76}, 7, 15, kSeed + 3)};
}

Lie SurveyLie() {
  Lie lie{NoiseField(40, kSeed + 10), NoiseField(11, kSeed + 11), NoiseField(6, kSeed + 12, 2),
          NoiseField(7, kSeed + 13, 2), Field(kMapCells, 1e9)};
  for (const auto& wash : Washes()) lie.wash = Nearest(lie.wash, DistanceField(wash));
  return lie;
}

// Juniper on the high ground with denser brush round it, lighter brush and
// grass patches on the flats.
void PaintSlopes(MapGrid& grid, const Lie& lie) {
  double high = LevelAbove(lie.height, 0.4);
  double juniper = LevelAbove(lie.brush, 0.1);
  double thick = LevelAbove(lie.brush, 0.17);
  double some = LevelAbove(lie.brush, 0.3);
  double grassy = LevelAbove(lie.grass, 0.14);
  for (int index = 0; index < kMapCells; ++index) {
    double brush = lie.brush[index];
    if (brush > juniper && lie.height[index] > high)
      grid.ground[index] = HeavyCover;
    else if (brush > thick)
      grid.ground[index] = DenseCover;
    else if (brush > some || lie.grass[index] > grassy)
      grid.ground[index] = Cover;
  }
}

// Sand beds with grass and brush on the banks and mesquite in the bends.
void PaintWashes(MapGrid& grid, const Lie& lie) {
  double bosque = LevelAbove(lie.grass, 0.18);
  double brushy = LevelAbove(lie.brush, 0.5);
  for (int index = 0; index < kMapCells; ++index) {
    double wash = lie.wash[index];
    double bank = 2.0 + 6.0 * (lie.brush[index] - 0.35);
    if (wash < 0.75)
      grid.ground[index] = Track;
    else if (wash < 2.5 && lie.grass[index] > bosque)
      grid.ground[index] = HeavyCover;
    else if (wash < bank && grid.ground[index] == Ground)
      grid.ground[index] = wash < 2.2 && lie.brush[index] > brushy ? DenseCover : Cover;
  }
}

// Outcrops on the high ground; the densest mesquite grows shut.
void PaintOutcropsAndThickets(MapGrid& grid, const Lie& lie) {
  double outcrop = LevelAbove(lie.rock, 0.06);
  double high = LevelAbove(lie.height, 0.45);
  double shut = LevelAbove(lie.brush, 0.06);
  for (int index = 0; index < kMapCells; ++index) {
    if (lie.rock[index] > outcrop && lie.height[index] > high && lie.wash[index] > 2.0)
      grid.ground[index] = Rock;
    else if (grid.ground[index] == HeavyCover && lie.brush[index] > shut)
      grid.ground[index] = Thicket;
  }
}

void PaintButtes(MapGrid& grid) {
  const Blob buttes[] = {{{28, 62}, 3.2, 2.4, 1.0, kSeed + 20},
                         {{104, 44}, 2.6, 3.4, 1.0, kSeed + 21},
                         {{80, 112}, 3.0, 2.2, 1.0, kSeed + 22}};
  for (const Blob& butte : buttes) {
    PaintBlob(grid, Grown(butte, 2.0), Ground, Only(Track) | Only(Cover));
    PaintBlob(grid, butte, Rock);
  }
}

// Stock tanks: a ring of grass round a small pond.
void PaintTanks(MapGrid& grid) {
  const Blob tanks[] = {{{40, 84}, 2.6, 2.0, 0.6, kSeed + 30},
                        {{96, 62}, 2.2, 2.2, 0.6, kSeed + 31}};
  for (const Blob& tank : tanks) {
    PaintBlob(grid, Grown(tank, 3.5), Ground);
    PaintBlob(grid, Grown(tank, 2.0), Cover);
    PaintBlob(grid, tank, Water);
  }
}

void PaintCliffs(MapGrid& grid) {
  const Barrier cliffs[] = {
      {WindingLine({12, 26}, {48, 12}, 3, 12, kSeed + 40), Rock, 0.9, {0.5}, Ground},
      {WindingLine({82, 100}, {118, 88}, 3, 12, kSeed + 41), Rock, 0.9, {0.3, 0.75}, Ground},
      {WindingLine({92, 24}, {112, 50}, 3, 12, kSeed + 42), Rock, 0.9, {0.55}, Ground},
      {WindingLine({16, 96}, {36, 118}, 3, 12, kSeed + 43), Rock, 0.9, {0.5}, Ground}};
  for (const Barrier& cliff : cliffs) PaintBarrier(grid, cliff);
}

Terrain RedRockRim(int, int) {
  return Rock;
}

CoverRules FoothillsCover() {
  CoverRules rules;
  rules.byGround[Ground] = {0.012, {Boulder, Boulder, Feature}};
  rules.byGround[Cover] = {0.10, {SmallBush, TallGrass}};
  rules.byGround[DenseCover] = {0.22, {MediumBush, MediumBush, SmallBush}};
  rules.byGround[HeavyCover] = {0.38, {SmallTree, LargeBush, SmallTree}};
  rules.byGround[Thicket] = {0.5, {LargeTree, LargeBush}};
  rules.byGround[Rock] = {0.22, {Boulder, RockPile}};
  rules.waterPlants = 0.5;
  return rules;
}

}  // namespace

MapGrid MakeFoothillsMap() {
  MapGrid grid = MakeGrid(Ground);
  Lie lie = SurveyLie();
  PaintSlopes(grid, lie);
  PaintWashes(grid, lie);
  PaintOutcropsAndThickets(grid, lie);
  PaintButtes(grid);
  PaintTanks(grid);
  PaintCliffs(grid);
  PaintBorder(grid, kSeed + 50, RedRockRim);
  JoinOpenGround(grid);
  PlaceCover(grid, FoothillsCover(), kSeed + 60);
  return grid;
}

}  // namespace maps
