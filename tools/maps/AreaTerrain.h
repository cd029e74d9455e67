// The kinds of ground of the three hunting areas and where each one's tiles
// lie in the area's tile sheet (art/ts0<area>.bmp). Shared by the tile
// painter and the map maker, so a map cell always points at the tile that
// shows its ground.
//
// Tile sheet, 3008 x 480 pixels (94 columns of 32-pixel tiles):
//   y 0..287   ground tiles, 32 x 32, row = terrain (0..8).
//              Row 0, open ground, has no edges (every other terrain fades
//              into it): column = 16 * look + cornerColours, look 0..1.
//              Rows 1..8, by the tile's shape and corner colours:
//                columns  0..31  16 * look + edgeMask, look 0..1, no cut
//                                corners, corner colours 0
//                columns 32..62  the 31 tiles without cut corners with
//                                corner colours, in order of edge mask,
//                                then of corner colours
//                columns 63..93  the 31 shapes with cut corners, in order of
//                                edge mask, then of cut corners
//   y 288..383 cover sprites, 96 x 96 images: sprite k (1..10) at
//              x = 96 (k - 1)
//   y 384..479 their masks (black where the sprite is, white elsewhere)
// Corner colours (TileCorners.h) let neighbouring tiles join without a
// border that every tile shares and that would repeat as a grid: the map
// gives each grid corner a colour, 0 or 1 where all four of its cells are
// open ground, or are one other terrain with no cut corners, 0 elsewhere.
// So only the corners a tile shares with its own kind on both sides take
// a colour (ColourableCorners).
// The open-ground row beyond its 32 tiles and the cover rows right of the
// sprites are unused: black image, white mask.
#pragma once

#include "TileSides.h"
#include "state/SheetLayout.h"

namespace terrain {

using sheet::kTileSize;
constexpr int kCoverSize = sheet::kCoverSpriteSize;
using sheet::kCoverImageTop;
using sheet::kCoverMaskTop;
constexpr int kCoverSprites = 10;

// Every area uses the same rows; what each looks like differs by area.
enum Terrain {
  Ground = 0,      // open ground: dirt, sand, short grass, scree, stubble
  Track = 1,       // wash, trail or farm track: open, a little different look
  Cover = 2,       // bird cover: grass and brush patches, field edges
  DenseCover = 3,  // denser brush that coveys drift toward
  HeavyCover = 4,  // thickets, timber: the densest cover still walkable
  Water = 5,       // creek, pond, stock tank, slough: blocked
  Rock = 6,        // cliffs, boulder fields, outcrops: blocked
  Thicket = 7,     // impenetrable thicket or deadfall: blocked
  Snow = 8,        // snow patches (area 2) or bare alkali flats: open ground
  TerrainCount = 9,
};

// Edge mask bits: set when the neighbour on that side has the same terrain,
// so the tile's texture runs on across that edge; clear where it meets other
// ground and the terrain fades out into the area's base ground.
constexpr int kSameNorth = kSideNorth;
constexpr int kSameEast = kSideEast;
constexpr int kSameSouth = kSideSouth;
constexpr int kSameWest = kSideWest;
constexpr int kEdgeMasks = 16;
constexpr int kAllSidesSame = 15;

// Corner bits, for cut corners and for corner colours alike.
constexpr int kNorthWest = kCornerNorthWest;
constexpr int kNorthEast = kCornerNorthEast;
constexpr int kSouthEast = kCornerSouthEast;
constexpr int kSouthWest = kCornerSouthWest;

// The sides beside a corner: north and west for north-west, and so on.
constexpr int SidesOfCorner(int corner) {
  switch (corner) {
    case kNorthWest:
      return kSameNorth | kSameWest;
    case kNorthEast:
      return kSameNorth | kSameEast;
    case kSouthEast:
      return kSameSouth | kSameEast;
    default:
      return kSameSouth | kSameWest;
  }
}

// The corners whose two sides both share the terrain.
constexpr int ClosedCorners(int edgeMask) {
  int corners = 0;
  for (int corner = kNorthWest; corner <= kSouthWest; corner <<= 1) {
    if ((edgeMask & SidesOfCorner(corner)) == SidesOfCorner(corner)) corners |= corner;
  }
  return corners;
}

// A tile's shape: its edge mask, and its cut corners: closed corners where
// the cell diagonally beyond is other ground, so the terrain rounds off
// round the corner point instead of running into it.
struct TileShape {
  int edgeMask = kAllSidesSame;
  int cutCorners = 0;
};

constexpr bool IsShape(TileShape shape) {
  return shape.edgeMask >= 0 && shape.edgeMask < kEdgeMasks && shape.cutCorners >= 0 &&
         (shape.cutCorners & ~ClosedCorners(shape.edgeMask)) == 0;
}

// The corners that may take colour 1: any corner of open ground (it has no
// edges); for another terrain the closed corners of a tile without cut
// corners.
constexpr int ColourableCorners(Terrain terrain, TileShape shape) {
  if (terrain == Ground) return kCornerSets - 1;
  return shape.cutCorners != 0 ? 0 : ClosedCorners(shape.edgeMask);
}

// Open ground, the commonest, and every tile with plain corners have two
// looks besides their corner colours; a tile with coloured corners or cut
// corners has one.
constexpr int kLooks = 2;

// The place of a set of closed corners (not empty) of an edge mask among
// all such sets, in order of edge mask, then of set: coloured tiles and cut
// shapes both lie in this order.
constexpr int ClosedCornerSetIndex(int edgeMask, int corners) {
  int index = 0;
  for (int mask = 0; mask < kEdgeMasks; ++mask) {
    for (int set = 1; set < kCornerSets; ++set) {
      if (mask == edgeMask && set == corners) return index;
      if ((set & ~ClosedCorners(mask)) == 0) ++index;
    }
  }
  return index;
}
constexpr int kClosedCornerSets = ClosedCornerSetIndex(kEdgeMasks, 0);  // 31

constexpr int kFirstColouredColumn = kEdgeMasks * kLooks;                  // 32
constexpr int kFirstCutColumn = kFirstColouredColumn + kClosedCornerSets;  // 63
constexpr int kTileColumns = kFirstCutColumn + kClosedCornerSets;          // 94

constexpr int kSheetWidth = kTileSize * kTileColumns;
constexpr int kSheetHeight = kCoverMaskTop + kCoverSize;

// `cornerColours` lies within ColourableCorners(terrain, shape).
constexpr int LooksOf(Terrain terrain, TileShape shape, int cornerColours) {
  if (terrain == Ground) return kLooks;
  return shape.cutCorners != 0 || cornerColours != 0 ? 1 : kLooks;
}

// The tile's column; `look` below LooksOf(terrain, shape, cornerColours).
constexpr int TileColumn(Terrain terrain, TileShape shape, int cornerColours, int look) {
  if (terrain == Ground) return kCornerSets * look + cornerColours;
  if (shape.cutCorners != 0)
    return kFirstCutColumn + ClosedCornerSetIndex(shape.edgeMask, shape.cutCorners);
  if (cornerColours != 0)
    return kFirstColouredColumn + ClosedCornerSetIndex(shape.edgeMask, cornerColours);
  return kEdgeMasks * look + shape.edgeMask;
}

constexpr int TileY(Terrain terrain) {
  return kTileSize * int(terrain);
}

// What the map cell says about each kind of ground.
constexpr int HabitatOf(Terrain terrain) {
  switch (terrain) {
    case Ground:
    case Track:
    case Snow:
      return 1;
    case Cover:
      return 2;
    case DenseCover:
      return 3;
    case HeavyCover:
      return 4;
    default:
      return 0;
  }
}
constexpr bool PassableOf(Terrain terrain) {
  return terrain != Water && terrain != Rock && terrain != Thicket;
}

// Cover sprites drawn over cells (Overlay value k, 1..10), by role; each area
// paints its own plants and rocks for each role.
enum CoverSprite {
  NoCover = 0,
  SmallBush = 1,    // low shrub over Cover
  TallGrass = 2,    // grass clump over Cover
  MediumBush = 3,   // over DenseCover
  LargeBush = 4,    // over HeavyCover or Thicket
  SmallTree = 5,    // over HeavyCover
  LargeTree = 6,    // over Thicket or HeavyCover
  Boulder = 7,      // over Rock or Ground
  RockPile = 8,     // over Rock
  WaterPlants = 9,  // reeds or cattails at Water's edge (on Cover cells)
  Feature = 10,     // the area's landmark: dead snag, fence post, stump
};

}  // namespace terrain
