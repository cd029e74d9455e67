#include "MapFile.h"

#include <cstdio>
#include <fstream>

#include "Random.h"

namespace maps {

namespace {

bool SameGroundAt(const MapGrid& grid, terrain::Terrain ground, int x, int y) {
  return !InGrid(x, y) || GroundAt(grid, x, y) == ground;
}

void PutInt16(std::vector<uint8_t>& bytes, int value) {
  auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  bytes.push_back(static_cast<uint8_t>(bits & 0xFFu));
  bytes.push_back(static_cast<uint8_t>(bits >> 8u));
}

}  // namespace

int EdgeMask(const MapGrid& grid, int x, int y) {
  terrain::Terrain ground = GroundAt(grid, x, y);
  int mask = 0;
  if (SameGroundAt(grid, ground, x, y - 1)) mask |= terrain::kSameNorth;
  if (SameGroundAt(grid, ground, x + 1, y)) mask |= terrain::kSameEast;
  if (SameGroundAt(grid, ground, x, y + 1)) mask |= terrain::kSameSouth;
  if (SameGroundAt(grid, ground, x - 1, y)) mask |= terrain::kSameWest;
  return mask;
}

std::vector<uint8_t> EncodeMap(const MapGrid& grid, uint32_t seed) {
  Random random = MakeRandom(seed);
  std::vector<uint8_t> bytes;
  bytes.reserve(size_t(kMapCells) * kRecordBytes);
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    terrain::Terrain ground = grid.ground[index];
    int variation = NextInt(random, 0, terrain::kVariations - 1);
    PutInt16(bytes, terrain::TileX(EdgeMask(grid, cell.x, cell.y), variation));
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
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
  return bool(out);
}

}  // namespace maps
