// The three areas' map files as the build writes them: their byte layout,
// what each cell says about its ground, the tiles that show it, and the
// shape of the land that the hunter's start, the route search and the
// coveys depend on.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"
#include "tools/TileLayout.h"

namespace {

constexpr int kAreas = 3;
constexpr int kFirst = -9;
constexpr int kLast = 136;
constexpr int kSide = kLast - kFirst + 1;
constexpr int kRecordBytes = 10;
constexpr int kTile = sheet::kTileSize;

struct MapRecord {
  int sheetX = 0;
  int sheetY = 0;
  int overlay = 0;
  int habitat = 0;
  int passable = 0;
};

// What each row of ground tiles in the sheet means.
struct GroundRow {
  int habitat;
  int passable;
};
constexpr GroundRow kGroundRows[] = {
    {1, 1},  // open ground
    {1, 1},  // wash, trail or track
    {2, 1},  // bird cover
    {3, 1},  // dense cover
    {4, 1},  // heavy cover
    {0, 0},  // water
    {0, 0},  // rock
    {0, 0},  // thicket
    {1, 1},  // snow or alkali
};
constexpr int kGroundRowCount = int(std::size(kGroundRows));

struct Cell {
  int x;
  int y;
};
constexpr Cell kSteps[8] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

int Int16At(const std::vector<uint8_t>& bytes, size_t offset) {
  return int16_t(uint16_t(bytes[offset] | (bytes[offset + 1] << 8)));
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct AreaMap {
  std::vector<MapRecord> records;

  bool InFile(int x, int y) const { return x >= kFirst && x <= kLast && y >= kFirst && y <= kLast; }
  const MapRecord& At(int x, int y) const { return records[(x - kFirst) * kSide + (y - kFirst)]; }
  bool Walkable(int x, int y) const { return InFile(x, y) && At(x, y).passable != 0; }
  int Row(int x, int y) const { return At(x, y).sheetY / kTile; }
  int Column(int x, int y) const { return At(x, y).sheetX / kTile; }
  tiles::Tile TileOf(int x, int y) const { return tiles::TileIn(Row(x, y), Column(x, y)); }
};

AreaMap Decode(const std::vector<uint8_t>& bytes) {
  AreaMap map;
  for (size_t offset = 0; offset + kRecordBytes <= bytes.size(); offset += kRecordBytes) {
    map.records.push_back(MapRecord{Int16At(bytes, offset), Int16At(bytes, offset + 2),
                                    Int16At(bytes, offset + 4), Int16At(bytes, offset + 6),
                                    Int16At(bytes, offset + 8)});
  }
  return map;
}

// Cells reached from `starts` by the walk's eight-neighbour steps.
std::vector<bool> Reach(const AreaMap& map, const std::vector<Cell>& starts) {
  std::vector<bool> reached(size_t(kSide) * kSide, false);
  auto index = [](int x, int y) { return size_t((x - kFirst) * kSide + (y - kFirst)); };
  std::deque<Cell> queue;
  for (Cell start : starts) {
    reached[index(start.x, start.y)] = true;
    queue.push_back(start);
  }
  while (!queue.empty()) {
    Cell cell = queue.front();
    queue.pop_front();
    for (Cell step : kSteps) {
      int x = cell.x + step.x;
      int y = cell.y + step.y;
      if (!map.Walkable(x, y) || reached[index(x, y)]) continue;
      reached[index(x, y)] = true;
      queue.push_back({x, y});
    }
  }
  return reached;
}

bool Reached(const std::vector<bool>& reached, int x, int y) {
  return reached[size_t((x - kFirst) * kSide + (y - kFirst))];
}

// The cells where the hunter may start: Passable exactly 1 within 54..73.
std::vector<Cell> StartCells(const AreaMap& map) {
  std::vector<Cell> cells;
  for (int x = 54; x <= 73; ++x) {
    for (int y = 54; y <= 73; ++y) {
      if (map.At(x, y).passable == 1) cells.push_back({x, y});
    }
  }
  return cells;
}

// Steps from `from` to `to` when the direct diagonal step between them is
// not allowed, or -1 when that takes more than `limit` steps.
int DetourSteps(const AreaMap& map, Cell from, Cell to, int limit) {
  std::vector<int> steps(size_t(kSide) * kSide, -1);
  auto index = [](Cell c) { return size_t((c.x - kFirst) * kSide + (c.y - kFirst)); };
  std::deque<Cell> queue{from};
  steps[index(from)] = 0;
  while (!queue.empty()) {
    Cell cell = queue.front();
    queue.pop_front();
    if (steps[index(cell)] >= limit) break;
    for (Cell step : kSteps) {
      Cell next{cell.x + step.x, cell.y + step.y};
      bool direct = cell.x == from.x && cell.y == from.y && next.x == to.x && next.y == to.y;
      if (direct || !map.Walkable(next.x, next.y) || steps[index(next)] >= 0) continue;
      steps[index(next)] = steps[index(cell)] + 1;
      if (next.x == to.x && next.y == to.y) return steps[index(next)];
      queue.push_back(next);
    }
  }
  return -1;
}

// Runs `check(area, bytes, map)` on each area's map file in turn. A file
// without a record for every cell fails without keeping the others from
// being checked, and so does a fatal failure inside `check`.
template <typename Check>
void ForEachMap(Check check) {
  for (int area = 1; area <= kAreas; ++area) {
    const std::string name = "area " + std::to_string(area);
    const std::vector<uint8_t> bytes =
        ReadBytes(BuildDirectory() / ("field" + std::to_string(area) + ".map"));
    const AreaMap map = Decode(bytes);
    if (map.records.size() != size_t(kSide) * kSide) {
      ADD_FAILURE() << name << ": " << map.records.size() << " records, not one per cell";
      continue;
    }
    check(name, bytes, map);
  }
}

TEST(MapFilesTest, HoldsOneTenByteRecordPerCellAndNoHeader) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>& bytes, const AreaMap&) {
    EXPECT_EQ(bytes.size(), 213160u) << area;
    // Record 0 is cell (-9, -9), record 146 is (-8, -9) and the last one is
    // (136, 136): all deep in the blocked rim.
    for (size_t record : {size_t(0), size_t(146), size_t(21315)}) {
      EXPECT_EQ(Int16At(bytes, record * kRecordBytes + 8), 0) << area << ", record " << record;
      EXPECT_EQ(Int16At(bytes, record * kRecordBytes + 6), 0) << area << ", record " << record;
    }
  });
}

TEST(MapFilesTest, EveryCellPointsAtATileOfItsGround) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    for (int x = kFirst; x <= kLast; ++x) {
      for (int y = kFirst; y <= kLast; ++y) {
        const MapRecord& cell = map.At(x, y);
        SCOPED_TRACE(testing::Message() << area << ", cell " << x << ", " << y);
        ASSERT_EQ(cell.sheetY % kTile, 0);
        ASSERT_EQ(cell.sheetX % kTile, 0);
        ASSERT_GE(cell.sheetY, 0);
        ASSERT_LT(cell.sheetY / kTile, kGroundRowCount);
        ASSERT_GE(cell.sheetX, 0);
        const bool open = cell.sheetY / kTile == tiles::kGround;
        ASSERT_LT(cell.sheetX / kTile, open ? tiles::kGroundColumns : tiles::kColumns);
        const GroundRow& row = kGroundRows[cell.sheetY / kTile];
        ASSERT_EQ(cell.habitat, row.habitat);
        ASSERT_EQ(cell.passable, row.passable);
        ASSERT_GE(cell.overlay, 0);
        ASSERT_LE(cell.overlay, 10);
      }
    }
  });
}

// The tile's column says which neighbours share its ground, so its texture
// runs on across those edges, and which corners it cuts: both sides there
// share its ground, the cell diagonally beyond does not. The file's edge
// counts as the same ground. Open ground has no edges.
TEST(MapFilesTest, TileShapesFollowTheNeighbours) {
  struct Step {
    int dx;
    int dy;
    int bit;
  };
  const Step sides[] = {
      {0, -1, tiles::North}, {1, 0, tiles::East}, {0, 1, tiles::South}, {-1, 0, tiles::West}};
  const Step corners[] = {{-1, -1, tiles::NorthWest},
                          {1, -1, tiles::NorthEast},
                          {1, 1, tiles::SouthEast},
                          {-1, 1, tiles::SouthWest}};
  ForEachMap([&](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    auto same = [&map](int x, int y, int nx, int ny) {
      return !map.InFile(nx, ny) || map.Row(nx, ny) == map.Row(x, y);
    };
    for (int x = kFirst; x <= kLast; ++x) {
      for (int y = kFirst; y <= kLast; ++y) {
        if (map.Row(x, y) == tiles::kGround) continue;
        int mask = 0;
        for (const Step& side : sides) mask |= same(x, y, x + side.dx, y + side.dy) ? side.bit : 0;
        int cuts = 0;
        for (const Step& corner : corners) {
          bool closed = (tiles::ClosedCorners(mask) & corner.bit) != 0;
          cuts |= closed && !same(x, y, x + corner.dx, y + corner.dy) ? corner.bit : 0;
        }
        const tiles::Tile tile = map.TileOf(x, y);
        ASSERT_EQ(tile.edgeMask, mask) << area << ", cell " << x << ", " << y;
        ASSERT_EQ(tile.cutCorners, cuts) << area << ", cell " << x << ", " << y;
      }
    }
  });
}

// The tiles round a grid corner show the same colour there (else they would
// not join), and colour 1 only shows where all four are one kind of ground.
TEST(MapFilesTest, TilesAgreeOnTheColoursOfTheCornersTheyShare) {
  struct Around {
    int dx;
    int dy;
    int corner;  // the grid corner, seen from that cell
  };
  const Around around[] = {{-1, -1, tiles::SouthEast},
                           {0, -1, tiles::SouthWest},
                           {-1, 0, tiles::NorthEast},
                           {0, 0, tiles::NorthWest}};
  ForEachMap([&](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    int coloured = 0;
    for (int x = kFirst + 1; x <= kLast; ++x) {
      for (int y = kFirst + 1; y <= kLast; ++y) {
        std::set<int> colours;
        std::set<int> rows;
        for (const Around& cell : around) {
          colours.insert((map.TileOf(x + cell.dx, y + cell.dy).cornerColours & cell.corner) ? 1
                                                                                            : 0);
          rows.insert(map.Row(x + cell.dx, y + cell.dy));
        }
        ASSERT_EQ(colours.size(), 1u) << area << ", corner " << x << ", " << y;
        if (*colours.begin() == 1) {
          ++coloured;
          ASSERT_EQ(rows.size(), 1u) << area << ", corner " << x << ", " << y;
        }
      }
    }
    EXPECT_GT(coloured, 3000) << area;
  });
}

// Open ground covers most of the field: every view of it shows many
// different tiles, and hardly ever the same tile twice side by side, so the
// eye finds no grid.
TEST(MapFilesTest, OpenGroundShowsNoRepeatingTile) {
  constexpr int kView = 15;
  ForEachMap([&](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    for (int left = 0; left + kView <= 128; left += 8) {
      for (int top = 0; top + kView <= 128; top += 8) {
        std::set<int> shown;
        int cells = 0;
        for (int x = left; x < left + kView; ++x) {
          for (int y = top; y < top + kView; ++y) {
            if (map.Row(x, y) != tiles::kGround) continue;
            ++cells;
            shown.insert(map.Column(x, y));
          }
        }
        if (cells >= 40) {
          EXPECT_GE(shown.size(), 10u)
              << area << ", view at " << left << ", " << top << " with " << cells << " cells";
        }
      }
    }
    int pairs = 0;
    int repeats = 0;
    for (int x = -3; x < 128; ++x) {
      for (int y = -3; y < 128; ++y) {
        if (map.Row(x, y) != tiles::kGround) continue;
        for (const Cell& next : {Cell{x + 1, y}, Cell{x, y + 1}}) {
          if (map.Row(next.x, next.y) != tiles::kGround) continue;
          ++pairs;
          repeats += map.Column(next.x, next.y) == map.Column(x, y) ? 1 : 0;
        }
      }
    }
    EXPECT_LT(repeats * 50, pairs) << area << ": " << repeats << " of " << pairs;
  });
}

// The tiles are the only thing the map maker may vary: what each cell is
// (its cover sprite, habitat and whether it can be walked on) decides where
// coveys live, where the hunter walks and how a hunt plays, and stays as it
// was made. A deliberate change to the land changes these sums with it.
TEST(MapFilesTest, TheLandStaysAsItWasMade) {
  const uint64_t sums[kAreas] = {0x8e8308d5929d1784u, 0x4dd1b61abed87d26u, 0x37cb912c06d89a90u};
  ForEachMap([&](const std::string& name, const std::vector<uint8_t>& bytes, const AreaMap&) {
    const int area = std::stoi(name.substr(name.find(' ') + 1));
    // FNV-1a over the Overlay, Habitat and Passable bytes of every record.
    uint64_t sum = 0xcbf29ce484222325u;
    for (size_t record = 0; record + kRecordBytes <= bytes.size(); record += kRecordBytes) {
      for (size_t byte = record + 4; byte < record + kRecordBytes; ++byte) {
        sum ^= bytes[byte];
        sum *= 0x100000001b3u;
      }
    }
    EXPECT_EQ(sum, sums[area - 1]) << name;
  });
}

// Sprites are three cells wide; on neighbouring cells they would overlap.
TEST(MapFilesTest, CoverSpritesStandApart) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    int sprites = 0;
    for (int x = kFirst; x < kLast; ++x) {
      for (int y = kFirst; y < kLast; ++y) {
        if (map.At(x, y).overlay == 0) continue;
        ++sprites;
        for (Cell step : {Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{1, -1}}) {
          if (map.InFile(x + step.x, y + step.y)) {
            EXPECT_EQ(map.At(x + step.x, y + step.y).overlay, 0)
                << area << ", cell " << x << ", " << y;
          }
        }
      }
    }
    EXPECT_GT(sprites, 500) << area;
  });
}

// The field view reaches 8 cells beyond the hunter and must stay inside the
// grid, so no walk from the start square may leave -3..128.
TEST(MapFilesTest, BlockedRimKeepsTheHunterInsideTheGrid) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    std::vector<Cell> starts = StartCells(map);
    ASSERT_GE(starts.size(), 200u) << area;
    std::vector<bool> reached = Reach(map, starts);
    for (int x = kFirst; x <= kLast; ++x) {
      for (int y = kFirst; y <= kLast; ++y) {
        bool inside = x >= -3 && x <= 128 && y >= -3 && y <= 128;
        if (!inside) {
          ASSERT_FALSE(Reached(reached, x, y)) << area << ", cell " << x << ", " << y;
        }
      }
    }
  });
}

// Wherever the hunter starts, he can walk to the same land, and that is
// nearly all the open ground of the map.
TEST(MapFilesTest, StartSquareReachesTheOpenGround) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    std::vector<Cell> starts = StartCells(map);
    ASSERT_FALSE(starts.empty()) << area;
    std::vector<bool> reached = Reach(map, {starts.front()});
    for (Cell start : starts)
      EXPECT_TRUE(Reached(reached, start.x, start.y))
          << area << ", start " << start.x << ", " << start.y;
    int open = 0;
    int openReached = 0;
    for (int x = 1; x <= 126; ++x) {
      for (int y = 1; y <= 126; ++y) {
        if (map.At(x, y).passable != 1) continue;
        ++open;
        if (Reached(reached, x, y)) ++openReached;
      }
    }
    EXPECT_GE(openReached * 10, open * 8) << area << ": " << openReached << " of " << open;
  });
}

// Coveys are placed on Habitat 2 within 10..109 and drift toward higher
// habitat within 20 cells (inside 6..124); they must sit where the hunter
// can walk, and most must have denser cover nearby to drift to.
TEST(MapFilesTest, CoveysFindCoverTheHunterCanReach) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    std::vector<bool> reached = Reach(map, StartCells(map));
    int cover = 0;
    int unreachable = 0;
    int withDenserNearby = 0;
    for (int x = 10; x <= 109; ++x) {
      for (int y = 10; y <= 109; ++y) {
        if (map.At(x, y).habitat != 2) continue;
        ++cover;
        if (!Reached(reached, x, y)) ++unreachable;
        bool denser = false;
        for (int nx = std::max(6, x - 20); nx <= std::min(124, x + 20) && !denser; ++nx) {
          for (int ny = std::max(6, y - 20); ny <= std::min(124, y + 20) && !denser; ++ny)
            denser = map.At(nx, ny).habitat > 2;
        }
        if (denser) ++withDenserNearby;
      }
    }
    EXPECT_GE(cover, 800) << area << ": Habitat 2 cells in 10..109";
    EXPECT_EQ(unreachable, 0) << area;
    EXPECT_GE(withDenserNearby * 10, cover * 9) << area;
  });
}

// Water, cliffs and thickets stand in the way of walks, and some barriers
// have one-cell diagonal gaps: two blocked cells touching at a corner, which
// the route search passes with a diagonal step that saves a long way round.
TEST(MapFilesTest, BarriersHaveDiagonalGaps) {
  ForEachMap([](const std::string& area, const std::vector<uint8_t>&, const AreaMap& map) {
    std::vector<bool> reached = Reach(map, StartCells(map));
    int blocked = 0;
    for (int x = 10; x <= 109; ++x) {
      for (int y = 10; y <= 109; ++y) blocked += map.At(x, y).passable == 0;
    }
    EXPECT_GE(blocked, 200) << area;
    EXPECT_LE(blocked, 4000) << area;

    int shortcuts = 0;
    for (int x = 1; x < 126; ++x) {
      for (int y = 1; y < 126; ++y) {
        // Open on one diagonal of the 2x2 block, blocked on the other.
        for (bool falling : {true, false}) {
          Cell from = falling ? Cell{x, y} : Cell{x + 1, y};
          Cell to = falling ? Cell{x + 1, y + 1} : Cell{x, y + 1};
          Cell wallA = falling ? Cell{x + 1, y} : Cell{x, y};
          Cell wallB = falling ? Cell{x, y + 1} : Cell{x + 1, y + 1};
          if (!map.Walkable(from.x, from.y) || !map.Walkable(to.x, to.y)) continue;
          if (map.Walkable(wallA.x, wallA.y) || map.Walkable(wallB.x, wallB.y)) continue;
          if (!Reached(reached, from.x, from.y)) continue;
          int detour = DetourSteps(map, from, to, 8);
          if (detour < 0 || detour > 6) ++shortcuts;
        }
      }
    }
    EXPECT_GE(shortcuts, 3) << area;
  });
}

}  // namespace
