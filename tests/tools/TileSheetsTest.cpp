// The three areas' tile sheets as the content generator writes them: ground
// tiles that join without seams whatever lies beside them, and cover sprites
// whose masks cut them out cleanly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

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

struct SurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

struct Colour {
  int red, green, blue;
  bool operator==(const Colour&) const = default;
};

void PrintTo(const Colour& colour, std::ostream* out) {
  *out << "(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

class TileSheetTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string name = "ts0" + std::to_string(GetParam()) + ".bmp";
    std::filesystem::path file = BuildDirectory() / "art" / name;
    Picture loaded(SDL_LoadBMP(file.string().c_str()));
    ASSERT_TRUE(loaded) << file << ": " << SDL_GetError();
    sheet.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->w, kSheetWidth);
    ASSERT_EQ(sheet->h, kSheetHeight);
  }

  Colour At(int x, int y) const {
    auto row = static_cast<const uint8_t*>(sheet->pixels) + y * sheet->pitch;
    uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return Colour{int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
  }

  // Pixel (x, y) of a ground tile.
  Colour TileAt(int terrain, int variation, int edgeMask, int x, int y) const {
    return At(kTile * (16 * variation + edgeMask) + x, kTile * terrain + y);
  }

  // The i-th pixel along one edge of a tile, `depth` pixels in from it.
  Colour EdgeAt(int terrain, int variation, int edgeMask, Side side, int i, int depth = 0) const {
    switch (side) {
      case North:
        return TileAt(terrain, variation, edgeMask, i, depth);
      case East:
        return TileAt(terrain, variation, edgeMask, kTile - 1 - depth, i);
      case South:
        return TileAt(terrain, variation, edgeMask, i, kTile - 1 - depth);
      default:
        return TileAt(terrain, variation, edgeMask, depth, i);
    }
  }

  Picture sheet;
};

double Difference(Colour a, Colour b) {
  return (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue)) / 3.0;
}

constexpr Side kSides[] = {North, East, South, West};

// Plain ground looks the same at its edges in every variation and edge
// mask, so any ground tile joins any other.
TEST_P(TileSheetTest, GroundTilesAllHaveTheBaseGroundsEdges) {
  for (int variation = 0; variation < kVariations; ++variation) {
    for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
      for (Side side : kSides) {
        for (int i = 0; i < kTile; ++i) {
          ASSERT_EQ(EdgeAt(kGround, variation, edgeMask, side, i), EdgeAt(kGround, 0, 0, side, i))
              << "variation " << variation << ", mask " << edgeMask << ", side " << side
              << ", pixel " << i;
        }
      }
    }
  }
}

// Where the neighbour is other ground, a terrain has faded out before the
// edge: the border is base ground, which joins whatever lies next to it.
TEST_P(TileSheetTest, TerrainsFadeToBaseGroundAtEdgesTheyDoNotShare) {
  for (int terrain = 1; terrain < kTerrains; ++terrain) {
    for (int variation = 0; variation < kVariations; ++variation) {
      for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
        for (Side side : kSides) {
          if (edgeMask & (1 << side)) continue;
          for (int i = 0; i < kTile; ++i) {
            ASSERT_EQ(EdgeAt(terrain, variation, edgeMask, side, i), EdgeAt(kGround, 0, 0, side, i))
                << "terrain " << terrain << ", variation " << variation << ", mask " << edgeMask
                << ", side " << side << ", pixel " << i;
          }
        }
      }
    }
  }
}

// Variations differ only inside the tile, so either may lie next to either.
TEST_P(TileSheetTest, VariationsShareTheirBorders) {
  for (int terrain = 0; terrain < kTerrains; ++terrain) {
    for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
      for (Side side : kSides) {
        for (int depth = 0; depth < 2; ++depth) {
          for (int i = 0; i < kTile; ++i) {
            ASSERT_EQ(EdgeAt(terrain, 0, edgeMask, side, i, depth),
                      EdgeAt(terrain, 1, edgeMask, side, i, depth))
                << "terrain " << terrain << ", mask " << edgeMask << ", side " << side << ", depth "
                << depth << ", pixel " << i;
          }
        }
      }
    }
  }
}

// A terrain surrounded by itself repeats every tile: the step across a tile
// border (last column to first) is no bigger than the ordinary step between
// neighbouring pixels just inside it.
TEST_P(TileSheetTest, TerrainRunsOnSeamlesslyIntoItsOwnKind) {
  constexpr int kSurrounded = 15;
  for (int terrain = 0; terrain < kTerrains; ++terrain) {
    for (int variation = 0; variation < kVariations; ++variation) {
      for (Side side : {East, South}) {
        Side opposite = side == East ? West : North;
        double seam = 0;
        double inside = 0;
        for (int i = 0; i < kTile; ++i) {
          Colour last = EdgeAt(terrain, variation, kSurrounded, side, i);
          Colour first = EdgeAt(terrain, variation, kSurrounded, opposite, i);
          seam += Difference(last, first) / kTile;
          inside += (Difference(last, EdgeAt(terrain, variation, kSurrounded, side, i, 1)) +
                     Difference(first, EdgeAt(terrain, variation, kSurrounded, opposite, i, 1))) /
                    (2 * kTile);
        }
        EXPECT_LE(seam, 2 * inside + 4)
            << "terrain " << terrain << ", variation " << variation << ", side " << side;
      }
    }
  }
}

// Each terrain row actually shows something other than plain ground.
TEST_P(TileSheetTest, EveryTerrainLooksUnlikeBaseGround) {
  for (int terrain = 1; terrain < kTerrains; ++terrain) {
    double difference = 0;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x)
        difference += Difference(TileAt(terrain, 0, 15, x, y), TileAt(kGround, 0, 15, x, y));
    EXPECT_GT(difference / (kTile * kTile), 10.0) << "terrain " << terrain;
  }
}

// The game ANDs the mask and then ORs the image: the mask must be pure
// black or white, the image black wherever the mask lets the field show,
// and the sprite must leave most of its square open (it is drawn over the
// hunter and the dog) without being empty.
TEST_P(TileSheetTest, CoverSpritesAreCleanOpenCutOuts) {
  const Colour black{0, 0, 0};
  const Colour white{255, 255, 255};
  for (int sprite = 1; sprite <= kSprites; ++sprite) {
    SCOPED_TRACE("sprite " + std::to_string(sprite));
    int left = kSprite * (sprite - 1);
    int covered = 0;
    for (int y = 0; y < kSprite; ++y) {
      for (int x = 0; x < kSprite; ++x) {
        Colour mask = At(left + x, kSpriteMaskTop + y);
        Colour image = At(left + x, kSpriteImageTop + y);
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
}

INSTANTIATE_TEST_SUITE_P(Areas, TileSheetTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Area" + std::to_string(info.param);
                         });

}  // namespace
