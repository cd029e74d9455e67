#include "field/MapView.h"

#include <array>
#include <cstddef>
#include <vector>

#include "birds/Coveys.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kCellPixels = 4;
// Only cells 1..120 fit the field's place on the hunting screen.
constexpr int kShownPixels = sheet::kFieldShownSize;
constexpr int kCoveyRadius = 2;
constexpr int kFigureRadius = 5;
constexpr Color kCoveyColor = {255, 255, 0};
constexpr Color kHunterColor = {255, 0, 0};
constexpr Color kDogColor = {0, 0, 255};

bool StillOpen(const GameState& game) {
  return game.HuntPhase == PhaseMapView;
}

Point OnMap(int tileX, int tileY) {
  return {kCellPixels * tileX, kCellPixels * tileY};
}

// While the covey overlay is on, the coveys walk one step a frame.
void DrawCoveys(GameState& game) {
  if (game.ShowCoveys == kFalse) return;
  for (size_t c = 0; c < game.Coveys.size(); ++c) {
    CoveyAI(game, int(c));
    const Covey& covey = game.Coveys[c];
    if (covey.Count > 0) {
      DrawCircle(game.picWork, OnMap(covey.TileX, covey.TileY), kCoveyRadius, kCoveyColor);
    }
  }
}

// A frame waits for the next clock tick, handling events meanwhile, so the
// map view neither spins a core nor walks the coveys faster than the field.
void WaitForNextTick(const GameState& game) {
  const double next = game.clock.RawSeconds() + game.clock.SecondsToNextTick();
  ProcessEvents();
  while (StillOpen(game) && game.clock.RawSeconds() < next) {
    IdleUntil(next);
    ProcessEvents();
  }
}

}  // namespace

void DrawZoomMapColumn(GameState& game, int x) {
  std::array<Point, kMapCells> corners;
  for (int y = 1; y <= kMapCells; ++y) {
    const MapCell& cell = game.FieldMap(x, y);
    corners[size_t(y - 1)] = {cell.SheetX, cell.SheetY};
  }
  CellGridTransfer(game.picWork, kCellPixels * (x - 1), 0, kCellPixels, kCellPixels, kMapCells,
                   corners, game.picTile);
}

void FinishZoomMapFrame(GameState& game) {
  DrawCoveys(game);
  DrawCircle(game.picWork, OnMap(game.HunterX, game.HunterY), kFigureRadius, kHunterColor);
  DrawCircle(game.picWork, OnMap(game.Dog.TileX, game.Dog.TileY), kFigureRadius, kDogColor);
  BlockTransfer(game.picPlay, 0, 0, kShownPixels, kShownPixels, game.picWork, 0, 0, RasterOp::Copy);
}

// The whole map as one grid, so that the painter writes picWork from top to
// bottom rather than a column at a time.
void DrawZoomMapFrame(GameState& game) {
  std::vector<Point> corners(size_t(kMapCells) * kMapCells);
  for (int x = 1; x <= kMapCells; ++x) {
    for (int y = 1; y <= kMapCells; ++y) {
      const MapCell& cell = game.FieldMap(x, y);
      corners[size_t(x - 1) * kMapCells + size_t(y - 1)] = {cell.SheetX, cell.SheetY};
    }
  }
  CellGridTransfer(game.picWork, 0, 0, kCellPixels, kCellPixels, kMapCells, corners, game.picTile);
  FinishZoomMapFrame(game);
}

void DrawZoomMap(GameState& game) {
  do {
    for (int x = 1; x <= kMapCells; ++x) {
      DrawZoomMapColumn(game, x);
      ProcessEvents();
    }
    FinishZoomMapFrame(game);
    WaitForNextTick(game);
  } while (StillOpen(game));
}
