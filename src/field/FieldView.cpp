/*
 * Composes field frames in picWork and copies them to the hunting screen. picWork is a grid of
 * kTileSize cells whose cell 0 is the view's top-left map cell. Each drawing function paints one
 * layer over what picWork already holds, so the order of calls decides what covers what, and
 * DrawStandingField fixes that order for a standing hunter. ShowFieldOnScreen copies from one tile
 * in, so picWork's first row and column stay off screen and leave room to shift the picture by a
 * scroll offset.
 */
#include "field/FieldView.h"

#include <algorithm>

#include "field/BitmapText.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

using sheet::kTileSize;
constexpr int kViewCells = sheet::kFieldViewTiles;

using sheet::kHunterMaskOffset;
using sheet::kHunterSize;
constexpr int kHunterPoseFrame = 2;
constexpr int kHunterRestFrame = 6;

using sheet::kDogMaskOffset;
using sheet::kDogSheetLeft;
using sheet::kDogSize;
// Moves the dog sprite 10 pixels up and to the left of its cell position plus offset.
constexpr int kDogDrawShift = -10;

constexpr int kCoverSize = sheet::kCoverSpriteSize;
using sheet::kCoverImageTop;
using sheet::kCoverMaskTop;

constexpr int kMarkerSize = 8;
constexpr int kMarkerX = 300;
constexpr int kMarkerImageY = 84;
constexpr int kMarkerMaskY = 92;

constexpr int16_t kLabelX = 100;
constexpr int16_t kLabelY = 100;
constexpr Point kPointerStart{120, 120};
constexpr int kPointerShadow = 2;

constexpr int kWindSize = 68;
constexpr int kWindTop = 184;
constexpr int kWindBoxX = 565;
constexpr int kWindBoxY = 346;

constexpr int kFieldSize = sheet::kFieldShownSize;

constexpr Point kOverlayLineEnd{280, 280};
constexpr int kOverlayLineShift = 10;
constexpr int kCoveyCircleRadius = 10;
constexpr Color kOverlayGrey{192, 192, 192};
constexpr Color kSearchGreen{0, 255, 0};
constexpr Color kCoveyRed{255, 0, 0};
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};

bool OnMap(int x, int y) {
  return x >= kMapMin && x <= kMapMax && y >= kMapMin && y <= kMapMax;
}

// The top-left pixel in picWork of a map tile.
int ViewPixelX(const GameState& game, int tileX) {
  // Example: with ViewX at 10, tile 12 lies at 2 * kTileSize, and tiles left of the view give
  // negative pixels.
  return kTileSize * (tileX - game.ViewX);
}

int ViewPixelY(const GameState& game, int tileY) {
  return kTileSize * (tileY - game.ViewY);
}

// A masked sprite: its mask by AND, then its image by OR.
void DrawMasked(Surface& destination, int x, int y, int size, const Surface& sheet, int imageX,
                int imageY, int maskX, int maskY) {
  BlockTransfer(destination, x, y, size, size, sheet, maskX, maskY, RasterOp::And);
  BlockTransfer(destination, x, y, size, size, sheet, imageX, imageY, RasterOp::Or);
}

// Idle pose: walk frame 2 during every third second, frame 6 otherwise.
int StandingFrame(const GameState& game) {
  // The timer is rounded half-even, so a Timer of 3.6 or 4.3 gives 4, and 4 % 3 is 1, which
  // selects frame 2.
  return RoundHalfEven(game.clock.Timer()) % 3 == 1 ? kHunterPoseFrame : kHunterRestFrame;
}

void DrawStandingHunter(GameState& game) {
  // Columns of the sheet are frames and rows are facings; each mask lies kHunterMaskOffset below
  // its image.
  const int sheetX = kHunterSize * StandingFrame(game);
  const int sheetY = kHunterSize * game.HunterFacing;
  DrawMasked(game.picWork, ViewPixelX(game, game.HunterX), ViewPixelY(game, game.HunterY),
             kHunterSize, game.picSprites, sheetX, sheetY, sheetX, sheetY + kHunterMaskOffset);
}

void DrawCoverSprite(GameState& game, int x, int y, int sprite) {
  // Sprite numbers start at 1, so sprite 1 sits in column 0; the sprite is placed one cell up and
  // to the left of its own cell.
  const int sheetX = (sprite - 1) * kCoverSize;
  DrawMasked(game.picWork, ViewPixelX(game, x - 1), ViewPixelY(game, y - 1), kCoverSize,
             game.picTile, sheetX, kCoverImageTop, sheetX, kCoverMaskTop);
}

// The middle of the covey's cell: where the label's pointer ends.
Point CoveyCellMiddle(const GameState& game, const Covey& covey) {
  return Point{ViewPixelX(game, covey.TileX) + kTileSize / 2,
               ViewPixelY(game, covey.TileY) + kTileSize / 2};
}

void DrawBirdMarkers(GameState& game, const Covey& covey, int firstBird) {
  // Clamped to Flock's last index, so a Count above Flock's size draws only the entries Flock has,
  // and a firstBird below 0 starts at 0.
  const int lastBird = std::min<int>(covey.Count, int(game.Flock.size()) - 1);
  for (int bird = std::max(firstBird, 0); bird <= lastBird; ++bird) {
    const FlushBird& spot = game.Flock[size_t(bird)];
    DrawMasked(game.picWork, ViewPixelX(game, covey.TileX) + spot.SpotX,
               ViewPixelY(game, covey.TileY) + spot.SpotY, kMarkerSize, game.picAlpha, kMarkerX,
               kMarkerImageY, kMarkerX, kMarkerMaskY);
  }
}

void DrawCoveyLabel(GameState& game, const Covey& covey) {
  const int name = covey.Species - 1;
  // Species counts from 1. A species with no name draws no label, though its pointer is still
  // drawn.
  if (name < 0 || name >= int(game.SpeciesNames.size())) return;
  int16_t x = kLabelX;
  DrawText(game, game.SpeciesNames[size_t(name)], x, kLabelY, game.picWork);
}

// A black shadow line, then the white pointer from the label to the covey.
void DrawCoveyPointer(GameState& game, const Covey& covey) {
  const Point end = CoveyCellMiddle(game, covey);
  // The shadow sits 2 pixels right and down and is drawn first, so the white line lies over it.
  DrawLine(game.picWork, Point{kPointerStart.x + kPointerShadow, kPointerStart.y + kPointerShadow},
           Point{end.x + kPointerShadow, end.y + kPointerShadow}, kBlack);
  DrawLine(game.picWork, kPointerStart, end, kWhite);
}

void DrawWindArrow(GameState& game) {
  // Each wind direction is a 68-pixel column in row 184, drawn onto picPlay rather than picWork; a
  // WindDir of 2 reads from x 136.
  BlockTransfer(game.picPlay, kWindBoxX, kWindBoxY, kWindSize, kWindSize, game.picAlpha,
                kWindSize * game.WindDir, kWindTop, RasterOp::Copy);
}

}  // namespace

// Cells outside the map are skipped one by one; the rest of the view is still
// drawn.
void DrawFieldGround(GameState& game) {
  for (int x = game.ViewX; x < game.ViewX + kViewCells; ++x) {
    for (int y = game.ViewY; y < game.ViewY + kViewCells; ++y) {
      if (!OnMap(x, y)) continue;
      const MapCell& cell = game.FieldMap(x, y);
      BlockTransfer(game.picWork, ViewPixelX(game, x), ViewPixelY(game, y), kTileSize, kTileSize,
                    game.picTile, cell.SheetX, cell.SheetY, RasterOp::Copy);
    }
  }
}

void DrawFieldOverlay(GameState& game) {
  if (game.ShowCoveys == kFalse) return;
  const DogRecord& dog = game.Dog;
  // The line starts 10 pixels right of and below the dog's cell position plus offset, and it runs
  // to the fixed point (280, 280).
  const Point dogPoint{
      RoundHalfEven(ViewPixelX(game, dog.TileX) + double(dog.OffsetX) + kOverlayLineShift),
      RoundHalfEven(ViewPixelY(game, dog.TileY) + double(dog.OffsetY) + kOverlayLineShift)};
  DrawLine(game.picWork, dogPoint, kOverlayLineEnd, kOverlayGrey);
  const Point searchPoint{ViewPixelX(game, dog.SearchX) + kTileSize / 2,
                          ViewPixelY(game, dog.SearchY) + kTileSize / 2};
  // Range is counted in cells, so a Range of 3 gives a circle of 3 * kTileSize pixels around the
  // middle of the search cell.
  DrawCircle(game.picWork, searchPoint, kTileSize * dog.Range, kSearchGreen);
  for (const Covey& covey : game.Coveys) {
    if (covey.Count > 0) {
      DrawCircle(game.picWork, CoveyCellMiddle(game, covey), kCoveyCircleRadius, kCoveyRed);
    }
  }
}

void DrawFieldDog(GameState& game) {
  const DogRecord& dog = game.Dog;
  const int x = RoundHalfEven(ViewPixelX(game, dog.TileX) + double(dog.OffsetX) + kDogDrawShift);
  const int y = RoundHalfEven(ViewPixelY(game, dog.TileY) + double(dog.OffsetY) + kDogDrawShift);
  const int sheetX = kDogSheetLeft + kDogSize * dog.Frame;
  const int sheetY = kDogSize * dog.Facing;
  DrawMasked(game.picWork, x, y, kDogSize, game.picSprites, sheetX, sheetY, sheetX,
             sheetY + kDogMaskOffset);
}

// Column by column, so a later cell's cover lies over an earlier one's.
void DrawFieldCover(GameState& game, int margin) {
  // With a margin, cells outside the view are drawn too, so their cover sprites, placed one cell
  // up and to the left, can reach into the view.
  for (int x = game.ViewX - margin; x < game.ViewX + kViewCells + margin; ++x) {
    for (int y = game.ViewY - margin; y < game.ViewY + kViewCells + margin; ++y) {
      if (!OnMap(x, y)) continue;
      const int sprite = game.FieldMap(x, y).Overlay;
      if (sprite > 0) DrawCoverSprite(game, x, y, sprite);
    }
  }
}

void DrawFoundCoveys(GameState& game, int firstBird) {
  for (const Covey& covey : game.Coveys) {
    if (covey.Found != kTrue) continue;
    DrawBirdMarkers(game, covey, firstBird);
    DrawCoveyLabel(game, covey);
    DrawCoveyPointer(game, covey);
  }
}

void ShowFieldOnScreen(GameState& game, int offsetX, int offsetY) {
  // Example: offsets of 0 copy from (kTileSize, kTileSize), which skips the view's first row and
  // column.
  BlockTransfer(game.picPlay, 0, 0, kFieldSize, kFieldSize, game.picWork, kTileSize + offsetX,
                kTileSize + offsetY, RasterOp::Copy);
}

void DrawStandingField(GameState& game) {
  // The ground is not redrawn here; these layers go over whatever picWork already holds.
  DrawFieldOverlay(game);
  DrawFieldDog(game);
  DrawStandingHunter(game);
  DrawFieldCover(game, 0);
  // Bird markers start at Flock entry 1, so entry 0 is never drawn in this frame.
  DrawFoundCoveys(game, 1);
  DrawWindArrow(game);
  ShowFieldOnScreen(game, 0, 0);
}
