/*
 * Turns presses and pointer moves on the hunting screen into walk orders, facings and pointer
 * shapes. Field pixels become tiles through the view's corner, and map pixels at four per tile.
 * Both click paths meet in OrderWalk, which checks the tile, sets the goal, plans the route and
 * recentres the view. Only the field click starts the walking sound.
 */
#include "hunter/WalkOrders.h"

#include <cmath>
#include <string>

#include "field/PathSearch.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kFieldWidth = sheet::kFieldShownSize;
constexpr int kTilePixels = sheet::kTileSize;
constexpr int kMapPixelsPerTile = 4;
constexpr int kViewMargin = 8;  // the view's left and top edge lie 8 tiles off the hunter
constexpr double kCentre = 240;
constexpr double kAngleConstant = kGamePi;
constexpr int kDecideAtOnce = 32;

struct Tile {
  int x;
  int y;
};

bool OnGrid(Tile tile) {
  return tile.x >= kMapMin && tile.x <= kMapMax && tile.y >= kMapMin && tile.y <= kMapMax;
}

Tile FieldTileAt(const GameState& game, float x, float y) {
  return {RoundHalfEven(x) / kTilePixels + game.ViewX + 1,
          RoundHalfEven(y) / kTilePixels + game.ViewY + 1};
}

// Four map pixels make a tile: x = 130.4 rounds to 130 and gives tile 32.
Tile MapTileAt(float x, float y) {
  return {RoundHalfEven(x) / kMapPixelsPerTile, RoundHalfEven(y) / kMapPixelsPerTile};
}

// Records the habitat, so that the walk's MatchWalkingSound changes the loop only when the ground
// changes.
void StartWalkingSound(GameState& game) {
  game.WalkSoundHabitat = game.FieldMap(game.HunterX, game.HunterY).Habitat;
  PlaySound("audio/w" + std::to_string(game.WalkSoundHabitat) + ".wav", SoundMode::Loop);
}

// The facing for a click at `degrees` from the screen's centre, or -1 where
// the angle falls between the ranges.
int FacingForAngle(double degrees, bool above) {
  struct Range {
    double low, high;
    int facingAbove, facingBelow;
  };
  // The integer bounds leave gaps: 22.5 degrees fits no range, so the function returns -1 and the
  // facing stays as it was. Near the horizontal, the facing does not depend on `above`.
  static constexpr Range kRanges[] = {
      {-22, 0, 6, 6}, {-67, -23, 7, 5}, {-90, -68, 0, 4},
      {0, 22, 2, 2},  {23, 67, 1, 3},   {68, 90, 0, 4},
  };
  for (const Range& range : kRanges) {
    if (degrees >= range.low && degrees <= range.high) {
      return above ? range.facingAbove : range.facingBelow;
    }
  }
  return -1;
}

void TurnHunter(GameState& game, float x, float y) {
  // The centre itself would divide by zero.
  const double px = x == kCentre ? kCentre + 1 : x;
  const double py = y == kCentre ? kCentre + 1 : y;
  // The atan of |dy| / dx gives -90..90 degrees, negative left of the centre. A click at (340,
  // 140) is 100 pixels right of the centre and 100 above it, which gives 45 and facing 1.
  const double degrees = std::atan(std::fabs(py - kCentre) / (px - kCentre)) * 180 / kAngleConstant;
  const int facing = FacingForAngle(degrees, py < kCentre);
  if (facing >= 0) game.HunterFacing = int16_t(facing);
}

}  // namespace

void FieldViewPress(GameState& game, int button, float x, float y) {
  if (button != kLeftButton) {
    TurnHunter(game, x, y);
    return;
  }
  const Tile tile = FieldTileAt(game, x, y);
  if (!OrderWalk(game, tile.x, tile.y)) return;
  StartWalkingSound(game);
}

bool MapViewPress(GameState& game, int button, float x, float y) {
  if (button != kLeftButton) return false;
  const Tile tile = MapTileAt(x, y);
  return OrderWalk(game, tile.x, tile.y);
}

Pointer FieldPointer(const GameState& game, float x, float y, Pointer current) {
  if (x > kFieldWidth) return Pointer::Arrow;
  const Tile tile = FieldTileAt(game, x, y);
  if (!OnGrid(tile)) return current;
  const int16_t passable = game.FieldMap(tile.x, tile.y).Passable;
  if (passable == 0) return Pointer::NoEntry;
  if (passable == 1) return Pointer::BootPrints;
  return current;
}

// Off-grid tiles, the hunter's own tile and impassable tiles are refused before anything changes.
// A tile with no route still counts as ordered; FindPath then leaves HunterWalking as it was.
bool OrderWalk(GameState& game, int x, int y) {
  const Tile tile{x, y};
  if (!OnGrid(tile)) return false;
  const bool ownTile = tile.x == game.HunterX && tile.y == game.HunterY;
  if (ownTile || game.FieldMap(tile.x, tile.y).Passable == 0) return false;
  game.HunterGoalX = int16_t(tile.x);
  game.HunterGoalY = int16_t(tile.y);
  FindPath(game, game.HunterX, game.HunterY, game.HunterGoalX, game.HunterGoalY);
  // The dog plans a new way back to the hunter, and decides at its next turn.
  if (game.Dog.State == DogComing) game.Dog.State = DogCalled;
  game.Dog.Ticks = kDecideAtOnce;
  // The view is recentred on the hunter, not on the goal.
  game.ViewX = int16_t(game.HunterX - kViewMargin);
  game.ViewY = int16_t(game.HunterY - kViewMargin);
  return true;
}
