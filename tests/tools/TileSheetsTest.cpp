// The three areas' tile sheets as the content generator writes them: ground
// tiles that join without seams whatever lies beside them, and cover sprites
// whose masks cut them out cleanly.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/SheetLayout.h"
#include "support/Pictures.h"

namespace {

constexpr int kAreas = 3;

// The sheet's layout, which the map files point into.
constexpr int kSheetWidth = 1024;
constexpr int kSheetHeight = 480;
constexpr int kTile = sheet::kTileSize;
constexpr int kTerrains = 9;
constexpr int kVariations = 2;
constexpr int kEdgeMasks = 16;
constexpr int kSprite = sheet::kCoverSpriteSize;
constexpr int kSpriteImageTop = sheet::kCoverImageTop;
constexpr int kSpriteMaskTop = sheet::kCoverMaskTop;
constexpr int kSprites = 10;
constexpr int kGround = 0;

// Edge-mask bits: the neighbour on that side has the same terrain.
enum Side { North, East, South, West };

// Runs `check(area, sheet)` on every area's tile sheet of the right size.
template <typename Check>
void ForEachSheet(Check check) {
  std::vector<BuiltFile> sheets;
  for (int area = 1; area <= kAreas; ++area)
    sheets.push_back({"area " + std::to_string(area), "art/ts0" + std::to_string(area) + ".bmp"});
  ForEachBuiltPicture(sheets, kSheetWidth, kSheetHeight, check);
}

Rgb At(const Picture& sheet, int x, int y) {
  return RgbOf(sheet.At(x, y));
}

// Pixel (x, y) of a ground tile.
Rgb TileAt(const Picture& sheet, int terrain, int variation, int edgeMask, int x, int y) {
  return At(sheet, kTile * (16 * variation + edgeMask) + x, kTile * terrain + y);
}

// The i-th pixel along one edge of a tile, `depth` pixels in from it.
Rgb EdgeAt(const Picture& sheet, int terrain, int variation, int edgeMask, Side side, int i,
           int depth = 0) {
  switch (side) {
    case North:
      return TileAt(sheet, terrain, variation, edgeMask, i, depth);
    case East:
      return TileAt(sheet, terrain, variation, edgeMask, kTile - 1 - depth, i);
    case South:
      return TileAt(sheet, terrain, variation, edgeMask, i, kTile - 1 - depth);
    default:
      return TileAt(sheet, terrain, variation, edgeMask, depth, i);
  }
}

double Difference(Rgb a, Rgb b) {
  return (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue)) / 3.0;
}

constexpr Side kSides[] = {North, East, South, West};

// Plain ground looks the same at its edges in every variation and edge
// mask, so any ground tile joins any other.
TEST(TileSheetsTest, GroundTilesAllHaveTheBaseGroundsEdges) {
  ForEachSheet([](const std::string& area, const Picture& sheet) {
    for (int variation = 0; variation < kVariations; ++variation) {
      for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
        for (Side side : kSides) {
          for (int i = 0; i < kTile; ++i) {
            ASSERT_EQ(EdgeAt(sheet, kGround, variation, edgeMask, side, i),
                      EdgeAt(sheet, kGround, 0, 0, side, i))
                << area << ", variation " << variation << ", mask " << edgeMask << ", side " << side
                << ", pixel " << i;
          }
        }
      }
    }
  });
}

// Where the neighbour is other ground, a terrain has faded out before the
// edge: the border is base ground, which joins whatever lies next to it.
TEST(TileSheetsTest, TerrainsFadeToBaseGroundAtEdgesTheyDoNotShare) {
  ForEachSheet([](const std::string& area, const Picture& sheet) {
    for (int terrain = 1; terrain < kTerrains; ++terrain) {
      for (int variation = 0; variation < kVariations; ++variation) {
        for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
          for (Side side : kSides) {
            if (edgeMask & (1 << side)) continue;
            for (int i = 0; i < kTile; ++i) {
              ASSERT_EQ(EdgeAt(sheet, terrain, variation, edgeMask, side, i),
                        EdgeAt(sheet, kGround, 0, 0, side, i))
                  << area << ", terrain " << terrain << ", variation " << variation << ", mask "
                  << edgeMask << ", side " << side << ", pixel " << i;
            }
          }
        }
      }
    }
  });
}

// Variations differ only inside the tile, so either may lie next to either.
TEST(TileSheetsTest, VariationsShareTheirBorders) {
  ForEachSheet([](const std::string& area, const Picture& sheet) {
    for (int terrain = 0; terrain < kTerrains; ++terrain) {
      for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
        for (Side side : kSides) {
          for (int depth = 0; depth < 2; ++depth) {
            for (int i = 0; i < kTile; ++i) {
              ASSERT_EQ(EdgeAt(sheet, terrain, 0, edgeMask, side, i, depth),
                        EdgeAt(sheet, terrain, 1, edgeMask, side, i, depth))
                  << area << ", terrain " << terrain << ", mask " << edgeMask << ", side " << side
                  << ", depth " << depth << ", pixel " << i;
            }
          }
        }
      }
    }
  });
}

// A terrain surrounded by itself repeats every tile: the step across a tile
// border (last column to first) is no bigger than the ordinary step between
// neighbouring pixels just inside it.
TEST(TileSheetsTest, TerrainRunsOnSeamlesslyIntoItsOwnKind) {
  constexpr int kSurrounded = 15;
  ForEachSheet([](const std::string& area, const Picture& sheet) {
    for (int terrain = 0; terrain < kTerrains; ++terrain) {
      for (int variation = 0; variation < kVariations; ++variation) {
        for (Side side : {East, South}) {
          Side opposite = side == East ? West : North;
          double seam = 0;
          double inside = 0;
          for (int i = 0; i < kTile; ++i) {
            Rgb last = EdgeAt(sheet, terrain, variation, kSurrounded, side, i);
            Rgb first = EdgeAt(sheet, terrain, variation, kSurrounded, opposite, i);
            seam += Difference(last, first) / kTile;
            inside +=
                (Difference(last, EdgeAt(sheet, terrain, variation, kSurrounded, side, i, 1)) +
                 Difference(first,
                            EdgeAt(sheet, terrain, variation, kSurrounded, opposite, i, 1))) /
                (2 * kTile);
          }
          EXPECT_LE(seam, 2 * inside + 4) << area << ", terrain " << terrain << ", variation "
                                          << variation << ", side " << side;
        }
      }
    }
  });
}

// Each terrain row actually shows something other than plain ground.
TEST(TileSheetsTest, EveryTerrainLooksUnlikeBaseGround) {
  ForEachSheet([](const std::string& area, const Picture& sheet) {
    for (int terrain = 1; terrain < kTerrains; ++terrain) {
      double difference = 0;
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
          difference +=
              Difference(TileAt(sheet, terrain, 0, 15, x, y), TileAt(sheet, kGround, 0, 15, x, y));
      EXPECT_GT(difference / (kTile * kTile), 10.0) << area << ", terrain " << terrain;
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

}  // namespace
