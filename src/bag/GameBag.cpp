#include "bag/GameBag.h"

#include <array>
#include <cstdint>
#include <span>

#include "field/BitmapText.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/SheetLayout.h"
#include "state/Waits.h"

namespace {

constexpr float kBagSeconds = 3.0f;
constexpr int kRowHeight = 70;
constexpr int kNameTop = 102;
constexpr int kIconTop = 117;
constexpr int kRowLeft = 100;
constexpr int kIconStep = 20;
constexpr int kIconWidth = sheet::kBirdIconWidth;
constexpr int kIconHeight = sheet::kBirdIconHeight;
constexpr int kIconCellWidth = 64;
constexpr int kIconImageTop = 252;
constexpr int kIconMaskTop = 300;

// Species indexes shown on the sheet, top row first, per hunting area.
constexpr std::array<int, 3> kArea1Rows = {0, 1, 2};
constexpr std::array<int, 4> kArea2Rows = {2, 3, 4, 5};
constexpr std::array<int, 4> kArea3Rows = {6, 7, 8, 9};

std::span<const int> BagRows(int16_t huntArea) {
  switch (huntArea) {
    case 1:
      return kArea1Rows;
    case 2:
      return kArea2Rows;
    case 3:
      return kArea3Rows;
    default:
      return {};
  }
}

// One hanging bird: its mask by AND, then its image by OR.
void DrawBagIcon(GameState& game, int x, int y, int sourceX) {
  BlockTransfer(game.picPlay, x, y, kIconWidth, kIconHeight, game.picAlpha, sourceX, kIconMaskTop,
                RasterOp::And);
  BlockTransfer(game.picPlay, x, y, kIconWidth, kIconHeight, game.picAlpha, sourceX, kIconImageTop,
                RasterOp::Or);
}

// A row of `count` icons 20 pixels apart; returns the x after the last one.
int DrawIconRow(GameState& game, int x, int y, int sourceX, int16_t count) {
  for (int bird = 0; bird < count; ++bird) {
    DrawBagIcon(game, x, y, sourceX);
    x += kIconStep;
  }
  return x;
}

void DrawBagSheet(GameState& game) {
  ClearSurface(game.picPlay);
  const std::span<const int> rows = BagRows(game.HuntArea);
  for (size_t row = 0; row < rows.size(); ++row) {
    int16_t x = kRowLeft;
    const auto y = int16_t(kNameTop + kRowHeight * int(row));
    DrawText(game, game.SpeciesNames[size_t(rows[row])], x, y, game.picPlay);
  }
  for (size_t row = 0; row < rows.size(); ++row) {
    const int species = rows[row];
    const BagTally& tally = game.GameBag[size_t(species)];
    const int y = kIconTop + kRowHeight * int(row);
    const int cellX = species * kIconCellWidth;
    int x = DrawIconRow(game, kRowLeft, y, cellX, tally.CountA);
    x += kIconStep;
    DrawIconRow(game, x, y, cellX + kIconWidth, tally.CountB);
  }
}

}  // namespace

void DrawGameBag(GameState& game) {
  DrawBagSheet(game);
  // The panel's buttons and the Flush command end the wait by changing the
  // phase from inside the events processed here.
  for (;;) {
    ProcessEvents();
    if (game.HuntPhase != PhaseGameBag) return;
    IdleUntilNextTick();
  }
}

void DrawGameBagForFive(GameState& game) {
  DrawBagSheet(game);
  WaitProcessingEvents(game, kBagSeconds);
}
