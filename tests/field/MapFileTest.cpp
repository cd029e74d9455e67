/*
 * Builds map files in memory as 146 by 146 records of five little-endian 16-bit values, writes
 * them to the program directory as field<area>.map, and checks what MapLoad makes of them. Each
 * fixture test first fills the whole grid with a marker cell, so cells a load must not touch, and
 * everything after a refused load, show up by still holding it. A successful load must also reset
 * ViewX and ViewY to 0, and a refused one must leave them as they were. The last tests probe
 * HasHunterStartCell and HasCoveyHabitat one cell at a time at the edges of their squares.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/MapFile.h"
#include "state/FieldMapChecks.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

// The file starts at cell -9 on both axes; kSide cells per axis take it through 136, the cell the
// first test reads as the last record.
constexpr int kFirst = -9;
constexpr int kSide = 146;
constexpr int kRecords = kSide * kSide;  // 21,316
constexpr size_t kRecordBytes = 10;

// A cell's five values in file order, compared and printed as one.
using CellValues = std::array<int16_t, 5>;

CellValues ValuesOf(const MapCell& cell) {
  return {cell.SheetX, cell.SheetY, cell.Overlay, cell.Habitat, cell.Passable};
}

// Records run with y fastest: (-9, -9) is record 0, (-9, -8) record 1 and (-8, -9) record 146.
int RecordOf(int x, int y) {
  return (x - kFirst) * kSide + (y - kFirst);
}

// Only the low bound is checked: cells below -9 on either axis lie outside the file and must keep
// the marker.
bool InFile(int x, int y) {
  return x >= kFirst && y >= kFirst;
}

using CellMaker = std::function<MapCell(int x, int y)>;

// Low byte first, so 146 becomes 0x92, 0x00 and -1 becomes 0xFF, 0xFF.
void PutInt16(std::vector<uint8_t>& bytes, size_t at, int16_t value) {
  bytes[at] = uint8_t(uint16_t(value) & 0xFF);
  bytes[at + 1] = uint8_t(uint16_t(value) >> 8);
}

// Each cell from -9 to kMapMax on both axes writes its record at RecordOf times kRecordBytes, the
// five values two bytes apart in ValuesOf order, with no header.
std::vector<uint8_t> MapBytes(const CellMaker& cellAt) {
  std::vector<uint8_t> bytes(size_t(kRecords) * kRecordBytes);
  for (int x = kFirst; x <= kMapMax; ++x) {
    for (int y = kFirst; y <= kMapMax; ++y) {
      const MapCell cell = cellAt(x, y);
      const size_t at = size_t(RecordOf(x, y)) * kRecordBytes;
      const CellValues values = ValuesOf(cell);
      for (size_t i = 0; i < values.size(); ++i) PutInt16(bytes, at + 2 * i, values[i]);
    }
  }
  return bytes;
}

// A playable cell that tells its record number in every field, with negative
// and two-byte values so that the byte order and the field order both show.
MapCell NumberedCell(int x, int y) {
  const int record = RecordOf(x, y);
  MapCell cell;
  cell.SheetX = int16_t(record);
  cell.SheetY = int16_t(-record);
  // Subtracting 20000 makes Overlay negative for every record below 20000; record 21315 gives
  // 1315.
  cell.Overlay = int16_t(record - 20000);
  cell.Habitat = int16_t(record % 4);
  cell.Passable = int16_t(record % 2);
  return cell;
}

MapCell OpenHabitat(int, int) {
  MapCell cell;
  cell.SheetX = 64;
  cell.SheetY = 96;
  cell.Habitat = 2;
  cell.Passable = 1;
  return cell;
}

// SheetX of -7 is produced by no map maker here, so any cell a load writes stops matching the
// marker.
MapCell Marker() {
  return MapCell{-7, 7, -7, 7, -7};
}

class MapFileTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    game = std::make_unique<GameState>();
  }

  fs::path MapPath(int area) const {
    return programDirectory / ("field" + std::to_string(area) + ".map");
  }

  // Removes any earlier file first, then writes the bytes exactly as given.
  void WriteMap(int area, const std::vector<uint8_t>& bytes) const {
    fs::remove(MapPath(area));
    std::ofstream file(MapPath(area), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Every cell of the grid, the ones outside the file too, holds the marker.
  void MarkWholeGrid() {
    for (MapCell& cell : game->FieldMap.cells) cell = Marker();
  }

  // Walks the whole grid: cells inside the file must equal the maker's cell, the rest the marker.
  // ASSERT stops at the first mismatch instead of reporting thousands of cells.
  void ExpectFileCells(const CellMaker& cellAt) const {
    for (int x = kMapMin; x <= kMapMax; ++x) {
      for (int y = kMapMin; y <= kMapMax; ++y) {
        const MapCell expected = InFile(x, y) ? cellAt(x, y) : Marker();
        ASSERT_EQ(ValuesOf(game->FieldMap(x, y)), ValuesOf(expected))
            << "cell (" << x << ", " << y << ")";
      }
    }
  }

  std::unique_ptr<GameState> game;
};

TEST_F(MapFileTest, ReadsRecordsColumnAfterColumn) {
  WriteMap(1, MapBytes(NumberedCell));
  MarkWholeGrid();
  game->ViewX = 40;
  game->ViewY = 50;

  ASSERT_TRUE(MapLoad(*game, 1));

  // Record 146 landing at (-8, -9) and record 1 at (-9, -8) shows the file is read column after
  // column.
  EXPECT_EQ(game->FieldMap(-9, -9).SheetX, 0);
  EXPECT_EQ(game->FieldMap(-8, -9).SheetX, 146);
  EXPECT_EQ(game->FieldMap(-9, -8).SheetX, 1);
  // Record 21315 gives -21315 for SheetY, 21315 - 20000 = 1315 for Overlay, 21315 % 4 = 3 for
  // Habitat and 21315 % 2 = 1 for Passable.
  EXPECT_EQ(ValuesOf(game->FieldMap(136, 136)), (CellValues{21315, -21315, 1315, 3, 1}));
  ExpectFileCells(NumberedCell);
  EXPECT_EQ(game->ViewX, 0);
  EXPECT_EQ(game->ViewY, 0);
}

TEST_F(MapFileTest, SecondLoadOverwritesEveryCellOfTheFile) {
  WriteMap(1, MapBytes(NumberedCell));
  WriteMap(2, MapBytes(OpenHabitat));
  MarkWholeGrid();

  // The second load must replace every value the first one left, not merge with it.
  ASSERT_TRUE(MapLoad(*game, 1));
  ASSERT_TRUE(MapLoad(*game, 2));

  ExpectFileCells(OpenHabitat);
}

// Maps that cannot start a hunt, and small changes of a playable map.
MapCell WithoutOpenStart(int x, int y) {
  MapCell cell = OpenHabitat(x, y);
  const bool inStart = x >= 54 && x <= 73 && y >= 54 && y <= 73;
  // The whole 54..73 square is closed except (60, 60), whose Passable of 2 does not count as open,
  // as the check test below also shows.
  if (inStart) cell.Passable = x == 60 && y == 60 ? 2 : 0;
  return cell;
}

MapCell HabitatOutsidePlacement(int x, int y) {
  MapCell cell = OpenHabitat(x, y);
  const bool inPlacement = x >= 10 && x <= 109 && y >= 10 && y <= 109;
  // Habitat 2 sits only on column 110 and row 9, one cell past the square's high x edge and low y
  // edge, so the check must reject cells just outside its bounds.
  if (x == 110 || y == 9) {
    cell.Habitat = 2;
  } else {
    cell.Habitat = inPlacement ? 3 : 1;
  }
  return cell;
}

struct BrokenMap {
  const char* name;
  bool present;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Resized(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size, 0);
  return bytes;
}

std::vector<BrokenMap> BrokenMaps() {
  // The first five differ from a good file only in being absent or in their length; the last two
  // have the right length and fail only the start-cell or habitat check.
  const std::vector<uint8_t> good = MapBytes(OpenHabitat);
  return {
      {"missing", false, {}},
      {"empty", true, {}},
      {"one byte short", true, Resized(good, good.size() - 1)},
      {"one byte long", true, Resized(good, good.size() + 1)},
      {"one record long", true, Resized(good, kRecordBytes)},
      {"no open start cell", true, MapBytes(WithoutOpenStart)},
      {"no bird habitat for the coveys", true, MapBytes(HabitatOutsidePlacement)},
  };
}

TEST_F(MapFileTest, RefusesBrokenMapsAndKeepsTheFieldAsItWas) {
  for (const BrokenMap& broken : BrokenMaps()) {
    SCOPED_TRACE(broken.name);
    // Removing the file before each case keeps an earlier case's file from answering the "missing"
    // case.
    fs::remove(MapPath(3));
    if (broken.present) WriteMap(3, broken.bytes);
    MarkWholeGrid();
    game->ViewX = 12;
    game->ViewY = -4;

    EXPECT_FALSE(MapLoad(*game, 3));

    // A refused load must leave every grid cell, not only those the file covers, holding the
    // marker.
    for (const MapCell& cell : game->FieldMap.cells) ASSERT_EQ(ValuesOf(cell), ValuesOf(Marker()));
    EXPECT_EQ(game->ViewX, 12);
    EXPECT_EQ(game->ViewY, -4);
  }
}

TEST_F(MapFileTest, LoadsTheBuiltAreas) {
  for (int16_t area = 1; area <= 3; ++area) {
    SCOPED_TRACE(area);
    game->ViewX = 9;
    EXPECT_TRUE(MapLoad(*game, area));
    EXPECT_EQ(game->ViewX, 0);
    EXPECT_TRUE(HasHunterStartCell(game->FieldMap));
    EXPECT_TRUE(HasCoveyHabitat(game->FieldMap));
  }
}

// The checks on a grid with one special cell, at the edges of their squares.
struct SingleCell {
  int x;
  int y;
  int16_t value;
  bool found;
};

TEST(MapChecksTest, HunterStartNeedsAnOpenCellIn54To73) {
  const SingleCell cases[] = {
      {54, 54, 1, true},  {73, 73, 1, true},  {54, 73, 1, true},
      {53, 60, 1, false}, {74, 60, 1, false}, {60, 53, 1, false},
      {60, 74, 1, false}, {60, 60, 2, false}, {60, 60, -1, false},
  };
  // Each case resets the grid to a value-initialised MapGrid, so the one cell under test is the
  // only one set.
  auto map = std::make_unique<MapGrid<MapCell>>();
  for (const SingleCell& one : cases) {
    SCOPED_TRACE(testing::Message() << "(" << one.x << ", " << one.y << ") = " << one.value);
    *map = MapGrid<MapCell>{};
    (*map)(one.x, one.y).Passable = one.value;
    EXPECT_EQ(HasHunterStartCell(*map), one.found);
  }
}

TEST(MapChecksTest, CoveysNeedHabitat2In10To109) {
  const SingleCell cases[] = {
      {10, 10, 2, true},   {109, 109, 2, true}, {10, 109, 2, true},
      {9, 50, 2, false},   {110, 50, 2, false}, {50, 9, 2, false},
      {50, 110, 2, false}, {50, 50, 3, false},  {50, 50, 1, false},
  };
  auto map = std::make_unique<MapGrid<MapCell>>();
  for (const SingleCell& one : cases) {
    SCOPED_TRACE(testing::Message() << "(" << one.x << ", " << one.y << ") = " << one.value);
    *map = MapGrid<MapCell>{};
    (*map)(one.x, one.y).Habitat = one.value;
    EXPECT_EQ(HasCoveyHabitat(*map), one.found);
  }
}

}  // namespace
