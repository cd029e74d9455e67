#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/HuntFrames.h"
#include "core/StoredPictures.h"
#include "field/BitmapText.h"
#include "field/FieldView.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

using sheet::kTileSize;

constexpr uint32_t kLeftover = 0x123456u;
constexpr int kHunterTile = 40;
constexpr int kStandingPixel = 256;
constexpr int kStandingFrame = 6;
constexpr int kPoseFrame = 2;

// As the shooting scene leaves them.
template <size_t N>
void HideAndDisable(std::array<Hotspot, N>& hotspots) {
  for (Hotspot& hotspot : hotspots) {
    SetEnabled(hotspot, false);
    SetVisible(hotspot, false);
  }
}

bool OnMap(int x, int y) {
  return x >= kMapMin && x <= kMapMax && y >= kMapMin && y <= kMapMax;
}

int PositiveRemainder(int value, int divisor) {
  return ((value % divisor) + divisor) % divisor;
}

// The frame as the rules describe it, built pixel by pixel on a copy of
// picWork, to be compared with what DrawFieldMap drew.
struct Model {
  Surface work;
  const GameState& game;

  int CellX(int tileX) const { return kTileSize * (tileX - game.ViewX); }
  int CellY(int tileY) const { return kTileSize * (tileY - game.ViewY); }

  uint32_t& At(int x, int y) { return work.pixels[size_t(y) * size_t(work.width) + size_t(x)]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < work.width && y < work.height; }

  void Ground() {
    for (int x = game.ViewX; x <= game.ViewX + 16; ++x) {
      for (int y = game.ViewY; y <= game.ViewY + 16; ++y) {
        if (!OnMap(x, y)) continue;
        const MapCell& cell = game.FieldMap(x, y);
        for (int j = 0; j < kTileSize; ++j) {
          for (int i = 0; i < kTileSize; ++i) {
            At(CellX(x) + i, CellY(y) + j) =
                PixelAt(game.picTile, cell.SheetX + i, cell.SheetY + j);
          }
        }
      }
    }
  }

  void Sprite(int x, int y, int size, const Surface& sheet, int imageX, int imageY, int maskX,
              int maskY) {
    for (int j = 0; j < size; ++j) {
      for (int i = 0; i < size; ++i) {
        if (!Inside(x + i, y + j)) continue;
        uint32_t& pixel = At(x + i, y + j);
        pixel =
            (pixel & PixelAt(sheet, maskX + i, maskY + j)) | PixelAt(sheet, imageX + i, imageY + j);
      }
    }
  }

  void Hunter(int frame) {
    constexpr int kSize = sheet::kHunterSize;
    Sprite(CellX(game.HunterX), CellY(game.HunterY), kSize, game.picSprites, kSize * frame,
           kSize * game.HunterFacing, kSize * frame,
           kSize * game.HunterFacing + sheet::kHunterMaskOffset);
  }

  void Dog(int x, int y) {
    constexpr int kSize = sheet::kDogSize;
    const int sheetX = sheet::kDogSheetLeft + kSize * game.Dog.Frame;
    const int sheetY = kSize * game.Dog.Facing;
    Sprite(x, y, kSize, game.picSprites, sheetX, sheetY, sheetX, sheetY + sheet::kDogMaskOffset);
  }

  void Cover(int tileX, int tileY, int sprite) {
    constexpr int kSize = sheet::kCoverSpriteSize;
    const int sheetX = kSize * (sprite - 1);
    Sprite(CellX(tileX) - kTileSize, CellY(tileY) - kTileSize, kSize, game.picTile, sheetX,
           sheet::kCoverImageTop, sheetX, sheet::kCoverMaskTop);
  }

  void Marker(const Covey& covey, const FlushBird& bird) {
    Sprite(CellX(covey.TileX) + bird.SpotX, CellY(covey.TileY) + bird.SpotY, 8, game.picAlpha, 300,
           84, 300, 92);
  }
};

class FieldViewTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    ASSERT_TRUE(LoadPicture(game->picTile, "art/ts01.bmp"));
    ASSERT_TRUE(LoadPicture(game->picSprites, "art/hs01.bmp"));
    ASSERT_EQ(game->picWork.width, sheet::kFieldWorkSize);
    ASSERT_EQ(game->picWork.height, sheet::kFieldWorkSize);
    StandHunterAt(kHunterTile, kHunterTile);
    game->HunterFacing = 3;
    // The dog waits well outside the view unless a test brings it in.
    game->Dog.TileX = int16_t(game->ViewX - 20);
    game->Dog.TileY = int16_t(game->ViewY - 20);
  }

  // Centres the view on the hunter, lays varied ground tiles over every map
  // cell of the view and leaves a colour in picWork that the frame must
  // paint over wherever it draws.
  void StandHunterAt(int x, int y) {
    game->HunterX = int16_t(x);
    game->HunterY = int16_t(y);
    game->ViewX = int16_t(x - 8);
    game->ViewY = int16_t(y - 8);
    for (int cellX = game->ViewX; cellX <= game->ViewX + 16; ++cellX) {
      for (int cellY = game->ViewY; cellY <= game->ViewY + 16; ++cellY) {
        if (!OnMap(cellX, cellY)) continue;
        MapCell& cell = game->FieldMap(cellX, cellY);
        cell.SheetX = int16_t(kTileSize * PositiveRemainder(3 * cellX + cellY, 8));
        cell.SheetY = int16_t(kTileSize * PositiveRemainder(cellX + 2 * cellY, 9));
      }
    }
    std::fill(game->picWork.pixels.begin(), game->picWork.pixels.end(), kLeftover);
  }

  Model Start() const { return Model{game->picWork, *game}; }

  // The whole of picWork as the model has it, and the visible field on the
  // hunting screen as the middle 480x480 of it.
  void ExpectFrame(const Model& model) const {
    EXPECT_EQ(game->picWork.pixels, model.work.pixels);
    int differing = 0;
    for (int y = 0; y < sheet::kFieldShownSize; ++y) {
      for (int x = 0; x < sheet::kFieldShownSize; ++x) {
        differing +=
            PixelAt(game->picPlay, x, y) != PixelAt(game->picWork, x + kTileSize, y + kTileSize);
      }
    }
    EXPECT_EQ(differing, 0) << "pixels of the screen's field unlike picWork";
  }

  // Whether the 50x50 block at the standing hunter's place equals the model's.
  bool HunterBlockMatches(const Model& model) const {
    for (int y = kStandingPixel; y < kStandingPixel + sheet::kHunterSize; ++y) {
      for (int x = kStandingPixel; x < kStandingPixel + sheet::kHunterSize; ++x) {
        const size_t index = size_t(y) * sheet::kFieldWorkSize + size_t(x);
        if (game->picWork.pixels[index] != model.work.pixels[index]) return false;
      }
    }
    return true;
  }
};

TEST_F(FieldViewTest, StandingHunterIsComposedOnTheGroundAt256AndShownAt224) {
  Model model = Start();
  model.Ground();
  model.Hunter(kStandingFrame);

  DrawFieldMap(*game);

  ExpectFrame(model);
  // The hunter's cell on the screen: the sheet's cell composed on its tile.
  const MapCell& under = game->FieldMap(kHunterTile, kHunterTile);
  for (int j = 0; j < kTileSize; ++j) {
    for (int i = 0; i < kTileSize; ++i) {
      const uint32_t ground = PixelAt(game->picTile, under.SheetX + i, under.SheetY + j);
      const uint32_t expected = (ground & PixelAt(game->picSprites, 300 + i, 550 + j)) |
                                PixelAt(game->picSprites, 300 + i, 150 + j);
      ASSERT_EQ(PixelAt(game->picPlay, 224 + i, 224 + j), expected) << i << "," << j;
    }
  }
}

// The idle pose follows the clock's seconds rounded to the nearest: walk
// frame 2 when they leave 1 divided by 3, frame 6 otherwise.
TEST_F(FieldViewTest, StandingPoseChangesWithTheRoundedSeconds) {
  const struct {
    int ticks;  // the clock reads ticks / 18.2 seconds
    int frame;
  } cases[] = {
      {0, kStandingFrame},   // 0.000 s -> 0
      {9, kStandingFrame},   // 0.495 s -> 0
      {10, kPoseFrame},      // 0.549 s -> 1
      {27, kPoseFrame},      // 1.484 s -> 1
      {28, kStandingFrame},  // 1.538 s -> 2
      {46, kStandingFrame},  // 2.527 s -> 3
      {64, kPoseFrame},      // 3.516 s -> 4
      {82, kStandingFrame},  // 4.505 s -> 5
      {127, kPoseFrame},     // 6.978 s -> 7
  };
  Model pose = Start();
  pose.Ground();
  pose.Hunter(kPoseFrame);
  Model rest = Start();
  rest.Ground();
  rest.Hunter(kStandingFrame);
  ASSERT_NE(pose.work.pixels, rest.work.pixels) << "the two poses must look different";

  for (const auto& c : cases) {
    SCOPED_TRACE("ticks " + std::to_string(c.ticks));
    game->clock.ResetVirtual();
    game->clock.Advance(c.ticks / kTicksPerSecond);
    DrawFieldMap(*game);
    EXPECT_TRUE(HunterBlockMatches(c.frame == kPoseFrame ? pose : rest));
  }
}

// A tile sheet of the real size whose cover sprites are opaque 64x64 squares
// of a colour of their own in the middle of their 96x96 cells, so that
// overlapping sprites show which was drawn last.
Surface SquareCoverSheet() {
  constexpr int kSize = sheet::kCoverSpriteSize;
  Surface tiles;
  tiles.width = 1024;
  tiles.height = 480;
  tiles.pixels.resize(size_t(tiles.width) * size_t(tiles.height));
  for (int y = 0; y < tiles.height; ++y) {
    for (int x = 0; x < tiles.width; ++x) {
      uint32_t pixel = (uint32_t(x) * 0x010307u + uint32_t(y) * 0x070301u) & 0xFFFFFFu;
      if (y >= sheet::kCoverImageTop) {
        const int sprite = x / kSize + 1;
        const int down = (y - sheet::kCoverImageTop) % kSize;
        const bool inside = x % kSize >= 16 && x % kSize < 80 && down >= 16 && down < 80;
        const bool mask = y >= sheet::kCoverMaskTop;
        pixel =
            mask ? (inside ? 0u : 0xFFFFFFu) : (inside ? 0x200000u * uint32_t(sprite) | 0x40u : 0u);
      }
      tiles.pixels[size_t(y) * size_t(tiles.width) + size_t(x)] = pixel;
    }
  }
  return tiles;
}

// Cover sprites span their cell's neighbours and lie over the hunter; they
// are drawn column by column, later cells over earlier ones, and a sprite at
// the view's corner is clipped.
TEST_F(FieldViewTest, CoverIsDrawnOverTheHunterColumnByColumn) {
  const Surface sheet = SquareCoverSheet();
  SetPicture(game->picTile, sheet.width, sheet.height, sheet.pixels);
  const int x = kHunterTile;
  const int y = kHunterTile;
  game->FieldMap(x, y + 1).Overlay = 1;
  game->FieldMap(x + 1, y).Overlay = 3;
  game->FieldMap(x - 1, y).Overlay = 2;
  game->FieldMap(game->ViewX, game->ViewY).Overlay = 4;

  Model model = Start();
  model.Ground();
  model.Hunter(kStandingFrame);
  Model rowByRow = model;
  model.Cover(game->ViewX, game->ViewY, 4);
  model.Cover(x - 1, y, 2);
  model.Cover(x, y + 1, 1);
  model.Cover(x + 1, y, 3);
  rowByRow.Cover(game->ViewX, game->ViewY, 4);
  rowByRow.Cover(x - 1, y, 2);
  rowByRow.Cover(x + 1, y, 3);
  rowByRow.Cover(x, y + 1, 1);
  ASSERT_NE(model.work.pixels, rowByRow.work.pixels) << "the sprites must overlap visibly";

  DrawFieldMap(*game);

  ExpectFrame(model);
}

TEST_F(FieldViewTest, OverlayShowsOnlyWhileShowCoveysIsOn) {
  DogRecord& dog = game->Dog;
  dog.TileX = int16_t(kHunterTile - 4);
  dog.TileY = int16_t(kHunterTile + 3);
  dog.OffsetX = 6;
  dog.OffsetY = -4;
  dog.Frame = 2;
  dog.Facing = 5;
  dog.SearchX = int16_t(kHunterTile + 2);
  dog.SearchY = int16_t(kHunterTile - 3);
  dog.Range = 3;
  const std::vector<std::pair<int, Covey>> coveys = {
      {0, Covey{.TileX = kHunterTile + 5, .TileY = kHunterTile + 5, .Count = 3}},
      {1, Covey{.TileX = kHunterTile - 5, .TileY = kHunterTile - 2, .Count = 0}},
      {4, Covey{.TileX = kHunterTile + 1, .TileY = kHunterTile - 6, .Count = 1}},
  };
  for (const auto& [index, covey] : coveys) game->Coveys[size_t(index)] = covey;

  for (const int16_t showCoveys : {int16_t(0), int16_t(-1)}) {
    SCOPED_TRACE("ShowCoveys " + std::to_string(showCoveys));
    game->ShowCoveys = showCoveys;
    Model model = Start();
    model.Ground();
    if (showCoveys != 0) {
      // Dog at view cell (4, 11) with its offset; the search point at (10, 5).
      DrawLine(model.work, Point{128 + 6 + 10, 352 - 4 + 10}, Point{280, 280}, {192, 192, 192});
      DrawCircle(model.work, Point{320 + 16, 160 + 16}, 96, {0, 255, 0});
      DrawCircle(model.work, Point{416 + 16, 416 + 16}, 10, {255, 0, 0});
      DrawCircle(model.work, Point{288 + 16, 64 + 16}, 10, {255, 0, 0});
    }
    model.Dog(128 + 6 - 10, 352 - 4 - 10);
    model.Hunter(kStandingFrame);

    DrawFieldMap(*game);

    ExpectFrame(model);
  }
}

// The dog's place is a real; it is rounded to the nearest pixel, halves to
// even.
TEST_F(FieldViewTest, DogIsPlacedAtItsOffsetRoundedHalvesToEven) {
  const struct {
    float offsetX;
    float offsetY;
    int x;
    int y;
  } cases[] = {
      {0, 0, 118, 342},        {2.5f, 0.5f, 120, 342},   {3.5f, -2.5f, 122, 340},
      {-0.5f, 1.5f, 118, 344}, {-1.5f, -0.5f, 116, 342},
  };
  game->Dog.TileX = int16_t(kHunterTile - 4);
  game->Dog.TileY = int16_t(kHunterTile + 3);
  game->Dog.Frame = 1;
  game->Dog.Facing = 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offsetX) + ", " + std::to_string(c.offsetY));
    game->Dog.OffsetX = c.offsetX;
    game->Dog.OffsetY = c.offsetY;
    Model model = Start();
    model.Ground();
    model.Dog(c.x, c.y);
    model.Hunter(kStandingFrame);

    DrawFieldMap(*game);

    ExpectFrame(model);
  }
}

TEST_F(FieldViewTest, WindArrowIsCopiedIntoTheWindBox) {
  const struct {
    int16_t windDir;
    int sheetX;
  } cases[] = {{0, 0}, {3, 204}, {7, 476}};
  for (const auto& c : cases) {
    SCOPED_TRACE("WindDir " + std::to_string(c.windDir));
    game->WindDir = c.windDir;
    DrawFieldMap(*game);
    int differing = 0;
    for (int y = 0; y < 68; ++y) {
      for (int x = 0; x < 68; ++x) {
        differing += PixelAt(game->picPlay, 565 + x, 346 + y) !=
                     PixelAt(game->picAlpha, c.sheetX + x, 184 + y);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// Two coveys found at once: each shows markers for its birds 1 to Count,
// the label at (100, 100), the later over the earlier, and a pointer to the
// middle of its cell. A covey not found shows nothing.
TEST_F(FieldViewTest, FoundCoveysShowMarkersLabelAndPointer) {
  game->SpeciesNames[1] = "Bobwhite Quail";
  game->SpeciesNames[6] = "Ruffed Grouse";
  game->Coveys[2] = Covey{
      .TileX = kHunterTile + 3, .TileY = kHunterTile - 2, .Species = 2, .Found = -1, .Count = 3};
  game->Coveys[6] = Covey{
      .TileX = kHunterTile - 2, .TileY = kHunterTile + 4, .Species = 7, .Found = -1, .Count = 2};
  game->Coveys[7] = Covey{
      .TileX = kHunterTile - 6, .TileY = kHunterTile - 6, .Species = 3, .Found = 0, .Count = 4};
  const int spots[][2] = {{12, 12}, {3, 5}, {20, 11}, {24, 26}, {0, 24}};
  for (size_t i = 0; i < std::size(spots); ++i) {
    game->Flock[i].SpotX = int16_t(spots[i][0]);
    game->Flock[i].SpotY = int16_t(spots[i][1]);
  }

  Model model = Start();
  model.Ground();
  model.Hunter(kStandingFrame);
  for (const int index : {2, 6}) {
    const Covey& covey = game->Coveys[size_t(index)];
    for (int bird = 1; bird <= covey.Count; ++bird) model.Marker(covey, game->Flock[size_t(bird)]);
    int16_t labelX = 100;
    DrawText(*game, game->SpeciesNames[size_t(covey.Species - 1)], labelX, 100, model.work);
    const Point middle{model.CellX(covey.TileX) + 16, model.CellY(covey.TileY) + 16};
    DrawLine(model.work, Point{122, 122}, Point{middle.x + 2, middle.y + 2}, {0, 0, 0});
    DrawLine(model.work, Point{120, 120}, middle, {255, 255, 255});
  }

  DrawFieldMap(*game);

  ExpectFrame(model);
}

// A view that reaches past the map's corner draws every cell that lies on
// the map, cover included, and leaves the others as they were.
TEST_F(FieldViewTest, ViewPastTheMapCornerDrawsOnlyCellsOnTheMap) {
  StandHunterAt(kMapMin + 5, kMapMax);
  game->Dog.TileX = int16_t(game->ViewX - 20);
  game->FieldMap(kMapMin, kMapMax).Overlay = 2;
  game->FieldMap(kMapMin + 1, kMapMax - 6).Overlay = 5;
  game->FieldMap(kMapMin + 3, kMapMax).Overlay = 1;

  Model model = Start();
  model.Ground();
  model.Hunter(kStandingFrame);
  model.Cover(kMapMin, kMapMax, 2);
  model.Cover(kMapMin + 1, kMapMax - 6, 5);
  model.Cover(kMapMin + 3, kMapMax, 1);

  DrawFieldMap(*game);

  ExpectFrame(model);
  EXPECT_EQ(PixelAt(game->picWork, 0, 0), kLeftover);
  EXPECT_EQ(PixelAt(game->picWork, 543, 543), kLeftover);
}

TEST_F(FieldViewTest, DueFlushEndsWithTheFieldControlsBack) {
  for (const int16_t phase : {PhaseFieldView, PhaseFlushDue}) {
    SCOPED_TRACE("HuntPhase " + std::to_string(phase));
    game->HuntPhase = phase;
    SetEnabled(game->tmrAmbient, false);
    HideAndDisable(game->lblDogCommand);
    HideAndDisable(game->lblPlayScreen);

    DrawFieldMap(*game);

    const bool flushed = phase == PhaseFlushDue;
    EXPECT_EQ(game->HuntPhase, PhaseFieldView);
    EXPECT_EQ(game->tmrAmbient.enabled, flushed);
    for (const Hotspot& hotspot : game->lblDogCommand) {
      EXPECT_EQ(hotspot.enabled, flushed);
      EXPECT_EQ(hotspot.visible, flushed);
    }
    for (const Hotspot& hotspot : game->lblPlayScreen) {
      EXPECT_EQ(hotspot.enabled, flushed);
      EXPECT_EQ(hotspot.visible, flushed);
    }
  }
}

}  // namespace
