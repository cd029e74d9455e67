#include "MapTiles.h"

#include <algorithm>

#include "Random.h"

namespace maps {

namespace {

struct Offset {
  int x;
  int y;
};

bool SameGroundAt(const MapGrid& grid, terrain::Terrain ground, int x, int y) {
  return !InGrid(x, y) || GroundAt(grid, x, y) == ground;
}

// The cells already given a tile when a cell's turn comes (cells go in the
// file's order, column after column, top to bottom): above, left, and the
// two left diagonals.
constexpr Offset kWrittenNeighbours[] = {{0, -1}, {-1, 0}, {-1, -1}, {-1, 1}};
// Side by side repeats show most; the diagonals are avoided while looks
// remain after them.
constexpr int kSideNeighbours = 2;

// The sheet columns already shown next to the cell, nearest first.
std::vector<int> ColumnsBeside(const std::vector<int>& columns, const MapGrid& grid, Cell cell) {
  std::vector<int> beside;
  terrain::Terrain ground = GroundAt(grid, cell.x, cell.y);
  for (Offset offset : kWrittenNeighbours) {
    int x = cell.x + offset.x;
    int y = cell.y + offset.y;
    bool shown = InGrid(x, y) && GroundAt(grid, x, y) == ground;
    beside.push_back(shown ? columns[size_t(CellIndex(x, y))] : -1);
  }
  return beside;
}

// The tile a cell shows, but for its look.
struct CellTile {
  terrain::Terrain ground;
  terrain::TileShape shape;
  int cornerColours;
};

// The columns of the tile's looks that no neighbour among the first
// `avoided` shows.
std::vector<int> FreeColumns(const CellTile& tile, const std::vector<int>& beside, int avoided) {
  std::vector<int> columns;
  int looks = terrain::LooksOf(tile.ground, tile.shape, tile.cornerColours);
  for (int look = 0; look < looks; ++look) {
    int column = terrain::TileColumn(tile.ground, tile.shape, tile.cornerColours, look);
    if (std::find(beside.begin(), beside.begin() + avoided, column) == beside.begin() + avoided)
      columns.push_back(column);
  }
  return columns;
}

int PickColumn(Random& random, const CellTile& tile, const std::vector<int>& beside) {
  std::vector<int> columns = FreeColumns(tile, beside, int(beside.size()));
  if (columns.empty()) columns = FreeColumns(tile, beside, kSideNeighbours);
  if (columns.empty()) columns = FreeColumns(tile, beside, 0);
  return columns[size_t(NextInt(random, 0, int(columns.size()) - 1))];
}

// Grid corner (x, y) is the top-left corner of cell (x, y).
constexpr int kCornerSide = kMapSide + 1;
size_t CornerIndex(int x, int y) {
  return size_t((x - kFirstCell) * kCornerSide + (y - kFirstCell));
}

// A grid corner takes a colour when its four cells are one kind of ground
// and each of their tiles can show a colour there.
bool ColouredCorner(const MapGrid& grid, int x, int y) {
  struct Around {
    Offset cell;
    int corner;  // the grid corner, seen from that cell
  };
  constexpr Around kAround[] = {{{-1, -1}, terrain::kSouthEast},
                                {{0, -1}, terrain::kSouthWest},
                                {{-1, 0}, terrain::kNorthEast},
                                {{0, 0}, terrain::kNorthWest}};
  terrain::Terrain ground = GroundAt(grid, x, y);
  for (const Around& around : kAround) {
    int cellX = x + around.cell.x;
    int cellY = y + around.cell.y;
    if (!InGrid(cellX, cellY) || GroundAt(grid, cellX, cellY) != ground) return false;
    if (!(terrain::ColourableCorners(ground, ShapeOf(grid, cellX, cellY)) & around.corner))
      return false;
  }
  return true;
}

}  // namespace

int EdgeMask(const MapGrid& grid, int x, int y) {
  terrain::Terrain ground = GroundAt(grid, x, y);
  int mask = 0;
  if (SameGroundAt(grid, ground, x, y - 1)) mask |= terrain::kSameNorth;
  if (SameGroundAt(grid, ground, x + 1, y)) mask |= terrain::kSameEast;
  if (SameGroundAt(grid, ground, x, y + 1)) mask |= terrain::kSameSouth;
  if (SameGroundAt(grid, ground, x - 1, y)) mask |= terrain::kSameWest;
  return mask;
}

terrain::TileShape ShapeOf(const MapGrid& grid, int x, int y) {
  struct Corner {
    int cut;
    Offset diagonal;
  };
  constexpr Corner kCorners[] = {{terrain::kNorthWest, {-1, -1}},
                                 {terrain::kNorthEast, {1, -1}},
                                 {terrain::kSouthEast, {1, 1}},
                                 {terrain::kSouthWest, {-1, 1}}};
  terrain::Terrain ground = GroundAt(grid, x, y);
  terrain::TileShape shape{EdgeMask(grid, x, y), 0};
  for (const Corner& corner : kCorners) {
    int sides = terrain::SidesOfCorner(corner.cut);
    bool sidesShared = (shape.edgeMask & sides) == sides;
    if (sidesShared && !SameGroundAt(grid, ground, x + corner.diagonal.x, y + corner.diagonal.y))
      shape.cutCorners |= corner.cut;
  }
  return shape;
}

std::vector<int> ColourCorners(const MapGrid& grid, uint32_t seed) {
  // The corners draw from a source of their own, so the looks' draws stay
  // apart from theirs.
  Random random = MakeRandom(seed ^ 0xC0C0u);
  std::vector<int> corners(size_t(kCornerSide) * kCornerSide, 0);
  for (int x = kFirstCell; x <= kLastCell + 1; ++x) {
    for (int y = kFirstCell; y <= kLastCell + 1; ++y) {
      if (ColouredCorner(grid, x, y)) corners[CornerIndex(x, y)] = NextInt(random, 0, 1);
    }
  }
  return corners;
}

int CornerColoursOf(const std::vector<int>& corners, int x, int y) {
  return corners[CornerIndex(x, y)] * terrain::kNorthWest +
         corners[CornerIndex(x + 1, y)] * terrain::kNorthEast +
         corners[CornerIndex(x + 1, y + 1)] * terrain::kSouthEast +
         corners[CornerIndex(x, y + 1)] * terrain::kSouthWest;
}

std::vector<int> ChooseTileColumns(const MapGrid& grid, uint32_t seed) {
  Random random = MakeRandom(seed);
  std::vector<int> corners = ColourCorners(grid, seed);
  std::vector<int> columns(size_t(kMapCells), -1);
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    CellTile tile{grid.ground[index], ShapeOf(grid, cell.x, cell.y),
                  CornerColoursOf(corners, cell.x, cell.y)};
    columns[size_t(index)] = PickColumn(random, tile, ColumnsBeside(columns, grid, cell));
  }
  return columns;
}

}  // namespace maps
