// Where the ground tiles lie in an area's tile sheet, which the map files
// point into: a row for each terrain; open ground's tiles by corner colours
// and look; every other terrain's by edge mask, cut corners, corner colours
// and look. Written out here as the game's data define it, for the tile
// sheet and map file tests to check the content against.
#pragma once

#include <vector>

#include "state/SheetLayout.h"

namespace tiles {

constexpr int kSheetWidth = 3008;
constexpr int kSheetHeight = 480;
constexpr int kTile = sheet::kTileSize;
constexpr int kTerrains = 9;
constexpr int kGround = 0;
constexpr int kThicket = 7;
// Columns of the terrain rows; open ground uses the first 32.
constexpr int kColumns = 94;
constexpr int kGroundColumns = 32;
constexpr int kLooks = 2;
constexpr int kFirstColoured = 32;
constexpr int kFirstCut = 63;

// Sides (edge mask: the neighbour there has the same terrain) and corners
// (cut, or with colour 1) as bits.
enum Side { North = 1, East = 2, South = 4, West = 8 };
enum Corner { NorthWest = 1, NorthEast = 2, SouthEast = 4, SouthWest = 8 };
constexpr Side kSides[] = {North, East, South, West};
constexpr Corner kCorners[] = {NorthWest, NorthEast, SouthEast, SouthWest};

struct Tile {
  int edgeMask = 15;
  int cutCorners = 0;
  int cornerColours = 0;
  int look = 0;
  bool operator==(const Tile&) const = default;
};

// The two sides that meet at a corner.
constexpr int SidesOf(Corner corner) {
  switch (corner) {
    case NorthWest:
      return North | West;
    case NorthEast:
      return North | East;
    case SouthEast:
      return South | East;
    default:
      return South | West;
  }
}

// The corners where both sides share the terrain: the only ones that can be
// cut or coloured (any corner of open ground can be coloured).
constexpr int ClosedCorners(int edgeMask) {
  int corners = 0;
  for (Corner corner : kCorners) {
    if ((edgeMask & SidesOf(corner)) == SidesOf(corner)) corners |= corner;
  }
  return corners;
}

// Every (edge mask, corner set) with a non-empty set of closed corners, in
// the order the sheet keeps coloured tiles and cut shapes.
inline const std::vector<Tile>& ClosedCornerSets() {
  static const std::vector<Tile> sets = [] {
    std::vector<Tile> all;
    for (int mask = 0; mask < 16; ++mask) {
      for (int corners = 1; corners < 16; ++corners) {
        if ((corners & ~ClosedCorners(mask)) == 0) all.push_back({mask, corners, 0, 0});
      }
    }
    return all;
  }();
  return sets;
}

// The tile in `column` of a terrain's row.
inline Tile TileIn(int terrain, int column) {
  if (terrain == kGround) return Tile{15, 0, column % 16, column / 16};
  if (column < kFirstColoured) return Tile{column % 16, 0, 0, column / 16};
  Tile set =
      ClosedCornerSets()[size_t(column < kFirstCut ? column - kFirstColoured : column - kFirstCut)];
  if (column < kFirstCut) return Tile{set.edgeMask, 0, set.cutCorners, 0};
  return Tile{set.edgeMask, set.cutCorners, 0, 0};
}

inline int ColumnOf(int terrain, const Tile& tile) {
  int columns = terrain == kGround ? kGroundColumns : kColumns;
  for (int column = 0; column < columns; ++column) {
    if (TileIn(terrain, column) == tile) return column;
  }
  return -1;
}

// Every tile of a terrain's row.
inline std::vector<Tile> TilesOf(int terrain) {
  std::vector<Tile> tiles;
  int columns = terrain == kGround ? kGroundColumns : kColumns;
  for (int column = 0; column < columns; ++column) tiles.push_back(TileIn(terrain, column));
  return tiles;
}

// The corners of a tile that may take colour 1.
inline int ColourableCorners(int terrain, const Tile& tile) {
  if (terrain == kGround) return 15;
  return tile.cutCorners != 0 ? 0 : ClosedCorners(tile.edgeMask);
}

}  // namespace tiles
