// The route search against the search as it first was, which scanned its
// whole open list for the entry nearest the destination, on the three built
// areas. Both run the same calls one after the other on game states of their
// own, and after every call everything a search writes must be the same in
// both: found or not, the route marks, the step counts, the open list, and
// the probe and line variables, of the hunter and of the dog.
//
// Every pair of tiles would be 16,384 squared searches an area, and a search
// that floods the area to find nothing takes the old search milliseconds, so
// each area runs the passes below: every tile of the grid (inside the square
// and out) to landmarks that most searches find, the open middle to the tiles
// of every fourth row, and every sixteenth row to a tile no search from open
// ground reaches, where each search floods the whole area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "field/LinearScanPathSearch.h"
#include "field/MapFile.h"
#include "field/PathSearch.h"
#include "field/RingsField.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int kSquareLast = 127;

bool SameTiles(const std::array<TilePair, kOpenListSize>& a,
               const std::array<TilePair, kOpenListSize>& b) {
  return std::equal(a.begin(), a.end(), b.begin(),
                    [](TilePair p, TilePair q) { return p.X == q.X && p.Y == q.Y; });
}

// The name of the first part of the hunter's route storage that differs.
std::string HunterDifference(const GameState& a, const GameState& b) {
  if (a.HunterWalking != b.HunterWalking) return "HunterWalking";
  if (a.PathMark.cells != b.PathMark.cells) return "PathMark";
  if (a.PathCost.cells != b.PathCost.cells) return "PathCost";
  if (!SameTiles(a.OpenNodes, b.OpenNodes)) return "OpenNodes";
  if (a.OpenDistance != b.OpenDistance) return "OpenDistance";
  const std::array<int16_t, 8> lineA{a.LineFromX, a.LineFromY, a.LineToX,   a.LineToY,
                                     a.ProbeX,    a.ProbeY,    a.ProbeStep, a.LineBlocked};
  const std::array<int16_t, 8> lineB{b.LineFromX, b.LineFromY, b.LineToX,   b.LineToY,
                                     b.ProbeX,    b.ProbeY,    b.ProbeStep, b.LineBlocked};
  if (lineA != lineB) return "line and probe variables";
  return "";
}

std::string DogDifference(const GameState& a, const GameState& b) {
  if (a.DogPathMark.cells != b.DogPathMark.cells) return "DogPathMark";
  if (a.DogPathCost.cells != b.DogPathCost.cells) return "DogPathCost";
  if (!SameTiles(a.DogOpenNodes, b.DogOpenNodes)) return "DogOpenNodes";
  if (a.DogOpenDistance != b.DogOpenDistance) return "DogOpenDistance";
  const std::array<int16_t, 8> lineA{a.DogLineFromX, a.DogLineFromY,  a.DogLineToX,
                                     a.DogLineToY,   a.DogProbeX,     a.DogProbeY,
                                     a.DogProbeStep, a.DogLineBlocked};
  const std::array<int16_t, 8> lineB{b.DogLineFromX, b.DogLineFromY,  b.DogLineToX,
                                     b.DogLineToY,   b.DogProbeX,     b.DogProbeY,
                                     b.DogProbeStep, b.DogLineBlocked};
  if (lineA != lineB) return "dog's line and probe variables";
  return "";
}

bool InSquare(int x, int y) {
  return x >= 0 && x <= kSquareLast && y >= 0 && y <= kSquareLast;
}

bool Open(const GameState& game, int x, int y) {
  return InSquare(x, y) && game.FieldMap(x, y).Passable != 0;
}

bool TouchesOpenGround(const GameState& game, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (Open(game, x + dx, y + dy)) return true;
    }
  }
  return false;
}

// The tile of the square nearest `target` that passes `accept`.
template <typename Accept>
TilePair Nearest(TilePair target, Accept accept) {
  TilePair best{-1, -1};
  int bestDistance = -1;
  for (int x = 0; x <= kSquareLast; ++x) {
    for (int y = 0; y <= kSquareLast; ++y) {
      if (!accept(x, y)) continue;
      const int distance = (x - target.X) * (x - target.X) + (y - target.Y) * (y - target.Y);
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        best = {int16_t(x), int16_t(y)};
      }
    }
  }
  return best;
}

enum class Landmark {
  // The open tile nearest the middle of the square.
  OpenMiddle,
  // The impassable tile nearest the middle: found from beside it.
  WallNearMiddle,
  // The impassable tile nearest the corner (0, 0) with no open tile beside
  // it, which no search from open ground finds.
  ShutOff,
};

TilePair TileOf(const GameState& game, Landmark landmark) {
  const TilePair middle{64, 64};
  switch (landmark) {
    case Landmark::OpenMiddle:
      return Nearest(middle, [&](int x, int y) { return Open(game, x, y); });
    case Landmark::WallNearMiddle:
      return Nearest(middle, [&](int x, int y) { return !Open(game, x, y); });
    case Landmark::ShutOff:
      return Nearest({0, 0}, [&](int x, int y) { return !TouchesOpenGround(game, x, y); });
  }
  return middle;
}

using Search = void (*)(GameState&, int16_t, int16_t, int16_t, int16_t);

// A search as it first was and as it is now.
struct SearchPair {
  Search reference;
  Search search;
};

const SearchPair kHunter{LinearScanFindPath, FindPath};
const SearchPair kDog{LinearScanFindPathDog, FindPathDog};

struct Pass {
  const char* name;
  SearchPair searches;
  Landmark landmark;
  // Whether the landmark is the start of every search, or its destination.
  bool fromLandmark;
  // The other ends: every tile of every rowStep-th row of the grid.
  int rowStep;
};

const Pass kPasses[] = {
    {"the hunter, every tile to the open middle", kHunter, Landmark::OpenMiddle, false, 1},
    {"the hunter, every tile to the wall nearest the middle", kHunter, Landmark::WallNearMiddle,
     false, 1},
    {"the hunter, the open middle to every fourth row", kHunter, Landmark::OpenMiddle, true, 4},
    {"the hunter, every sixteenth row to the shut-off tile", kHunter, Landmark::ShutOff, false, 16},
    {"the dog, every tile to the open middle", kDog, Landmark::OpenMiddle, false, 1},
    {"the dog, the open middle to every eighth row", kDog, Landmark::OpenMiddle, true, 8},
};

// Under AddressSanitizer every search runs several times slower; there the
// passes take every fourth of their rows, which still crosses every area
// from every side, and the normal build runs them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRowStepFactor = 4;
#else
constexpr int kRowStepFactor = 1;
#endif

class PathSearchMatchesLinearScan : public HeadlessTest {
 protected:
  // Runs one search both ways; false (after a failure) when they differ.
  bool SameSearch(const SearchPair& searches, TilePair start, TilePair dest) {
    old->HunterWalking = kFalse;
    game->HunterWalking = kFalse;
    searches.reference(*old, start.X, start.Y, dest.X, dest.Y);
    searches.search(*game, start.X, start.Y, dest.X, dest.Y);
    std::string difference = HunterDifference(*old, *game);
    if (difference.empty()) difference = DogDifference(*old, *game);
    if (difference.empty()) return true;
    ADD_FAILURE() << difference << " after the search from (" << start.X << ", " << start.Y
                  << ") to (" << dest.X << ", " << dest.Y << ")";
    return false;
  }

  bool SameSearches(const Pass& pass) {
    const TilePair landmark = TileOf(*game, pass.landmark);
    for (int y = kMapMin; y <= kMapMax; y += pass.rowStep * kRowStepFactor) {
      for (int x = kMapMin; x <= kMapMax; ++x) {
        const TilePair tile{int16_t(x), int16_t(y)};
        const TilePair start = pass.fromLandmark ? landmark : tile;
        const TilePair dest = pass.fromLandmark ? tile : landmark;
        if (!SameSearch(pass.searches, start, dest)) return false;
      }
    }
    return true;
  }

  std::unique_ptr<GameState> old = std::make_unique<GameState>();
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST_F(PathSearchMatchesLinearScan, OnEveryBuiltArea) {
  for (int16_t area = 1; area <= 3; ++area) {
    SCOPED_TRACE(testing::Message() << "area " << area);
    ASSERT_TRUE(MapLoad(*old, area));
    ASSERT_TRUE(MapLoad(*game, area));
    for (const Pass& pass : kPasses) {
      SCOPED_TRACE(pass.name);
      ASSERT_TRUE(SameSearches(pass));
    }
  }
}

// Scattered fields, open ground laid at random at several densities, where
// the searches wander: every ordered pair of a dozen tiles on each.
TEST_F(PathSearchMatchesLinearScan, OnScatteredFields) {
  std::mt19937 random(77);
  for (const uint32_t openPercent : {55u, 62u, 70u, 85u}) {
    SCOPED_TRACE(testing::Message() << openPercent << "% open");
    for (MapCell& cell : game->FieldMap.cells) cell.Passable = random() % 100 < openPercent;
    old->FieldMap = game->FieldMap;
    std::vector<TilePair> ends;
    for (int i = 0; i < 12; ++i) ends.push_back({int16_t(random() % 128), int16_t(random() % 128)});
    for (const TilePair start : ends) {
      for (const TilePair dest : ends) ASSERT_TRUE(SameSearch(kHunter, start, dest));
    }
  }
}

// Rings that keep the open list long, and from 60 outgrow it: every ordered
// pair of the rings' ends, passages and a few more tiles, for the hunter and
// the dog. Some searches must fill the list to its last slot.
TEST_F(PathSearchMatchesLinearScan, OnRingsThatFillTheOpenList) {
  int fullLists = 0;
  for (const int outermost : {24, 60}) {
    SCOPED_TRACE(testing::Message() << "rings from " << outermost);
    for (MapCell& cell : game->FieldMap.cells) cell.Passable = 0;
    LayRings(*game, outermost);
    old->FieldMap = game->FieldMap;
    const std::vector<TilePair> ends = {
        {int16_t(kRingsCentre + outermost), kRingsCentre},
        {int16_t(kRingsCentre - outermost), kRingsCentre},
        {kRingsCentre, kRingsCentre},
        {kRingsCentre, int16_t(kRingsCentre + outermost)},
        {int16_t(kRingsCentre - 11), kRingsCentre},
        {3, 3},
    };
    for (const SearchPair& searches : {kHunter, kDog}) {
      for (const TilePair start : ends) {
        for (const TilePair dest : ends) {
          // The last slot's entries are written only by a search that fills
          // the list.
          old->OpenDistance.back() = game->OpenDistance.back() = -1;
          old->DogOpenDistance.back() = game->DogOpenDistance.back() = -1;
          ASSERT_TRUE(SameSearch(searches, start, dest));
          if (old->OpenDistance.back() != -1 || old->DogOpenDistance.back() != -1) ++fullLists;
        }
      }
    }
  }
  EXPECT_GT(fullLists, 0);
}

}  // namespace
