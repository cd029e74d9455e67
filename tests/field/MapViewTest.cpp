// The map view: every cell's tile corner at 4 pixels a cell, the figures
// circled, the coveys on demand, and the ways the view ends.
#include <cstdint>
#include <string>
#include <vector>

#include "birds/Coveys.h"
#include "core/EventDispatch.h"
#include "core/StoredPictures.h"
#include "field/MapFile.h"
#include "field/MapView.h"
#include "hunter/WalkOrders.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

constexpr uint32_t kRed = 0xFF0000u;
constexpr uint32_t kBlue = 0x0000FFu;
constexpr uint32_t kYellow = 0xFFFF00u;
constexpr uint32_t kPanelMark = 0x010203u;

// A tile sheet whose every pixel tells where it came from.
Surface NumberedSheet() {
  Surface sheet;
  sheet.width = 1024;
  sheet.height = 480;
  sheet.pixels.resize(size_t(sheet.width) * size_t(sheet.height));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      sheet.pixels[size_t(y) * 1024 + size_t(x)] = uint32_t(y) << 12 | uint32_t(x);
    }
  }
  return sheet;
}

class MapViewTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ShowHuntingScreen();
    game->picTile = NumberedSheet();
    ResizeSurface(game->picWork, sheet::kFieldWorkSize, sheet::kFieldWorkSize);
    for (int x = kMapMin; x <= kMapMax; ++x) {
      for (int y = kMapMin; y <= kMapMax; ++y) {
        MapCell& cell = game->FieldMap(x, y);
        cell.Passable = 1;
        cell.Habitat = 1;
        cell.SheetX = int16_t(sheet::kTileSize * ((x + 11) % 32));
        cell.SheetY = int16_t(sheet::kTileSize * ((y + 11) % 9));
      }
    }
    // Away from the circles, so that cell pixels can be checked exactly.
    game->HunterX = game->HunterY = 64;
    game->Dog.TileX = 70;
    game->Dog.TileY = 20;
    for (Covey& covey : game->Coveys) {
      covey.Count = 0;
      covey.Mode = CoveySettled;
      covey.TileX = covey.TileY = 100;
    }
    game->HuntPhase = PhaseMapView;
  }

  uint32_t Work(int x, int y) const { return PixelAt(game->picWork, x, y); }
  uint32_t Play(int x, int y) const { return PixelAt(game->picPlay, x, y); }
};

TEST_F(MapViewTest, EveryCellShowsItsTilesCornerAndOnlyTheFirst120AreShown) {
  for (int x = 480; x < 512; ++x) {
    for (int y = 0; y < 480; ++y) game->picPlay.pixels[size_t(y) * 640 + size_t(x)] = kPanelMark;
  }
  DrawZoomMapFrame(*game);
  const struct {
    int x, y;
  } cells[] = {{1, 1}, {2, 1}, {1, 2}, {33, 10}, {120, 120}, {121, 5}, {128, 128}};
  for (const auto& c : cells) {
    const MapCell& cell = game->FieldMap(c.x, c.y);
    for (int j = 0; j < 4; ++j) {
      for (int i = 0; i < 4; ++i) {
        const uint32_t expected = PixelAt(game->picTile, cell.SheetX + i, cell.SheetY + j);
        EXPECT_EQ(Work(4 * (c.x - 1) + i, 4 * (c.y - 1) + j), expected) << c.x << "," << c.y;
      }
    }
  }
  // Cells 1..120 reach the hunting screen; 121..128 stay in picWork.
  EXPECT_EQ(Play(4 * 119 + 3, 4 * 119 + 3), Work(4 * 119 + 3, 4 * 119 + 3));
  EXPECT_EQ(Play(480, 10), kPanelMark);
  EXPECT_EQ(Play(511, 300), kPanelMark);
}

TEST_F(MapViewTest, HunterAndDogAreCircledOnTheirCells) {
  DrawZoomMapFrame(*game);
  // The hunter on (64, 64): a red circle of radius 5 centred at (256, 256).
  for (const Point p : {Point{261, 256}, Point{251, 256}, Point{256, 251}, Point{256, 261}}) {
    EXPECT_EQ(Play(p.x, p.y), kRed) << p.x << "," << p.y;
  }
  EXPECT_NE(Play(256, 256), kRed);
  for (const Point p : {Point{285, 80}, Point{275, 80}, Point{280, 75}, Point{280, 85}}) {
    EXPECT_EQ(Play(p.x, p.y), kBlue) << p.x << "," << p.y;
  }
}

// With the overlay on, every covey takes a step a frame and those with birds
// get a yellow ring; with it off, nothing moves and no ring is drawn.
TEST_F(MapViewTest, CoveysWalkAndShowOnlyWhileTheOverlayIsOn) {
  Covey& walking = game->Coveys[2];
  walking.Count = 3;
  walking.Mode = CoveyWalking;
  walking.TileX = 40;
  walking.TileY = 40;
  walking.TargetX = 50;
  walking.TargetY = 50;
  Covey& empty = game->Coveys[5];
  empty.TileX = 90;
  empty.TileY = 30;

  game->ShowCoveys = kFalse;
  DrawZoomMapFrame(*game);
  EXPECT_EQ(walking.TileX, 40);
  EXPECT_NE(Play(162, 160), kYellow);

  game->ShowCoveys = kTrue;
  DrawZoomMapFrame(*game);
  EXPECT_EQ(walking.TileX, 41);
  EXPECT_EQ(walking.TileY, 41);
  EXPECT_EQ(Play(4 * 41 + 2, 4 * 41), kYellow);
  EXPECT_EQ(Play(4 * 41, 4 * 41 - 2), kYellow);
  EXPECT_NE(Play(4 * 90 + 2, 4 * 30), kYellow);
}

// The map as it was first drawn: one clipped transfer per cell.
void DrawCellsOneByOne(GameState& game) {
  for (int x = 1; x <= kMapCells; ++x) {
    for (int y = 1; y <= kMapCells; ++y) {
      const MapCell& cell = game.FieldMap(x, y);
      BlockTransfer(game.picWork, 4 * (x - 1), 4 * (y - 1), 4, 4, game.picTile, cell.SheetX,
                    cell.SheetY, RasterOp::Copy);
    }
  }
}

struct MapPictures {
  std::vector<uint32_t> work;
  std::vector<uint32_t> play;
};

// On each built area with its own tile sheet, and with the hunter and the dog
// in the middle, on the map's corners and on its edges, a whole frame and a
// frame drawn column by column (as between events) leave picWork and the
// hunting screen exactly as one transfer per cell does. picWork starts
// scrambled, so the pixels a frame must leave alone are checked too.
TEST_F(MapViewTest, FramesMatchOneTransferPerCellOnEveryArea) {
  const struct {
    Point hunter;
    Point dog;
  } figures[] = {
      {{64, 64}, {66, 70}}, {{1, 1}, {128, 128}}, {{128, 1}, {1, 128}}, {{120, 60}, {60, 121}}};
  game->ShowCoveys = kFalse;
  for (int16_t area = 1; area <= 3; ++area) {
    SCOPED_TRACE(testing::Message() << "area " << area);
    ASSERT_TRUE(MapLoad(*game, area));
    ASSERT_TRUE(LoadPicture(game->picTile, "art/ts0" + std::to_string(area) + ".bmp"));
    for (size_t i = 0; i < game->picWork.pixels.size(); ++i) {
      game->picWork.pixels[i] = uint32_t(i * 2654435761u) & 0x00FFFFFFu;
    }
    const MapPictures before{game->picWork.pixels, game->picPlay.pixels};
    // The pictures one way of drawing a frame leaves, from the same start.
    const auto drawn = [&](const auto& drawFrame) {
      game->picWork.pixels = before.work;
      game->picPlay.pixels = before.play;
      drawFrame();
      return MapPictures{game->picWork.pixels, game->picPlay.pixels};
    };
    for (const auto& place : figures) {
      game->HunterX = int16_t(place.hunter.x);
      game->HunterY = int16_t(place.hunter.y);
      game->Dog.TileX = int16_t(place.dog.x);
      game->Dog.TileY = int16_t(place.dog.y);
      const MapPictures expected = drawn([&] {
        DrawCellsOneByOne(*game);
        FinishZoomMapFrame(*game);
      });
      const MapPictures frame = drawn([&] { DrawZoomMapFrame(*game); });
      const MapPictures columns = drawn([&] {
        for (int x = 1; x <= kMapCells; ++x) DrawZoomMapColumn(*game, x);
        FinishZoomMapFrame(*game);
      });
      EXPECT_TRUE(frame.work == expected.work && frame.play == expected.play);
      EXPECT_TRUE(columns.work == expected.work && columns.play == expected.play);
    }
  }
}

// A left click on the map is a walk order in cells of 4 pixels; it closes the
// map view and the field shows again.
TEST_F(MapViewTest, AClickOnTheMapOrdersAWalkAndEndsTheView) {
  ScheduleClick(0.5, 479, 479);
  DrawZoomMap(*game);
  EXPECT_EQ(game->HunterGoalX, 119);
  EXPECT_EQ(game->HunterGoalY, 119);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  EXPECT_LT(ClockInUse().RawSeconds(), 0.5 + 1.0 / kTicksPerSecond);
}

// Between frames the view sleeps on the clock, handling events, until a
// button ends it; a click on the panel is no walk order.
TEST_F(MapViewTest, ExitEndsTheViewAndTheHunt) {
  const Rect exit = layout::kPlayScreen[0];
  ScheduleClick(2.0, exit.left + 5, exit.top + 5);
  DrawZoomMap(*game);
  EXPECT_EQ(game->Hunting, kFalse);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  EXPECT_EQ(game->HunterGoalX, 0);
  EXPECT_GE(ClockInUse().RawSeconds(), 2.0);
  EXPECT_LT(ClockInUse().RawSeconds(), 2.0 + 1.0 / kTicksPerSecond);
}

}  // namespace
