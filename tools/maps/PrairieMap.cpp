// Prairie and farmland: section-line farm tracks split the land into fields
// of stubble, CRP grass and pasture, with sagebrush flats and alkali to the
// west. Grass strips line the fences along the tracks, shelterbelts of trees
// stand in long rows, plum thickets sit in the field corners, a slough with
// cattails lies in a low field and a river bounds the land to the south.
#include <algorithm>

#include "AreaMaps.h"
#include "Barriers.h"
#include "CoverOverlay.h"
#include "MapBorder.h"
#include "MapShapes.h"
#include "OpenGroundJoins.h"

namespace maps {

namespace {

using namespace terrain;

constexpr uint32_t kSeed = 0x9A1E3u;

// Section lines: the farm tracks run along these columns and rows.
constexpr int kTrackColumns[] = {22, 61, 100};
constexpr int kTrackRows[] = {35, 80, 112};
constexpr int kRiverBank = 116;

enum class FieldUse { Stubble, Reserve, Pasture, Sage };

// By field column (west to east), then field row (north to south).
constexpr FieldUse kFieldUses[4][4] = {
    {FieldUse::Sage, FieldUse::Sage, FieldUse::Sage, FieldUse::Pasture},
    {FieldUse::Stubble, FieldUse::Reserve, FieldUse::Stubble, FieldUse::Pasture},
    {FieldUse::Reserve, FieldUse::Stubble, FieldUse::Pasture, FieldUse::Stubble},
    {FieldUse::Stubble, FieldUse::Pasture, FieldUse::Reserve, FieldUse::Sage}};

struct Lie {
  Field growth;  // where grass and brush grow thicker
  Field patch;   // small patches: weeds in stubble, alkali in the sage
};

int BandOf(const int (&lines)[3], int at) {
  return int(
      std::count_if(std::begin(lines), std::end(lines), [at](int line) { return line < at; }));
}

FieldUse UseAt(int x, int y) {
  return kFieldUses[BandOf(kTrackColumns, x)][BandOf(kTrackRows, y)];
}

// Thresholds on the lie of the land, as shares of the map.
struct FieldLevels {
  double thick;   // growth: the densest 30%
  double grassy;  // growth: the upper 55%
  double patchy;  // patch: the top 5%
};

Terrain FieldGround(FieldUse use, double growth, double patch, const FieldLevels& levels) {
  switch (use) {
    case FieldUse::Stubble:
      return patch > levels.patchy ? Cover : Ground;
    case FieldUse::Reserve:
      return growth > levels.thick ? DenseCover : Cover;
    case FieldUse::Pasture:
      return growth > levels.grassy ? Cover : Ground;
    case FieldUse::Sage:
      if (patch > levels.patchy) return Snow;
      if (growth > levels.thick) return DenseCover;
      return growth > 0.4 ? Cover : Ground;
  }
  return Ground;
}

void PaintFields(MapGrid& grid, const Lie& lie) {
  const FieldLevels levels{LevelAbove(lie.growth, 0.3), LevelAbove(lie.growth, 0.55),
                           LevelAbove(lie.patch, 0.05)};
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    FieldUse use = UseAt(cell.x, cell.y);
    grid.ground[index] = FieldGround(use, lie.growth[index], lie.patch[index], levels);
  }
}

// Grass and brush on the river's flood bank.
void PaintRiverBank(MapGrid& grid, const Lie& lie) {
  for (int index = 0; index < kMapCells; ++index) {
    if (CellAt(index).y >= kRiverBank)
      grid.ground[index] = lie.growth[index] > 0.55 ? DenseCover : Cover;
  }
}

// An alkali flat beside a slough ringed with cattails and brush.
void PaintSlough(MapGrid& grid) {
  PaintBlob(grid, Blob{{96, 104}, 6.0, 3.5, 1.5, kSeed + 20}, Snow);
  PaintBlob(grid, Blob{{14, 58}, 5.0, 8.0, 2.0, kSeed + 21}, Snow);
  const Blob slough{{81, 97}, 10.0, 6.0, 2.0, kSeed + 22};
  PaintBlob(grid, Grown(slough, 3.5), DenseCover, ~Only(Snow));
  PaintBlob(grid, Grown(slough, 1.5), Cover);
  PaintBlob(grid, slough, Water);
}

void PaintPlumThickets(MapGrid& grid) {
  const Point thickets[] = {{40, 64}, {48, 100}, {80, 22}, {116, 60},
                            {10, 86}, {90, 46},  {34, 24}, {118, 100}};
  uint32_t seed = kSeed + 30;
  for (Point centre : thickets) {
    const Blob core{centre, 1.2, 1.2, 0.8, seed++};
    PaintBlob(grid, Grown(core, 2.6), DenseCover, ~Only(Water));
    PaintBlob(grid, Grown(core, 1.4), HeavyCover);
    PaintBlob(grid, core, Thicket);
  }
}

// A row of trees three cells deep on a thicket core, open at its ends and
// through one diagonal gap; brush grows along its lee.
void PaintShelterbelt(MapGrid& grid, Point from, Point to, double gapAt) {
  std::vector<Point> line = WindingLine(from, to, 0.0, 1.0, 0);  // straight
  Field distance = DistanceField(line);
  for (int index = 0; index < kMapCells; ++index) {
    if (distance[index] < 1.6)
      grid.ground[index] = HeavyCover;
    else if (distance[index] < 2.6 && grid.ground[index] != Water)
      grid.ground[index] = DenseCover;
  }
  PaintBarrier(grid, Barrier{line, Thicket, 0.0, {gapAt}, HeavyCover});
}

void PaintShelterbelts(MapGrid& grid) {
  PaintShelterbelt(grid, {26, 40}, {57, 42.5}, 0.4);
  PaintShelterbelt(grid, {104.5, 4}, {107, 31}, 0.55);
  PaintShelterbelt(grid, {66, 84.5}, {96, 86.5}, 0.6);
  PaintShelterbelt(grid, {27, 84}, {29.5, 108}, 0.5);
  PaintShelterbelt(grid, {63.5, 39}, {65.5, 51}, 0.5);
}

// The farm tracks, each with a fence-line grass strip on its east or south
// side.
void PaintTracksAndFences(MapGrid& grid) {
  for (int column : kTrackColumns) {
    for (int y = kFirstCell; y <= kLastCell; ++y) {
      if (GroundAt(grid, column + 1, y) != Water) SetGround(grid, column + 1, y, Cover);
      SetGround(grid, column, y, Track);
    }
  }
  for (int row : kTrackRows) {
    for (int x = kFirstCell; x <= kLastCell; ++x) {
      if (GroundAt(grid, x, row + 1) != Water) SetGround(grid, x, row + 1, Cover);
      SetGround(grid, x, row, Track);
    }
  }
}

// A post every fifth cell of the fence strips, where the strip is still grass.
void PlaceFencePosts(MapGrid& grid) {
  auto post = [&grid](int x, int y) {
    if (GroundAt(grid, x, y) == Cover && InGrid(x, y) && !HasSpriteBeside(grid, x, y))
      grid.overlay[CellIndex(x, y)] = Feature;
  };
  for (int column : kTrackColumns) {
    for (int y = kFirstCell; y <= kLastCell; y += 5) post(column + 1, y);
  }
  for (int row : kTrackRows) {
    for (int x = kFirstCell + 2; x <= kLastCell; x += 5) post(x, row + 1);
  }
}

Terrain PrairieRim(int, int y) {
  return y >= kRiverBank ? Water : Thicket;
}

CoverRules PrairieCover() {
  CoverRules rules;
  rules.byGround[Cover] = {0.07, {TallGrass, TallGrass, SmallBush}};
  rules.byGround[DenseCover] = {0.2, {MediumBush, MediumBush, SmallBush}};
  rules.byGround[HeavyCover] = {0.38, {SmallTree, LargeTree, LargeBush}};
  rules.byGround[Thicket] = {0.5, {LargeTree, LargeBush}};
  rules.waterPlants = 0.55;
  return rules;
}

}  // namespace

MapGrid MakePrairieMap() {
  MapGrid grid = MakeGrid(Ground);
  Lie lie{NoiseField(8, kSeed + 10), NoiseField(5, kSeed + 11, 2)};
  PaintFields(grid, lie);
  PaintRiverBank(grid, lie);
  PaintSlough(grid);
  PaintPlumThickets(grid);
  PaintShelterbelts(grid);
  PaintTracksAndFences(grid);
  PaintBorder(grid, kSeed + 50, PrairieRim);
  JoinOpenGround(grid);
  PlaceFencePosts(grid);
  PlaceCover(grid, PrairieCover(), kSeed + 60);
  return grid;
}

}  // namespace maps
