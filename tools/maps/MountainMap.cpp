// Mountain forest and alpine meadow. The land rises to the north: meadows,
// aspen and brush low down, a broad belt of spruce timber with deadfall in
// the middle, and above it cliff bands, scree and boulder fields, alpine
// meadow and snow patches. A creek winds across the lower slopes with willow
// on its banks; a trail fords it and climbs through the cliffs.
#include "AreaMaps.h"
#include "Barriers.h"
#include "CoverOverlay.h"
#include "MapBorder.h"
#include "MapShapes.h"
#include "Noise.h"
#include "OpenGroundJoins.h"

namespace maps {

namespace {

using namespace terrain;

constexpr uint32_t kSeed = 0xA5FE2u;

struct Lie {
  Field height;  // rises to the north
  Field growth;  // where trees and brush grow thick
  Field meadow;  // openings and grass patches
  Field rock;    // where rock breaks out
  Field creek;   // distance to the creek
};

std::vector<Point> CreekLine() {
  return WindingLine({-12, 100}, {140, 72}, 8, 20, kSeed + 1);
}

std::vector<Point> TrailLine() {
  return WindingLine({58, 140}, {80, -12}, 10, 24, kSeed + 2);
}

Lie SurveyLie() {
  Lie lie{NoiseField(30, kSeed + 10), NoiseField(9, kSeed + 11), NoiseField(7, kSeed + 12, 2),
          NoiseField(5, kSeed + 13, 2), DistanceField(CreekLine())};
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    lie.height[index] = 0.45 * lie.height[index] + 0.55 * (1.0 - cell.y / 126.0);
  }
  return lie;
}

// Above the timber: alpine meadow with grass patches, boulder fields and snow.
Terrain AlpineGround(const Lie& lie, int index, double snowline, double boulders, double grassy) {
  if (lie.height[index] > snowline && lie.meadow[index] < 0.5) return Snow;
  if (lie.rock[index] > boulders) return Rock;
  if (lie.meadow[index] > grassy) return Cover;
  return Ground;
}

// The timber belt: spruce with aspen and brush where it opens, small meadows
// in the openings and deadfall where it grows thickest.
Terrain TimberGround(const Lie& lie, int index, double deadfall, double opening) {
  double growth = lie.growth[index];
  if (growth > deadfall) return Thicket;
  if (lie.meadow[index] > opening + 0.08) return Ground;
  if (lie.meadow[index] > opening) return Cover;
  return growth < 0.36 ? DenseCover : HeavyCover;
}

// Below the timber: meadows with aspen groves and brush.
Terrain LowGround(const Lie& lie, int index, double aspen, double brush) {
  double growth = lie.growth[index];
  if (growth > aspen) return HeavyCover;
  if (growth > brush) return DenseCover;
  if (lie.meadow[index] > 0.55) return Cover;
  return Ground;
}

void PaintSlopes(MapGrid& grid, const Lie& lie) {
  double timberline = LevelAbove(lie.height, 0.24);
  double timberFoot = LevelAbove(lie.height, 0.66);
  double snowline = LevelAbove(lie.height, 0.06);
  double boulders = LevelAbove(lie.rock, 0.1);
  double grassy = LevelAbove(lie.meadow, 0.35);
  double deadfall = LevelAbove(lie.growth, 0.05);
  double opening = LevelAbove(lie.meadow, 0.28);
  double aspen = LevelAbove(lie.growth, 0.12);
  double brush = LevelAbove(lie.growth, 0.3);
  for (int index = 0; index < kMapCells; ++index) {
    double height = lie.height[index];
    if (height > timberline)
      grid.ground[index] = AlpineGround(lie, index, snowline, boulders, grassy);
    else if (height > timberFoot)
      grid.ground[index] = TimberGround(lie, index, deadfall, opening);
    else
      grid.ground[index] = LowGround(lie, index, aspen, brush);
  }
}

// Willow and grass along the creek, then the water itself with one riffle
// narrow enough to cross by a diagonal step.
void PaintCreek(MapGrid& grid, const Lie& lie) {
  for (int index = 0; index < kMapCells; ++index) {
    double bank = 2.5 + 5.0 * (lie.meadow[index] - 0.4);
    if (lie.creek[index] < bank && grid.ground[index] != Rock)
      grid.ground[index] = lie.growth[index] > 0.55 ? DenseCover : Cover;
  }
  PaintBarrier(grid, Barrier{CreekLine(), Water, 1.2, {0.3, 0.62}, Cover});
}

void PaintCliffBands(MapGrid& grid) {
  const Barrier cliffs[] = {
      {WindingLine({6, 38}, {70, 24}, 4, 14, kSeed + 20), Rock, 1.0, {0.25}, Ground},
      {WindingLine({86, 16}, {122, 34}, 4, 14, kSeed + 21), Rock, 1.0, {0.6}, Ground}};
  for (const Barrier& cliff : cliffs) PaintBarrier(grid, cliff);
}

// Single logs across the timber floor, each with a gap to step through.
void PaintDeadfallLogs(MapGrid& grid) {
  const Barrier logs[] = {
      {WindingLine({20, 58}, {36, 50}, 2, 8, kSeed + 30), Thicket, 0.0, {0.5}, HeavyCover},
      {WindingLine({92, 52}, {106, 64}, 2, 8, kSeed + 31), Thicket, 0.0, {0.5}, HeavyCover},
      {WindingLine({40, 72}, {50, 60}, 2, 8, kSeed + 32), Thicket, 0.0, {0.5}, HeavyCover}};
  for (const Barrier& log : logs) PaintBarrier(grid, log);
}

// The trail fords the creek and climbs through a notch in the cliffs; a
// second ford lies downstream.
void PaintTrailAndFords(MapGrid& grid) {
  std::vector<Cell> trail = TraceCells(TrailLine());
  PaintCells(grid, trail, Track);
  std::vector<Point> creek = CreekLine();
  PaintBlob(grid, Blob{creek[creek.size() * 4 / 5], 1.6, 1.6, 0.0, 0}, Track, Only(Water));
}

Terrain MountainRim(int x, int y) {
  double lean = 40.0 * (ValueNoise(x / 14.0, y / 14.0, kSeed + 40) - 0.5);
  return y + lean < 64 ? Rock : Thicket;
}

CoverRules MountainCover() {
  CoverRules rules;
  rules.byGround[Ground] = {0.015, {Boulder, Boulder, Feature}};
  rules.byGround[Cover] = {0.08, {TallGrass, SmallBush, TallGrass}};
  rules.byGround[DenseCover] = {0.25, {MediumBush, MediumBush, SmallTree}};
  rules.byGround[HeavyCover] = {0.4, {SmallTree, LargeTree, SmallTree}};
  rules.byGround[Thicket] = {0.5, {LargeTree, Feature}};
  rules.byGround[Rock] = {0.25, {Boulder, RockPile}};
  rules.waterPlants = 0.45;
  return rules;
}

}  // namespace

MapGrid MakeMountainMap() {
  MapGrid grid = MakeGrid(Ground);
  Lie lie = SurveyLie();
  PaintSlopes(grid, lie);
  PaintCreek(grid, lie);
  PaintCliffBands(grid);
  PaintDeadfallLogs(grid);
  PaintTrailAndFords(grid);
  PaintBorder(grid, kSeed + 50, MountainRim);
  JoinOpenGround(grid);
  PlaceCover(grid, MountainCover(), kSeed + 60);
  return grid;
}

}  // namespace maps
