/*
 * Packs a finished grid into the map file's flat byte records and writes them out.
 */
#include "MapFile.h"

#include <cstdio>
#include <fstream>

#include "MapTiles.h"

namespace maps {

namespace {

void PutInt16(std::vector<uint8_t>& bytes, int value) {
  // The int16_t cast wraps the value to 16 bits, then the low byte goes first: 300 gives 2C 01,
  // and -1 gives FF FF.
  auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  bytes.push_back(static_cast<uint8_t>(bits & 0xFFu));
  bytes.push_back(static_cast<uint8_t>(bits >> 8u));
}

}  // namespace

std::vector<uint8_t> EncodeMap(const MapGrid& grid, uint32_t seed) {
  std::vector<int> columns = ChooseTileColumns(grid, seed);
  std::vector<uint8_t> bytes;
  bytes.reserve(size_t(kMapCells) * kRecordBytes);
  for (int index = 0; index < kMapCells; ++index) {
    terrain::Terrain ground = grid.ground[index];
    // SheetX is the chosen column scaled by the tile size.
    PutInt16(bytes, terrain::kTileSize * columns[size_t(index)]);
    PutInt16(bytes, terrain::TileY(ground));
    PutInt16(bytes, grid.overlay[index]);
    PutInt16(bytes, terrain::HabitatOf(ground));
    PutInt16(bytes, terrain::PassableOf(ground) ? 1 : 0);
  }
  return bytes;
}

bool WriteMapFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing first flushes the stream, so a failed final write is caught by the check below.
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
  return bool(out);
}

}  // namespace maps
