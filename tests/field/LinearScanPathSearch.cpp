#include "field/LinearScanPathSearch.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "field/PathSearch.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

// PathCost of a tile the search has not come to.
constexpr int16_t kNotVisited = 32000;

// The search's cost square: the only tiles whose costs are reset, so the only
// tiles a route may use.
constexpr int kSquareFirst = 0;
constexpr int kSquareLast = 127;

// One set of route storage, the hunter's or the dog's, and how its lines mark.
struct RouteStorage {
  const MapGrid<MapCell>& FieldMap;
  MapGrid<int16_t>& PathMark;
  MapGrid<int16_t>& PathCost;
  std::array<TilePair, kOpenListSize>& OpenNodes;
  std::array<int32_t, kOpenListSize>& OpenDistance;
  int16_t& LineFromX;
  int16_t& LineFromY;
  int16_t& LineToX;
  int16_t& LineToY;
  int16_t& ProbeX;
  int16_t& ProbeY;
  int16_t& ProbeStep;
  int16_t& LineBlocked;
  // The dog marks each line tile with its index along the line, the hunter
  // with kRouteMark.
  bool marksIndex;
};

RouteStorage HunterStorage(GameState& game) {
  return {game.FieldMap,  game.PathMark,  game.PathCost,    game.OpenNodes, game.OpenDistance,
          game.LineFromX, game.LineFromY, game.LineToX,     game.LineToY,   game.ProbeX,
          game.ProbeY,    game.ProbeStep, game.LineBlocked, false};
}

RouteStorage DogStorage(GameState& game) {
  return {game.FieldMap,        game.DogPathMark,
          game.DogPathCost,     game.DogOpenNodes,
          game.DogOpenDistance, game.DogLineFromX,
          game.DogLineFromY,    game.DogLineToX,
          game.DogLineToY,      game.DogProbeX,
          game.DogProbeY,       game.DogProbeStep,
          game.DogLineBlocked,  true};
}

bool OnGrid(int x, int y) {
  return x >= kMapMin && x <= kMapMax && y >= kMapMin && y <= kMapMax;
}

bool InSquare(int x, int y) {
  return x >= kSquareFirst && x <= kSquareLast && y >= kSquareFirst && y <= kSquareLast;
}

bool SameTile(int16_t x, int16_t y, TilePair tile) {
  return x == tile.X && y == tile.Y;
}

// ProbeStep names the direction of the neighbour under the probe (0 north ..
// 7 north-west). From each state the probe moves to the next neighbour of the
// order north, east, south, west, north-west, north-east, south-east,
// south-west, and from south-west back to north.
struct ProbeMove {
  int16_t nextStep;
  int16_t dx;
  int16_t dy;
};

constexpr std::array<ProbeMove, 8> kProbeMoves = {{
    {2, +1, +1},  // north -> east
    {3, 0, +2},   // north-east -> south-east
    {4, -1, +1},  // east -> south
    {5, -2, 0},   // south-east -> south-west
    {6, -1, -1},  // south -> west
    {0, +1, -2},  // south-west -> north
    {7, 0, -1},   // west -> north-west
    {1, +2, 0},   // north-west -> north-east
}};

// Runs the probe over the eight neighbours of (x, y), calling visit(x, y) on
// each; a visit that returns false stops the round, and so does this.
template <typename Visit>
bool ProbeNeighbours(RouteStorage& route, int16_t x, int16_t y, Visit visit) {
  route.ProbeX = x;
  route.ProbeY = int16_t(y - 1);
  route.ProbeStep = 0;
  for (int visited = 0; visited < 8; ++visited) {
    if (!visit(route.ProbeX, route.ProbeY)) return false;
    const ProbeMove& move = kProbeMoves[size_t(route.ProbeStep)];
    route.ProbeX = int16_t(route.ProbeX + move.dx);
    route.ProbeY = int16_t(route.ProbeY + move.dy);
    route.ProbeStep = move.nextStep;
  }
  return true;
}

// Squared straight distance from 16-bit differences, summed in 32 bits.
int32_t SquaredDistance(int16_t x, int16_t y, TilePair dest) {
  const int16_t dx = int16_t(x - dest.X);
  const int16_t dy = int16_t(y - dest.Y);
  return int32_t(dx) * dx + int32_t(dy) * dy;
}

// The open entry nearest the destination; the lowest index wins a tie.
int NearestOpen(const RouteStorage& route, int count) {
  int nearest = 0;
  for (int i = 1; i < count; ++i) {
    if (route.OpenDistance[size_t(i)] < route.OpenDistance[size_t(nearest)]) nearest = i;
  }
  return nearest;
}

// Removes an entry by moving the last one into its slot.
void RemoveOpen(RouteStorage& route, int& count, int index) {
  --count;
  route.OpenNodes[size_t(index)] = route.OpenNodes[size_t(count)];
  route.OpenDistance[size_t(index)] = route.OpenDistance[size_t(count)];
}

// False, and nothing written, when the fixed list is full.
bool AppendOpen(RouteStorage& route, int& count, int16_t x, int16_t y, TilePair dest) {
  if (count == kOpenListSize) return false;
  route.OpenNodes[size_t(count)] = {x, y};
  route.OpenDistance[size_t(count)] = SquaredDistance(x, y, dest);
  ++count;
  return true;
}

// The search enters only open tiles of the cost square that it has not come
// to yet.
bool Enterable(const RouteStorage& route, int16_t x, int16_t y) {
  return InSquare(x, y) && route.PathCost(x, y) == kNotVisited &&
         route.FieldMap(x, y).Passable != 0;
}

// Expands the open entry nearest the destination. False when a neighbour
// found no room in the open list.
bool ExpandNearest(RouteStorage& route, int& count, TilePair dest, bool& found) {
  const int nearest = NearestOpen(route, count);
  route.LineToX = route.OpenNodes[size_t(nearest)].X;
  route.LineToY = route.OpenNodes[size_t(nearest)].Y;
  RemoveOpen(route, count, nearest);
  const int16_t cost = route.PathCost(route.LineToX, route.LineToY);
  return ProbeNeighbours(route, route.LineToX, route.LineToY, [&](int16_t x, int16_t y) {
    if (Enterable(route, x, y)) {
      route.PathCost(x, y) = int16_t(cost + 1);
      if (!AppendOpen(route, count, x, y, dest)) return false;
    }
    if (SameTile(x, y, dest)) found = true;
    return true;
  });
}

// Best-first search from start to dest, leaving each reached tile's step
// count in PathCost. A search that would outgrow the 1001-entry open list
// stops there and counts as not found, rather than writing past the list.
bool SearchRoute(RouteStorage& route, TilePair start, TilePair dest) {
  route.OpenNodes[0] = start;
  route.OpenDistance[0] = SquaredDistance(start.X, start.Y, dest);
  int count = 1;
  route.PathCost(start.X, start.Y) = 1;
  route.LineToX = start.X;
  route.LineToY = start.Y;
  bool found = false;
  do {
    if (!ExpandNearest(route, count, dest, found)) return false;
  } while (count > 0 && !found);
  return found;
}

void ResetCosts(RouteStorage& route) {
  for (int x = kSquareFirst; x <= kSquareLast; ++x) {
    for (int y = kSquareFirst; y <= kSquareLast; ++y) route.PathCost(x, y) = kNotVisited;
  }
}

// The step count the walk back sees: tiles outside the cost square hold stale
// counts and read as never visited, so the straightened route stays inside.
int16_t VisitedCost(const RouteStorage& route, int16_t x, int16_t y) {
  return InSquare(x, y) ? route.PathCost(x, y) : kNotVisited;
}

// Moves the line's end tile to its neighbour with the smallest step count,
// the first of equal counts in probe order.
void StepBack(RouteStorage& route) {
  int16_t bestCost = kNotVisited;
  TilePair best{route.LineToX, route.LineToY};
  ProbeNeighbours(route, route.LineToX, route.LineToY, [&](int16_t x, int16_t y) {
    const int16_t cost = VisitedCost(route, x, y);
    if (cost < bestCost) {
      bestCost = cost;
      best = {x, y};
    }
    return true;
  });
  route.LineToX = best.X;
  route.LineToY = best.Y;
}

void TestLine(RouteStorage& route, bool draw);

// From the segment start (LineFrom) walks the chain back to the start and
// marks the line to the chain tile nearest the start that is in clear sight.
// When no chain tile is in sight (an impassable destination or start), the
// segment ends on the first chain tile, beside the segment start, so every
// segment still advances.
void MarkSegment(RouteStorage& route, TilePair start) {
  std::optional<TilePair> lastClear;
  std::optional<TilePair> firstStep;
  while (!SameTile(route.LineToX, route.LineToY, start)) {
    StepBack(route);
    const TilePair end{route.LineToX, route.LineToY};
    if (!firstStep) firstStep = end;
    TestLine(route, false);
    if (route.LineBlocked == kFalse) lastClear = end;
  }
  const TilePair segmentEnd = lastClear.value_or(*firstStep);
  route.LineToX = segmentEnd.X;
  route.LineToY = segmentEnd.Y;
  TestLine(route, true);
}

// Rebuilds the route backwards from the destination as straight segments.
void StraightenRoute(RouteStorage& route, TilePair start, TilePair dest) {
  route.LineToX = dest.X;
  route.LineToY = dest.Y;
  for (;;) {
    route.LineFromX = route.LineToX;
    route.LineFromY = route.LineToY;
    if (SameTile(route.LineToX, route.LineToY, start)) break;
    MarkSegment(route, start);
  }
  route.PathMark(start.X, start.Y) = 0;
}

// Clears the marks, marks the destination and plans the route; true when one
// was found and marked. A start or destination outside the cost square is
// never found, and nothing is written outside the grid.
bool PlanRoute(RouteStorage& route, TilePair start, TilePair dest) {
  ResetCosts(route);
  route.PathMark.cells.fill(0);
  if (OnGrid(dest.X, dest.Y)) route.PathMark(dest.X, dest.Y) = kRouteMark;
  if (!InSquare(start.X, start.Y) || !InSquare(dest.X, dest.Y)) return false;
  if (!SearchRoute(route, start, dest)) return false;
  StraightenRoute(route, start, dest);
  return true;
}

struct LineSteps {
  int count;
  float stepX;
  float stepY;
};

// The major axis moves one tile a step; |dx| = |dy| counts as Y major.
LineSteps StepsOf(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int dx = std::abs(int16_t(x1 - x2));
  const int dy = std::abs(int16_t(y1 - y2));
  if (dx > dy) {
    return {dx, x1 > x2 ? -1.0f : 1.0f, float(double(y2 - y1) / dx)};
  }
  const float stepX = dy == 0 ? 0.0f : float(double(x2 - x1) / dy);
  return {dy, stepX, y1 > y2 ? -1.0f : 1.0f};
}

// Walks the line in single precision, rounding each point to its tile with
// halves to even. A point off the grid counts as blocked and is not marked.
void TestLine(RouteStorage& route, bool draw) {
  const LineSteps steps = StepsOf(route.LineFromX, route.LineFromY, route.LineToX, route.LineToY);
  route.LineBlocked = kFalse;
  float x = route.LineFromX;
  float y = route.LineFromY;
  for (int i = 0; i <= steps.count; ++i) {
    const int tileX = RoundHalfEven(x);
    const int tileY = RoundHalfEven(y);
    const bool onGrid = OnGrid(tileX, tileY);
    if (!onGrid || route.FieldMap(tileX, tileY).Passable == 0) route.LineBlocked = kTrue;
    if (onGrid && draw && i >= 1) {
      route.PathMark(tileX, tileY) = route.marksIndex ? int16_t(i) : kRouteMark;
    }
    x += steps.stepX;
    y += steps.stepY;
  }
}

}  // namespace

void LinearScanFindPath(GameState& game, int16_t startX, int16_t startY, int16_t destX,
                        int16_t destY) {
  RouteStorage route = HunterStorage(game);
  if (!PlanRoute(route, {startX, startY}, {destX, destY})) return;
  game.HunterWalking = kTrue;
}

void LinearScanFindPathDog(GameState& game, int16_t startX, int16_t startY, int16_t destX,
                           int16_t destY) {
  RouteStorage route = DogStorage(game);
  PlanRoute(route, {startX, startY}, {destX, destY});
}
