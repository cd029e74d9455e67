// The kennel file's one record: the saved settings and the four kennel
// entries, little-endian and packed, exactly 312 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct GameState;

constexpr size_t kKennelRecordSize = 312;
using KennelRecord = std::array<uint8_t, kKennelRecordSize>;

KennelRecord PackKennelRecord(GameState& game);
void UnpackKennelRecord(GameState& game, const KennelRecord& bytes);
