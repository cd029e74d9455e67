// The three areas' tile sheets as the content generator writes them: ground
// tiles that join without seams whatever lies beside them, show no grid and
// round off their corners, and cover sprites whose masks cut them out
// cleanly; nothing in them wears the hunter's blaze orange.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/Pictures.h"
#include "tools/TileLayout.h"

namespace {

using tiles::Corner;
using tiles::Side;
using tiles::Tile;

constexpr int kAreas = 3;
constexpr int kTile = tiles::kTile;
constexpr int kSprite = sheet::kCoverSpriteSize;
constexpr int kSpriteImageTop = sheet::kCoverImageTop;
constexpr int kSpriteMaskTop = sheet::kCoverMaskTop;
constexpr int kSprites = 10;

// Runs `check(area, sheet)` on every area's tile sheet of the right size.
template <typename Check>
void ForEachSheet(Check check) {
  std::vector<BuiltFile> sheets;
  for (int area = 1; area <= kAreas; ++area)
    sheets.push_back({"area " + std::to_string(area), "art/ts0" + std::to_string(area) + ".bmp"});
  ForEachBuiltPicture(sheets, tiles::kSheetWidth, tiles::kSheetHeight, check);
}

Rgb At(const Picture& sheet, int x, int y) {
  return RgbOf(sheet.At(x, y));
}

// A tile of the sheet: its terrain row and column.
struct Place {
  int terrain = 0;
  int column = 0;
};

Place PlaceOf(int terrain, const Tile& tile) {
  return {terrain, tiles::ColumnOf(terrain, tile)};
}

// Pixel (x, y) of a ground tile.
Rgb TileAt(const Picture& sheet, Place place, int x, int y) {
  return At(sheet, kTile * place.column + x, kTile * place.terrain + y);
}

// The i-th pixel along one edge of a tile, `depth` pixels in from it.
Rgb EdgeAt(const Picture& sheet, Place place, Side side, int i, int depth = 0) {
  switch (side) {
    case tiles::North:
      return TileAt(sheet, place, i, depth);
    case tiles::East:
      return TileAt(sheet, place, kTile - 1 - depth, i);
    case tiles::South:
      return TileAt(sheet, place, i, kTile - 1 - depth);
    default:
      return TileAt(sheet, place, depth, i);
  }
}

double Difference(Rgb a, Rgb b) {
  return (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue)) / 3.0;
}

std::string Describe(Place place) {
  Tile tile = tiles::TileIn(place.terrain, place.column);
  return "terrain " + std::to_string(place.terrain) + " column " + std::to_string(place.column) +
         " (mask " + std::to_string(tile.edgeMask) + ", cut " + std::to_string(tile.cutCorners) +
         ", colours " + std::to_string(tile.cornerColours) + ", look " + std::to_string(tile.look) +
         ")";
}

// Two tiles side by side, `first` west of `second` (across East) or north
// of it (across South), as some map could lay them.
struct Pair {
  bool terrainFirst = true;  // else open ground
  Tile first;
  bool terrainSecond = true;
  Tile second;
  Side across = tiles::East;
  auto Key() const {
    return std::make_tuple(terrainFirst, first.edgeMask, first.cutCorners, first.cornerColours,
                           first.look, terrainSecond, second.edgeMask, second.cutCorners,
                           second.cornerColours, second.look, across);
  }
  bool operator<(const Pair& other) const { return Key() < other.Key(); }
};

// A little piece of map, `width` x `height` cells, each the terrain (bit
// set) or open ground; the pair lies at (1, 1) and the cell east or south
// of it, so all their neighbours are in the piece.
struct Piece {
  int width;
  int height;
  unsigned cells;
  bool Terrain(int x, int y) const { return (cells >> unsigned(y * width + x)) & 1u; }
};

// The shape of a terrain cell of the piece.
Tile ShapeIn(const Piece& piece, int x, int y) {
  struct Step {
    int dx;
    int dy;
  };
  const Step sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const Step corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  Tile tile;
  tile.edgeMask = 0;
  for (int side = 0; side < 4; ++side) {
    if (piece.Terrain(x + sides[side].dx, y + sides[side].dy)) tile.edgeMask |= tiles::kSides[side];
  }
  int closed = tiles::ClosedCorners(tile.edgeMask);
  for (int corner = 0; corner < 4; ++corner) {
    if ((closed & tiles::kCorners[corner]) &&
        !piece.Terrain(x + corners[corner].dx, y + corners[corner].dy))
      tile.cutCorners |= tiles::kCorners[corner];
  }
  return tile;
}

// A corner that two tiles side by side share: which corner it is of each,
// and the four cells of the piece round it.
struct SharedCorner {
  Corner ofFirst;
  Corner ofSecond;
  int cells[4][2];
};
constexpr SharedCorner kSharedEast[2] = {
    {tiles::NorthEast, tiles::NorthWest, {{1, 0}, {2, 0}, {1, 1}, {2, 1}}},
    {tiles::SouthEast, tiles::SouthWest, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}}};
constexpr SharedCorner kSharedSouth[2] = {
    {tiles::SouthWest, tiles::NorthWest, {{0, 1}, {1, 1}, {0, 2}, {1, 2}}},
    {tiles::SouthEast, tiles::NorthEast, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}}};

int KindOf(bool terrain) {
  return terrain ? 1 : tiles::kGround;
}

// A shared corner can have colour 1 where its four cells are one kind of
// ground and both tiles can show a colour there.
bool CanColour(const Piece& piece, const SharedCorner& corner, bool terrain, const Tile& first,
               const Tile& second) {
  for (const auto& cell : corner.cells) {
    if (piece.Terrain(cell[0], cell[1]) != terrain) return false;
  }
  return (tiles::ColourableCorners(KindOf(terrain), first) & corner.ofFirst) &&
         (tiles::ColourableCorners(KindOf(terrain), second) & corner.ofSecond);
}

int LooksOf(bool terrain, const Tile& tile) {
  bool plain = tile.cutCorners == 0 && tile.cornerColours == 0;
  return !terrain || plain ? tiles::kLooks : 1;
}

void AddPairs(std::set<Pair>& pairs, const Piece& piece, Side across) {
  const bool east = across == tiles::East;
  const SharedCorner* shared = east ? kSharedEast : kSharedSouth;
  const int secondX = east ? 2 : 1;
  const int secondY = east ? 1 : 2;
  const bool terrainFirst = piece.Terrain(1, 1);
  const bool terrainSecond = piece.Terrain(secondX, secondY);
  const Tile first = terrainFirst ? ShapeIn(piece, 1, 1) : Tile{};
  const Tile second = terrainSecond ? ShapeIn(piece, secondX, secondY) : Tile{};
  for (int colours = 0; colours < 4; ++colours) {
    Pair pair{terrainFirst, first, terrainSecond, second, across};
    bool possible = true;
    for (int corner = 0; corner < 2; ++corner) {
      if (!(colours & (1 << corner))) continue;
      possible = possible && terrainFirst == terrainSecond &&
                 CanColour(piece, shared[corner], terrainFirst, first, second);
      pair.first.cornerColours |= shared[corner].ofFirst;
      pair.second.cornerColours |= shared[corner].ofSecond;
    }
    if (!possible) continue;
    const int looksFirst = LooksOf(terrainFirst, pair.first);
    const int looksSecond = LooksOf(terrainSecond, pair.second);
    for (pair.first.look = 0; pair.first.look < looksFirst; ++pair.first.look) {
      for (pair.second.look = 0; pair.second.look < looksSecond; ++pair.second.look)
        pairs.insert(pair);
    }
  }
}

// Every pair of tiles a map can lay side by side, with every colouring of
// the two corners they share and every look.
std::vector<Pair> PairsSideBySide() {
  std::set<Pair> pairs;
  for (Side across : {tiles::East, tiles::South}) {
    const bool east = across == tiles::East;
    const int width = east ? 4 : 3;
    const int height = east ? 3 : 4;
    for (unsigned cells = 0; cells < (1u << unsigned(width * height)); ++cells)
      AddPairs(pairs, Piece{width, height, cells}, across);
  }
  return {pairs.begin(), pairs.end()};
}

// Open ground's tiles all join: the two outer pixels along an edge are the
// same in every tile with the same colours at that edge's two corners.
TEST(TileSheetsTest, OpenGroundTilesShareEachEdgeWithTilesOfItsCornerColours) {
  const Corner ends[4][2] = {{tiles::NorthWest, tiles::NorthEast},
                             {tiles::NorthEast, tiles::SouthEast},
                             {tiles::SouthWest, tiles::SouthEast},
                             {tiles::NorthWest, tiles::SouthWest}};
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (const Tile& tile : tiles::TilesOf(tiles::kGround)) {
      for (int side = 0; side < 4; ++side) {
        Tile model{15, 0, tile.cornerColours & (ends[side][0] | ends[side][1]), 0};
        for (int depth = 0; depth < 2; ++depth) {
          for (int i = 0; i < kTile; ++i) {
            ASSERT_EQ(EdgeAt(sheet, PlaceOf(tiles::kGround, tile), tiles::kSides[side], i, depth),
                      EdgeAt(sheet, PlaceOf(tiles::kGround, model), tiles::kSides[side], i, depth))
                << area << ", " << Describe(PlaceOf(tiles::kGround, tile)) << ", side "
                << tiles::kSides[side] << ", depth " << depth << ", pixel " << i;
          }
        }
      }
    }
  });
}

// Whatever a map lays side by side joins: the step across the tiles' border
// is no bigger than the ordinary step between neighbouring pixels just
// inside them. Every terrain against itself and against open ground, with
// every shape, corner colouring and look the two tiles can have.
TEST(TileSheetsTest, TilesThatCanLieSideBySideJoinWithoutASeam) {
  const std::vector<Pair> pairs = PairsSideBySide();
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (int terrain = 1; terrain < tiles::kTerrains; ++terrain) {
      for (const Pair& pair : pairs) {
        Place first = PlaceOf(pair.terrainFirst ? terrain : tiles::kGround, pair.first);
        Place second = PlaceOf(pair.terrainSecond ? terrain : tiles::kGround, pair.second);
        ASSERT_GE(first.column, 0) << area << ": no tile for a shape a map can have";
        ASSERT_GE(second.column, 0) << area << ": no tile for a shape a map can have";
        Side back = pair.across == tiles::East ? tiles::West : tiles::North;
        double seam = 0;
        double inside = 0;
        for (int i = 0; i < kTile; ++i) {
          Rgb last = EdgeAt(sheet, first, pair.across, i);
          Rgb next = EdgeAt(sheet, second, back, i);
          seam += Difference(last, next) / kTile;
          inside += (Difference(last, EdgeAt(sheet, first, pair.across, i, 1)) +
                     Difference(next, EdgeAt(sheet, second, back, i, 1))) /
                    (2 * kTile);
        }
        EXPECT_LE(seam, 2 * inside + 4) << area << ", " << Describe(first) << " then "
                                        << Describe(second) << " across side " << pair.across;
      }
    }
  });
}

// Where the neighbour is other ground, a terrain has faded out before the
// edge: the border is plain open ground, which joins whatever lies next to
// it; and it rounds off before a corner it cuts, so an inner corner of its
// outline is round instead of a notch: the corner pixel is plain ground.
TEST(TileSheetsTest, TerrainsFadeToOpenGroundWhereTheyMeetOtherGround) {
  const Place plainGround = PlaceOf(tiles::kGround, Tile{});
  const int cornerX[4] = {0, kTile - 1, kTile - 1, 0};
  const int cornerY[4] = {0, 0, kTile - 1, kTile - 1};
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (int terrain = 1; terrain < tiles::kTerrains; ++terrain) {
      for (const Tile& tile : tiles::TilesOf(terrain)) {
        Place place = PlaceOf(terrain, tile);
        for (Side side : tiles::kSides) {
          if (tile.edgeMask & side) continue;
          for (int i = 0; i < kTile; ++i) {
            ASSERT_EQ(EdgeAt(sheet, place, side, i), EdgeAt(sheet, plainGround, side, i))
                << area << ", " << Describe(place) << ", side " << side << ", pixel " << i;
          }
        }
        for (int corner = 0; corner < 4; ++corner) {
          if (!(tile.cutCorners & tiles::kCorners[corner])) continue;
          const int x = cornerX[corner];
          const int y = cornerY[corner];
          ASSERT_EQ(TileAt(sheet, place, x, y), TileAt(sheet, plainGround, x, y))
              << area << ", " << Describe(place) << ", cut corner " << tiles::kCorners[corner];
        }
      }
    }
  });
}

// Each terrain row actually shows something other than plain ground.
TEST(TileSheetsTest, EveryTerrainLooksUnlikeOpenGround) {
  ForEachSheet([](const std::string& area, const Picture& sheet) {
    for (int terrain = 1; terrain < tiles::kTerrains; ++terrain) {
      double difference = 0;
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
          difference += Difference(TileAt(sheet, PlaceOf(terrain, Tile{}), x, y),
                                   TileAt(sheet, PlaceOf(tiles::kGround, Tile{}), x, y));
      EXPECT_GT(difference / (kTile * kTile), 10.0) << area << ", terrain " << terrain;
    }
  });
}

// Open ground, and the inside of every other terrain, fill most of the
// field: no two of their tiles may look alike inside, or the field shows
// the same tile again and again in a grid. Tracks are the exception: the
// path along them covers their middle alike in every look.
TEST(TileSheetsTest, NoTwoInsideTilesLookAlike) {
  constexpr int kTrack = 1;
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (int terrain = 0; terrain < tiles::kTerrains; ++terrain) {
      if (terrain == kTrack) continue;
      std::vector<Place> insides;
      for (const Tile& tile : tiles::TilesOf(terrain)) {
        if (tile.edgeMask == 15 && tile.cutCorners == 0) insides.push_back(PlaceOf(terrain, tile));
      }
      ASSERT_GE(insides.size(), 17u) << area << ", terrain " << terrain;
      for (size_t a = 0; a < insides.size(); ++a) {
        for (size_t b = a + 1; b < insides.size(); ++b) {
          double difference = 0;
          for (int y = 8; y < kTile - 8; ++y)
            for (int x = 8; x < kTile - 8; ++x)
              difference +=
                  Difference(TileAt(sheet, insides[a], x, y), TileAt(sheet, insides[b], x, y));
          EXPECT_GT(difference / 256, 6.0)
              << area << ", " << Describe(insides[a]) << " and " << Describe(insides[b]);
        }
      }
    }
  });
}

// A thicket's outer corner, where two sides meet other ground, is rounded
// right across the tile, so a diagonal edge of thicket cells reads as a
// curve rather than 32-pixel stair steps: 11 pixels in from both open
// sides, the thicket has already given way to plain ground.
TEST(TileSheetsTest, ThicketCornersAreRoundedAcrossTheTile) {
  struct OuterCorner {
    int edgeMask;  // the two other sides run on into thicket
    int x;
    int y;
  };
  const OuterCorner corners[] = {{tiles::South | tiles::West, kTile - 1 - 11, 11},
                                 {tiles::North | tiles::West, kTile - 1 - 11, kTile - 1 - 11},
                                 {tiles::North | tiles::East, 11, kTile - 1 - 11},
                                 {tiles::South | tiles::East, 11, 11}};
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (const OuterCorner& corner : corners) {
      for (int look = 0; look < tiles::kLooks; ++look) {
        Place thicket = PlaceOf(tiles::kThicket, Tile{corner.edgeMask, 0, 0, look});
        Place ground = PlaceOf(tiles::kGround, Tile{15, 0, 0, look});
        EXPECT_EQ(TileAt(sheet, thicket, corner.x, corner.y),
                  TileAt(sheet, ground, corner.x, corner.y))
            << area << ", " << Describe(thicket);
      }
    }
  });
}

// The game ANDs the mask and then ORs the image: the mask must be pure
// black or white, the image black wherever the mask lets the field show,
// and the sprite must leave most of its square open (it is drawn over the
// hunter and the dog) without being empty.
TEST(TileSheetsTest, CoverSpritesAreCleanOpenCutOuts) {
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (int sprite = 1; sprite <= kSprites; ++sprite) {
      SCOPED_TRACE(area + ", sprite " + std::to_string(sprite));
      int left = kSprite * (sprite - 1);
      int covered = 0;
      for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
          Rgb mask = At(sheet, left + x, kSpriteMaskTop + y);
          Rgb image = At(sheet, left + x, kSpriteImageTop + y);
          ASSERT_TRUE(mask == black || mask == white) << "mask at " << x << ", " << y;
          if (mask == white) {
            ASSERT_EQ(image, black) << "image at " << x << ", " << y;
          }
          covered += mask == black ? 1 : 0;
        }
      }
      double share = static_cast<double>(covered) / (kSprite * kSprite);
      EXPECT_GT(share, 0.05);
      EXPECT_LT(share, 0.70);
    }
  });
}

// The hunter's blaze orange: a bright, strongly saturated orange, hue 12 to
// 32 degrees, as his vest and cap show it in the light.
bool IsBlazeOrange(Rgb colour) {
  int high = std::max({colour.red, colour.green, colour.blue});
  int low = std::min({colour.red, colour.green, colour.blue});
  if (high < 0.7 * 255 || high - low < 0.7 * high || colour.red != high) return false;
  double hue = 60.0 * (colour.green - colour.blue) / double(high - low);
  return hue >= 12.0 && hue <= 32.0;
}

int BlazeOrangePixels(const Picture& picture, int left, int top, int width, int height) {
  int count = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) count += IsBlazeOrange(At(picture, x, y)) ? 1 : 0;
  return count;
}

// Blaze orange is how the player finds the hunter on the field at a glance:
// no ground tile and no cover sprite of any area shows it in more than a
// handful of pixels, while the hunter wears it in hundreds.
TEST(TileSheetsTest, OnlyTheHunterWearsBlazeOrange) {
  constexpr int kHandful = 8;
  const std::optional<Picture> hunter = BuiltPicture("art/hs01.bmp");
  ASSERT_TRUE(hunter);
  EXPECT_GT(BlazeOrangePixels(*hunter, 0, 0, 400, 400), 1000) << "the hunter's own sheet";
  ForEachSheet([&](const std::string& area, const Picture& sheet) {
    for (int terrain = 0; terrain < tiles::kTerrains; ++terrain) {
      EXPECT_LE(BlazeOrangePixels(sheet, 0, kTile * terrain, tiles::kSheetWidth, kTile), kHandful)
          << area << ", terrain " << terrain;
    }
    for (int sprite = 1; sprite <= kSprites; ++sprite) {
      EXPECT_LE(BlazeOrangePixels(sheet, kSprite * (sprite - 1), kSpriteImageTop, kSprite, kSprite),
                kHandful)
          << area << ", sprite " << sprite;
    }
  });
}

}  // namespace
