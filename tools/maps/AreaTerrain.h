// The kinds of ground of the three hunting areas and where each one's tiles
// lie in the area's tile sheet (art/ts0<area>.bmp). Shared by the tile
// painter and the map maker, so a map cell always points at the tile that
// shows its ground.
//
// Tile sheet, 1024 x 480 pixels:
//   y 0..287   ground tiles, 32 x 32: row = terrain (0..8), column =
//              16 * variation + edgeMask (variation 0..1, edgeMask 0..15)
//   y 288..383 cover sprites, 96 x 96 images: sprite k (1..10) at x = 96 (k - 1)
//   y 384..479 their masks (black where the sprite is, white elsewhere)
#pragma once

#include "state/SheetLayout.h"

namespace terrain {

constexpr int kSheetWidth = 1024;
constexpr int kSheetHeight = 480;
using sheet::kTileSize;
constexpr int kVariations = 2;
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
constexpr int kSameNorth = 1;
constexpr int kSameEast = 2;
constexpr int kSameSouth = 4;
constexpr int kSameWest = 8;

constexpr int TileX(int edgeMask, int variation) {
  return kTileSize * (16 * variation + edgeMask);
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
