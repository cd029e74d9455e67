// The field<n>.map file: no header, one 10-byte record per cell from -9 to
// 136, column after column: SheetX, SheetY, Overlay, Habitat, Passable, each
// a little-endian 16-bit integer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "MapGrid.h"

namespace maps {

constexpr int kRecordBytes = 10;

// Each cell's record points at the tile that ChooseTileColumns picks for it
// with `seed`.
std::vector<uint8_t> EncodeMap(const MapGrid& grid, uint32_t seed);

bool WriteMapFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace maps
