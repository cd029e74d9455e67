#include "field/MapFile.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "state/FieldMapChecks.h"

namespace {

// The file covers cells -9..136 on both axes, column after column, ten bytes
// (five little-endian 16-bit values) a cell.
constexpr int kFirstCell = -9;
constexpr int kSide = kMapMax - kFirstCell + 1;  // 146
constexpr size_t kRecordBytes = 10;
constexpr size_t kFileBytes = size_t(kSide) * kSide * kRecordBytes;  // 213,160

int16_t Int16At(const uint8_t* bytes) {
  return int16_t(uint16_t(bytes[0] | (bytes[1] << 8)));
}

MapCell DecodeCell(const uint8_t* record) {
  MapCell cell;
  cell.SheetX = Int16At(record);
  cell.SheetY = Int16At(record + 2);
  cell.Overlay = Int16At(record + 4);
  cell.Habitat = Int16At(record + 6);
  cell.Passable = Int16At(record + 8);
  return cell;
}

// Record number (x + 9) * 146 + (y + 9) holds cell (x, y).
void DecodeMap(const std::string& bytes, MapGrid<MapCell>& map) {
  for (int x = kFirstCell; x <= kMapMax; ++x) {
    for (int y = kFirstCell; y <= kMapMax; ++y) {
      const size_t record = size_t(x - kFirstCell) * kSide + size_t(y - kFirstCell);
      map(x, y) =
          DecodeCell(reinterpret_cast<const uint8_t*>(bytes.data()) + record * kRecordBytes);
    }
  }
}

}  // namespace

bool MapLoad(GameState& game, int16_t area) {
  // A file that is longer, shorter or not a file at all (a FIFO is never
  // waited on) is not a map.
  const std::optional<std::string> bytes =
      ReadDataFile("field" + std::to_string(area) + ".map", kFileBytes);
  if (!bytes || bytes->size() != kFileBytes) return false;
  // Decoded over a copy, so that the cells outside the file keep their values
  // and a map that cannot be played never reaches FieldMap.
  auto loaded = std::make_unique<MapGrid<MapCell>>(game.FieldMap);
  DecodeMap(*bytes, *loaded);
  if (!HasHunterStartCell(*loaded) || !HasCoveyHabitat(*loaded)) return false;
  game.FieldMap = *loaded;
  game.ViewX = 0;
  game.ViewY = 0;
  return true;
}
