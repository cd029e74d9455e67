// Kennel files built byte by byte in the tests, laid out independently of the
// game's own record code, and whole-record comparison of dogs.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <tuple>
#include <vector>

#include "state/GameState.h"

using KennelBytes = std::vector<uint8_t>;

// A 64-byte header of settings and four 62-byte dog records: 64 + 4 * 62 = 312.
constexpr size_t kKennelFileSize = 312;
// Byte offsets of the header's int16 settings.
constexpr size_t kMouseSensitivityAt = 50;
constexpr size_t kInvertYAt = 52;
constexpr size_t kGunChoiceAt = 54;
constexpr size_t kDogChoiceAt = 56;

inline size_t DogAt(int dogIndex) {
  // Record n starts at 64 + 62n; e.g. dog index 2 starts at byte 188.
  return 64 + 62 * size_t(dogIndex);
}

inline void PutInt16(KennelBytes& bytes, size_t at, int16_t value) {
  // Little-endian, low byte first; e.g. -1 is stored as 0xFF 0xFF.
  const uint16_t bits = uint16_t(value);
  bytes[at] = uint8_t(bits & 0xFF);
  bytes[at + 1] = uint8_t(bits >> 8);
}

inline void PutInt32(KennelBytes& bytes, size_t at, int32_t value) {
  const uint32_t bits = uint32_t(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(bits >> (8 * i));
}

inline void PutSingle(KennelBytes& bytes, size_t at, float value) {
  uint32_t bits;
  // memcpy takes the float's bit pattern without breaking type aliasing rules, and the bits are
  // stored like an int32.
  std::memcpy(&bits, &value, 4);
  PutInt32(bytes, at, int32_t(bits));
}

// Record layout: two int16, two floats, two int16, two floats (24 bytes), fifteen int16 at offsets
// 24 to 52, then CoveysFound and Hunts as int32 at 54 and 58, which ends at 62.
inline void PutDog(KennelBytes& bytes, int dogIndex, const DogRecord& dog) {
  const size_t at = DogAt(dogIndex);
  PutInt16(bytes, at + 0, dog.TileX);
  PutInt16(bytes, at + 2, dog.TileY);
  PutSingle(bytes, at + 4, dog.OffsetX);
  PutSingle(bytes, at + 8, dog.OffsetY);
  PutInt16(bytes, at + 12, dog.DestX);
  PutInt16(bytes, at + 14, dog.DestY);
  PutSingle(bytes, at + 16, dog.StepX);
  PutSingle(bytes, at + 20, dog.StepY);
  // This order is the order of the fields in the file.
  const int16_t shorts[] = {dog.NextX,  dog.NextY,   dog.Frame,     dog.Facing, dog.Ticks,
                            dog.Placed, dog.Speed,   dog.BaseSpeed, dog.State,  dog.MiddleSkill,
                            dog.Reach,  dog.SearchX, dog.SearchY,   dog.Range,  dog.Experience};
  for (size_t i = 0; i < std::size(shorts); ++i) PutInt16(bytes, at + 24 + 2 * i, shorts[i]);
  PutInt32(bytes, at + 54, dog.CoveysFound);
  PutInt32(bytes, at + 58, dog.Hunts);
}

// A dog of the default kennel: only its four skills are set.
inline DogRecord DefaultDog(int16_t reach, int16_t middleSkill, int16_t speed, int16_t range) {
  DogRecord dog;
  dog.Reach = reach;
  dog.MiddleSkill = middleSkill;
  dog.Speed = speed;
  dog.Range = range;
  return dog;
}

// The four dogs of a first start, given as Reach, MiddleSkill, Speed, Range.
inline std::array<DogRecord, 4> DefaultKennelDogs() {
  return {DefaultDog(3, 3, 5, 4), DefaultDog(3, 4, 6, 4), DefaultDog(3, 3, 3, 3),
          DefaultDog(3, 2, 4, 2)};
}

// The file a first start writes: the default skills, dog 1, gun 1,
// sensitivity 10, InvertY 1, everything else zero.
inline KennelBytes DefaultKennelFile() {
  // Zero-filled so every byte not set below is zero.
  KennelBytes bytes(kKennelFileSize, 0);
  PutInt16(bytes, kMouseSensitivityAt, 10);
  PutInt16(bytes, kInvertYAt, 1);
  PutInt16(bytes, kGunChoiceAt, 1);
  PutInt16(bytes, kDogChoiceAt, 1);
  const auto dogs = DefaultKennelDogs();
  for (int dog = 0; dog < 4; ++dog) PutDog(bytes, dog, dogs[dog]);
  return bytes;
}

inline KennelBytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Reads the whole file; a file that cannot be opened yields an empty vector, since the iterator
  // starts at end of stream.
  return KennelBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const KennelBytes& bytes) {
  // Truncates first, so a shorter image leaves no tail of an older, longer file.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Ties references to the fields in file order, so equality checks each of them.
inline auto DogFields(const DogRecord& dog) {
  return std::tie(dog.TileX, dog.TileY, dog.OffsetX, dog.OffsetY, dog.DestX, dog.DestY, dog.StepX,
                  dog.StepY, dog.NextX, dog.NextY, dog.Frame, dog.Facing, dog.Ticks, dog.Placed,
                  dog.Speed, dog.BaseSpeed, dog.State, dog.MiddleSkill, dog.Reach, dog.SearchX,
                  dog.SearchY, dog.Range, dog.Experience, dog.CoveysFound, dog.Hunts);
}

inline bool operator==(const DogRecord& left, const DogRecord& right) {
  return DogFields(left) == DogFields(right);
}

// Failing comparisons print every field instead of raw bytes.
inline void PrintTo(const DogRecord& dog, std::ostream* out) {
  *out << "{Tile " << dog.TileX << "," << dog.TileY << " Offset " << dog.OffsetX << ","
       << dog.OffsetY << " Dest " << dog.DestX << "," << dog.DestY << " Step " << dog.StepX << ","
       << dog.StepY << " Next " << dog.NextX << "," << dog.NextY << " Frame " << dog.Frame
       << " Facing " << dog.Facing << " Ticks " << dog.Ticks << " Placed " << dog.Placed
       << " Speed " << dog.Speed << " BaseSpeed " << dog.BaseSpeed << " State " << dog.State
       << " MiddleSkill " << dog.MiddleSkill << " Reach " << dog.Reach << " Search " << dog.SearchX
       << "," << dog.SearchY << " Range " << dog.Range << " Experience " << dog.Experience
       << " CoveysFound " << dog.CoveysFound << " Hunts " << dog.Hunts << "}";
}
