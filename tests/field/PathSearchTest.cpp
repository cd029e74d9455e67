// Route planning on hand-drawn fields: the search, the straightening into
// line-of-sight segments, the line test's rounding, the dog's segment marks,
// and the limits of the open list and of the cost square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/PathSearch.h"
#include "field/RingsField.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

using Tile = std::pair<int, int>;
using Marks = std::map<Tile, int16_t>;

constexpr int16_t kNotVisited = 32000;

// A field drawn in text; row r, column c is tile (left + c, top + r) and every
// tile off the drawing is impassable.
//   '#' impassable          '.' open            ',' open ground of Passable 2
//   'H' the start           'D' the destination, which keeps its route mark
//   '*' open, marked by the hunter's route      '+' Passable 2, marked
//   '1'..'9' open, holding that mark of the dog's route
struct Drawing {
  const char* name;
  int left;
  int top;
  std::vector<std::string> rows;
};

struct Field {
  Tile start;
  Tile dest;
  Marks expected;
};

int16_t PassableOf(char symbol) {
  switch (symbol) {
    case '#':
      return 0;
    case ',':
    case '+':
      return 2;
    default:
      return 1;
  }
}

Field LayField(GameState& game, const Drawing& drawing) {
  Field field;
  for (size_t r = 0; r < drawing.rows.size(); ++r) {
    for (size_t c = 0; c < drawing.rows[r].size(); ++c) {
      const char symbol = drawing.rows[r][c];
      const Tile tile{drawing.left + int(c), drawing.top + int(r)};
      game.FieldMap(tile.first, tile.second).Passable = PassableOf(symbol);
      if (symbol == 'H') field.start = tile;
      if (symbol == 'D') field.dest = tile;
      if (symbol == 'D' || symbol == '*' || symbol == '+') field.expected[tile] = kRouteMark;
      if (symbol >= '1' && symbol <= '9') field.expected[tile] = int16_t(symbol - '0');
    }
  }
  return field;
}

// Every non-zero entry of a mark array over the whole grid.
Marks MarksOf(const MapGrid<int16_t>& marks) {
  Marks found;
  for (int x = kMapMin; x <= kMapMax; ++x) {
    for (int y = kMapMin; y <= kMapMax; ++y) {
      if (marks(x, y) != 0) found[{x, y}] = marks(x, y);
    }
  }
  return found;
}

void OpenRectangle(GameState& game, int left, int top, int right, int bottom) {
  for (int x = left; x <= right; ++x) {
    for (int y = top; y <= bottom; ++y) game.FieldMap(x, y).Passable = 1;
  }
}

bool Beside(Tile a, Tile b) {
  return a != b && std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
}

class PathSearchTest : public ::testing::Test {
 protected:
  void FindHunterPath(const Field& field) {
    FindPath(*game, int16_t(field.start.first), int16_t(field.start.second),
             int16_t(field.dest.first), int16_t(field.dest.second));
  }

  void FindDogPath(const Field& field) {
    FindPathDog(*game, int16_t(field.start.first), int16_t(field.start.second),
                int16_t(field.dest.first), int16_t(field.dest.second));
  }

  // Marks left from an earlier route, inside and outside the cost square.
  void LeaveStaleMarks(MapGrid<int16_t>& marks) {
    marks(70, 70) = kRouteMark;
    marks(-5, 130) = kRouteMark;
    marks(136, -11) = 3;
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

// --- The hunter's routes ------------------------------------------------

TEST_F(PathSearchTest, MarksEachDrawnRouteExactly) {
  const Drawing drawings[] = {
      {"the tile east of the hunter", 60, 60, {"....", ".HD.", "...."}},
      {"the tile north-west of the hunter", 60, 60, {"....", ".D..", "..H.", "...."}},
      {"two east, one south, hunter on an even row", 60, 59, {".....", ".H*..", "...D.", "....."}},
      {"two east, one south, hunter on an odd row", 60, 60, {".....", ".H...", "..*D.", "....."}},
      {"one east, two south, hunter in an even column",
       59,
       60,
       {"....", ".H..", ".*..", "..D.", "...."}},
      {"one east, two south, hunter in an odd column",
       60,
       60,
       {"....", ".H..", "..*.", "..D.", "...."}},
      {"a diagonal gap between two impassable tiles",
       60,
       60,
       {"###....", "###..D.", "###**..", "..*####", ".H.####", "...####"}},
      {"a corridor of Passable 2 ground", 60, 60, {"H++D"}},
      // Both ways round are as near; the open list's order after its first
      // removals sends the search south.
      {"two equal ways round a wall", 60, 60, {".....", "..#..", "H.#.D", ".*#*.", "..*.."}},
      {"a straight line nine tiles long", 40, 40, {"H********D"}},
  };
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    game = std::make_unique<GameState>();
    const Field field = LayField(*game, drawing);
    LeaveStaleMarks(game->PathMark);

    FindHunterPath(field);

    EXPECT_EQ(MarksOf(game->PathMark), field.expected);
    EXPECT_EQ(game->HunterWalking, kTrue);
  }
}

TEST_F(PathSearchTest, UnreachableTileLeavesOnlyItsMarkAndTheWalkingFlag) {
  const Drawing walledIn{
      "walled in", 60, 60, {".......", ".H.....", "...###.", "...#D#.", "...###."}};
  for (const int16_t walking : {kFalse, kTrue}) {
    game = std::make_unique<GameState>();
    const Field field = LayField(*game, walledIn);
    LeaveStaleMarks(game->PathMark);
    game->HunterWalking = walking;

    FindHunterPath(field);

    EXPECT_EQ(MarksOf(game->PathMark), field.expected);
    EXPECT_EQ(game->HunterWalking, walking);
  }
}

// The search's step counts: the start counts 1, every neighbour probed in the
// round that finds the destination still gets its count, tiles of the square
// the search did not reach read 32000, and tiles outside the square are
// neither reset nor entered, even where their stale count reads 32000.
TEST_F(PathSearchTest, StepCountsOfASearch) {
  OpenRectangle(*game, -1, 10, 1, 12);
  for (int16_t& cost : game->PathCost.cells) cost = 7;
  for (int y = 10; y <= 12; ++y) game->PathCost(-1, y) = kNotVisited;

  FindPath(*game, 0, 11, 1, 11);

  for (int x = kMapMin; x <= kMapMax; ++x) {
    for (int y = kMapMin; y <= kMapMax; ++y) {
      const bool inSquare = x >= 0 && x <= 127 && y >= 0 && y <= 127;
      const bool start = x == 0 && y == 11;
      const bool neighbour = Beside({x, y}, {0, 11});
      const bool staleUnvisited = x == -1 && y >= 10 && y <= 12;
      const int16_t outside = staleUnvisited ? kNotVisited : 7;
      const int16_t inside = start ? 1 : neighbour ? 2 : kNotVisited;
      ASSERT_EQ(game->PathCost(x, y), inSquare ? inside : outside)
          << "tile (" << x << ", " << y << ")";
    }
  }
}

// Follows the dog's marks of one segment from its end nearer the destination:
// 1, 2, 3 ... on neighbouring tiles. The segment ends on the last of them, or
// on the start (whose mark is cleared) when no other mark is left.
Tile SegmentEnd(Tile from, Tile start, Marks& unvisited) {
  Tile at = from;
  for (int16_t next = 1;; ++next) {
    const auto step = std::find_if(unvisited.begin(), unvisited.end(), [&](const auto& entry) {
      return entry.second == next && Beside(entry.first, at);
    });
    if (step == unvisited.end()) break;
    at = step->first;
    unvisited.erase(step);
  }
  if (unvisited.empty() && Beside(at, start)) return start;
  return at;
}

// A route around a wall: the hunter's marks are the dog's, every marked tile
// is open, and the dog's marks are exactly what drawing the straight,
// unblocked segments they describe gives.
TEST_F(PathSearchTest, RouteAroundAWallIsStraightSegmentsInClearSight) {
  const Drawing drawing{
      "a wall between",
      30,
      30,
      {".............", ".H...........", ".............", "......#......", "......#......",
       "......#......", "......#......", "......#...D..", "......#......", "...........,,"}};
  const Field field = LayField(*game, drawing);

  FindHunterPath(field);
  FindDogPath(field);

  ASSERT_EQ(game->HunterWalking, kTrue);
  const Marks hunter = MarksOf(game->PathMark);
  const Marks dog = MarksOf(game->DogPathMark);
  ASSERT_EQ(dog.size(), hunter.size());
  for (const auto& [tile, mark] : hunter) {
    EXPECT_EQ(mark, kRouteMark);
    EXPECT_EQ(dog.count(tile), 1u);
    EXPECT_NE(game->FieldMap(tile.first, tile.second).Passable, 0);
  }

  Marks unvisited = dog;
  unvisited.erase(field.dest);
  std::vector<std::pair<Tile, Tile>> segments;
  for (Tile from = field.dest; from != field.start;) {
    const Tile to = SegmentEnd(from, field.start, unvisited);
    ASSERT_NE(to, from) << "no segment from (" << from.first << ", " << from.second << ")";
    segments.push_back({from, to});
    from = to;
  }
  EXPECT_GE(segments.size(), 2u);

  game->DogPathMark.cells.fill(0);
  game->DogPathMark(field.dest.first, field.dest.second) = kRouteMark;
  for (const auto& [from, to] : segments) {
    game->DogLineFromX = int16_t(from.first);
    game->DogLineFromY = int16_t(from.second);
    game->DogLineToX = int16_t(to.first);
    game->DogLineToY = int16_t(to.second);
    LineIntersectDog(*game, true);
    EXPECT_EQ(game->DogLineBlocked, kFalse);
  }
  game->DogPathMark(field.start.first, field.start.second) = 0;
  EXPECT_EQ(MarksOf(game->DogPathMark), dog);
}

// The search and the walk back keep to the square 0..127: open ground west of
// column 0 would give a shorter way round the wall, and stale low step counts
// there would draw the walk back out of the square.
TEST_F(PathSearchTest, RoutesStayInsideTheCostSquare) {
  OpenRectangle(*game, kMapMin, 0, 12, 20);
  for (int x = 0; x <= 8; ++x) game->FieldMap(x, 10).Passable = 0;
  for (int x = kMapMin; x < 0; ++x) {
    for (int y = 0; y <= 20; ++y) game->PathCost(x, y) = 2;
  }

  FindPath(*game, 0, 5, 0, 15);

  ASSERT_EQ(game->HunterWalking, kTrue);
  const Marks marks = MarksOf(game->PathMark);
  EXPECT_EQ(marks.count({0, 15}), 1u);
  for (const auto& [tile, mark] : marks) {
    EXPECT_GE(tile.first, 0) << "tile (" << tile.first << ", " << tile.second << ")";
    EXPECT_NE(game->FieldMap(tile.first, tile.second).Passable, 0);
  }
}

// A start or destination outside the cost square is never found; a
// destination on the grid keeps its mark, one off the grid writes nothing.
TEST_F(PathSearchTest, EndsOutsideTheCostSquareAreNotFound) {
  struct Ends {
    Tile start;
    Tile dest;
    Marks expected;
  };
  const Ends cases[] = {
      {{120, 60}, {128, 60}, {{{128, 60}, kRouteMark}}},
      {{5, 60}, {-1, 60}, {{{-1, 60}, kRouteMark}}},
      {{128, 60}, {120, 60}, {{{120, 60}, kRouteMark}}},
      {{120, 60}, {200, 60}, {}},
      {{5, 60}, {-30000, 60}, {}},
      {{-12, 60}, {5, 60}, {{{5, 60}, kRouteMark}}},
  };
  OpenRectangle(*game, kMapMin, 50, kMapMax, 70);
  for (const Ends& ends : cases) {
    SCOPED_TRACE(testing::Message()
                 << "from (" << ends.start.first << ", " << ends.start.second << ") to ("
                 << ends.dest.first << ", " << ends.dest.second << ")");
    game->HunterWalking = kFalse;
    FindPath(*game, int16_t(ends.start.first), int16_t(ends.start.second), int16_t(ends.dest.first),
             int16_t(ends.dest.second));
    EXPECT_EQ(MarksOf(game->PathMark), ends.expected);
    EXPECT_EQ(game->HunterWalking, kFalse);
  }
}

// --- The open list's limit ----------------------------------------------

// Whether any route leads from start to dest over the eight neighbours.
bool Reachable(const GameState& game, Tile start, Tile dest) {
  std::vector<Tile> queue{start};
  std::map<Tile, bool> seen{{start, true}};
  for (size_t next = 0; next < queue.size(); ++next) {
    const Tile at = queue[next];
    if (at == dest) return true;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const Tile to{at.first + dx, at.second + dy};
        const bool inSquare =
            to.first >= 0 && to.first <= 127 && to.second >= 0 && to.second <= 127;
        if (!inSquare || game.FieldMap(to.first, to.second).Passable == 0 || seen[to]) continue;
        seen[to] = true;
        queue.push_back(to);
      }
    }
  }
  return false;
}

TEST_F(PathSearchTest, SearchThatOutgrowsTheOpenListFindsNoRoute) {
  struct Rings {
    int outermost;
    bool found;
  };
  for (const Rings rings : {Rings{24, true}, Rings{60, false}}) {
    SCOPED_TRACE(testing::Message() << "rings from " << rings.outermost);
    game = std::make_unique<GameState>();
    LayRings(*game, rings.outermost);
    const Tile start{kRingsCentre + rings.outermost, kRingsCentre};
    const Tile dest{kRingsCentre, kRingsCentre};
    ASSERT_TRUE(Reachable(*game, start, dest));
    LeaveStaleMarks(game->DogPathMark);
    const Marks dogMarks = MarksOf(game->DogPathMark);

    FindHunterPath({start, dest, {}});

    EXPECT_EQ(game->HunterWalking, rings.found ? kTrue : kFalse);
    if (!rings.found) {
      EXPECT_EQ(MarksOf(game->PathMark), (Marks{{dest, kRouteMark}}));
    }
    // The dog's storage follows the hunter's in the game state: a search that
    // wrote past its open list would reach it.
    EXPECT_EQ(MarksOf(game->DogPathMark), dogMarks);
    EXPECT_EQ(game->DogMoving, 0);
    EXPECT_EQ(game->DogLineFromX, 0);
  }
}

// --- The line test ------------------------------------------------------

struct Line {
  Tile from;
  Tile to;
  std::vector<Tile> marked;
};

void SetLine(GameState& game, const Line& line) {
  game.LineFromX = int16_t(line.from.first);
  game.LineFromY = int16_t(line.from.second);
  game.LineToX = int16_t(line.to.first);
  game.LineToY = int16_t(line.to.second);
}

Marks RouteMarksOn(const std::vector<Tile>& tiles) {
  Marks marks;
  for (const Tile& tile : tiles) marks[tile] = kRouteMark;
  return marks;
}

// Each point is rounded halves to even on both axes, after the steps are
// summed in single precision.
TEST_F(PathSearchTest, LineTestRoundsEachPointHalvesToEven) {
  const Line lines[] = {
      {{10, 10}, {12, 11}, {{11, 10}, {12, 11}}},
      {{10, 11}, {12, 12}, {{11, 12}, {12, 12}}},
      {{10, 10}, {11, 12}, {{10, 11}, {11, 12}}},
      {{11, 10}, {12, 12}, {{12, 11}, {12, 12}}},
      {{-2, -2}, {-4, -3}, {{-3, -2}, {-4, -3}}},
      {{-3, -2}, {-2, -4}, {{-2, -3}, {-2, -4}}},
      // 2 + 3/6 sums to just above 2.5 in single precision, 1 + 3/6 to just below 1.5.
      {{10, 2}, {16, 3}, {{11, 2}, {12, 2}, {13, 3}, {14, 3}, {15, 3}, {16, 3}}},
      {{10, 1}, {16, 2}, {{11, 1}, {12, 1}, {13, 1}, {14, 2}, {15, 2}, {16, 2}}},
      {{5, 5}, {8, 2}, {{6, 4}, {7, 3}, {8, 2}}},
      {{5, 5}, {5, 5}, {}},
  };
  OpenRectangle(*game, -10, -10, 20, 20);
  for (const Line& line : lines) {
    SCOPED_TRACE(testing::Message() << "(" << line.from.first << ", " << line.from.second
                                    << ") to (" << line.to.first << ", " << line.to.second << ")");
    game->PathMark.cells.fill(0);
    SetLine(*game, line);
    game->LineBlocked = kTrue;

    LineIntersect(*game, true);

    EXPECT_EQ(MarksOf(game->PathMark), RouteMarksOn(line.marked));
    EXPECT_EQ(game->LineBlocked, kFalse);
  }
}

TEST_F(PathSearchTest, LineTestIsBlockedByAnyImpassableTileOfTheLine) {
  struct Blocking {
    const char* name;
    std::vector<Tile> walls;
    bool blocked;
  };
  const Blocking cases[] = {
      {"all open", {}, false},
      {"first tile", {{20, 5}}, true},
      {"middle tile", {{22, 5}}, true},
      {"last tile", {{24, 5}}, true},
      {"beside the line", {{22, 6}}, false},
  };
  const Line line{{20, 5}, {24, 5}, {}};
  for (const Blocking& blocking : cases) {
    SCOPED_TRACE(blocking.name);
    game = std::make_unique<GameState>();
    OpenRectangle(*game, 18, 3, 26, 7);
    for (const Tile& wall : blocking.walls) game->FieldMap(wall.first, wall.second).Passable = 0;
    SetLine(*game, line);

    LineIntersect(*game, false);

    EXPECT_EQ(game->LineBlocked, blocking.blocked ? kTrue : kFalse);
    EXPECT_TRUE(MarksOf(game->PathMark).empty());
  }
}

// Points off the grid count as blocked and are not marked.
TEST_F(PathSearchTest, LineTestLeavingTheGridIsBlocked) {
  OpenRectangle(*game, 130, 5, kMapMax, 5);
  SetLine(*game, {{133, 5}, {139, 5}, {}});

  LineIntersect(*game, true);

  EXPECT_EQ(game->LineBlocked, kTrue);
  EXPECT_EQ(MarksOf(game->PathMark), RouteMarksOn({{134, 5}, {135, 5}, {136, 5}}));
}

// --- The dog's routes ---------------------------------------------------

// Each segment is drawn from its end nearer the destination, so a route tile
// holds its distance from that end; the destination keeps its route mark and
// the start is cleared. Near the corner of the corridor the second segment
// cuts through the half-way point of a line, which rounds onto the open row
// only when that row number is even.
TEST_F(PathSearchTest, DogRouteMarksEachTileWithItsPlaceInItsSegment) {
  const Drawing drawings[] = {
      {"straight, five tiles east", 60, 60, {".......", ".H4321D", "......."}},
      {"corridor, top row even", 60, 60, {"H121.", "####2", "####1", "####D"}},
      {"corridor, top row odd", 60, 61, {"H211.", "####2", "####1", "####D"}},
      {"walled in", 60, 60, {"H..###", "...#D#", "...###"}},
  };
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    game = std::make_unique<GameState>();
    const Field field = LayField(*game, drawing);
    LeaveStaleMarks(game->DogPathMark);
    LeaveStaleMarks(game->PathMark);
    const Marks hunterMarks = MarksOf(game->PathMark);

    FindDogPath(field);

    EXPECT_EQ(MarksOf(game->DogPathMark), field.expected);
    EXPECT_EQ(game->HunterWalking, kFalse);
    EXPECT_EQ(MarksOf(game->PathMark), hunterMarks);
  }
}

}  // namespace
