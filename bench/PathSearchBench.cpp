// The hunter's route search on the built area 1, each route beside a plain
// breadth-first search over the same tiles in the same run: the FindPath time
// over the BreadthFirst time of the same route is the ratio to watch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "field/MapFile.h"
#include "field/PathSearch.h"
#include "state/GameState.h"

namespace {

constexpr int kSquareSide = 128;
constexpr TilePair kNearCorner{10, 10};
constexpr TilePair kFarCorner{117, 117};

struct Route {
  TilePair start;
  TilePair dest;
};

bool OpenInSquare(const GameState& game, int x, int y) {
  const bool inSquare = x >= 0 && x < kSquareSide && y >= 0 && y < kSquareSide;
  return inSquare && game.FieldMap(x, y).Passable != 0;
}

size_t IndexOf(int x, int y) {
  return size_t(x) * kSquareSide + size_t(y);
}

// Plain breadth-first search over the open tiles of the square, eight
// neighbours, a std::vector queue; true when dest is reached.
bool BreadthFirst(const GameState& game, std::vector<uint8_t>& seen, std::vector<TilePair>& queue,
                  Route route) {
  std::fill(seen.begin(), seen.end(), 0);
  queue.clear();
  queue.push_back(route.start);
  seen[IndexOf(route.start.X, route.start.Y)] = 1;
  for (size_t next = 0; next < queue.size(); ++next) {
    const TilePair at = queue[next];
    if (at.X == route.dest.X && at.Y == route.dest.Y) return true;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = at.X + dx;
        const int y = at.Y + dy;
        if (!OpenInSquare(game, x, y) || seen[IndexOf(x, y)] != 0) continue;
        seen[IndexOf(x, y)] = 1;
        queue.push_back({int16_t(x), int16_t(y)});
      }
    }
  }
  return false;
}

// The tiles a breadth-first search reaches from `from`, as a flag per tile.
std::vector<uint8_t> ReachedFrom(const GameState& game, TilePair from) {
  std::vector<uint8_t> seen(size_t(kSquareSide) * kSquareSide);
  std::vector<TilePair> queue;
  BreadthFirst(game, seen, queue, {from, {-1, -1}});
  return seen;
}

// The open tile nearest `target` that passes `accept`.
template <typename Accept>
TilePair NearestOpen(const GameState& game, TilePair target, Accept accept) {
  TilePair best = target;
  int bestDistance = -1;
  for (int x = 0; x < kSquareSide; ++x) {
    for (int y = 0; y < kSquareSide; ++y) {
      if (!OpenInSquare(game, x, y) || !accept(x, y)) continue;
      const int distance = (x - target.X) * (x - target.X) + (y - target.Y) * (y - target.Y);
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        best = {int16_t(x), int16_t(y)};
      }
    }
  }
  return best;
}

// From the open tile nearest (10, 10) to the tile nearest (117, 117) that it
// reaches.
Route CornerToCorner(const GameState& game) {
  const TilePair start = NearestOpen(game, kNearCorner, [](int, int) { return true; });
  const std::vector<uint8_t> reached = ReachedFrom(game, start);
  const TilePair dest =
      NearestOpen(game, kFarCorner, [&](int x, int y) { return reached[IndexOf(x, y)] != 0; });
  return {start, dest};
}

// The same route with its destination walled in: its eight neighbours made
// impassable, so the search must give up.
Route WalledIn(GameState& game) {
  const Route route = CornerToCorner(game);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) game.FieldMap(route.dest.X + dx, route.dest.Y + dy).Passable = 0;
    }
  }
  return route;
}

std::unique_ptr<GameState> BuiltArea(benchmark::State& state) {
  auto game = std::make_unique<GameState>();
  if (!MapLoad(*game, 1)) {
    state.SkipWithError("field1.map not found beside the program");
    return nullptr;
  }
  return game;
}

void RunFindPath(benchmark::State& state, GameState& game, Route route) {
  for (auto _ : state) {
    game.HunterWalking = 0;
    FindPath(game, route.start.X, route.start.Y, route.dest.X, route.dest.Y);
    benchmark::ClobberMemory();
  }
  state.counters["found"] = game.HunterWalking != 0 ? 1 : 0;
}

void RunBreadthFirst(benchmark::State& state, const GameState& game, Route route) {
  std::vector<uint8_t> seen(size_t(kSquareSide) * kSquareSide);
  std::vector<TilePair> queue;
  queue.reserve(seen.size());
  bool found = false;
  for (auto _ : state) {
    found = BreadthFirst(game, seen, queue, route);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
  state.counters["tiles_queued"] = double(queue.size());
}

void BM_FindPathCornerToCorner(benchmark::State& state) {
  auto game = BuiltArea(state);
  if (game) RunFindPath(state, *game, CornerToCorner(*game));
}
BENCHMARK(BM_FindPathCornerToCorner);

void BM_FindPathCornerToCornerBreadthFirstBaseline(benchmark::State& state) {
  auto game = BuiltArea(state);
  if (game) RunBreadthFirst(state, *game, CornerToCorner(*game));
}
BENCHMARK(BM_FindPathCornerToCornerBreadthFirstBaseline);

void BM_FindPathWalledIn(benchmark::State& state) {
  auto game = BuiltArea(state);
  if (game) RunFindPath(state, *game, WalledIn(*game));
}
BENCHMARK(BM_FindPathWalledIn);

void BM_FindPathWalledInBreadthFirstBaseline(benchmark::State& state) {
  auto game = BuiltArea(state);
  if (game) RunBreadthFirst(state, *game, WalledIn(*game));
}
BENCHMARK(BM_FindPathWalledInBreadthFirstBaseline);

}  // namespace
