// The sides and corners of a square ground tile as bits, as the tile
// painters and the map maker name them: a set of sides says which
// neighbours share the tile's ground (its edge mask), a set of corners
// which corners are cut or which take colour 1.
#pragma once

constexpr int kSideNorth = 1;
constexpr int kSideEast = 2;
constexpr int kSideSouth = 4;
constexpr int kSideWest = 8;

constexpr int kCornerNorthWest = 1;
constexpr int kCornerNorthEast = 2;
constexpr int kCornerSouthEast = 4;
constexpr int kCornerSouthWest = 8;
// Every set of corners, the empty one included.
constexpr int kCornerSets = 16;
