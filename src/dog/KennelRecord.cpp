/*
 * Packs the game's saved settings and kennel entries into the fixed kennel record, and unpacks
 * them again. Pack and Unpack both run TransferRecord, whose Cursor either writes each field into
 * the bytes or reads it back, so one field order serves both directions. The settings start at
 * offset 0 and dog n at 64 + n * 62, so four dogs end at byte 312.
 */
#include "dog/KennelRecord.h"

#include <cstring>

#include "state/GameState.h"

namespace {

constexpr size_t kDogOffset = 64;
constexpr size_t kDogSize = 62;

// Reads or writes the record's little-endian fields in order, so that one
// list of fields serves both directions.
struct Cursor {
  KennelRecord& bytes;
  size_t at;
  bool writing;

  // Copies bytes in memory order, with no byte swap.
  void Raw(void* value, size_t size) {
    uint8_t* field = static_cast<uint8_t*>(value);
    for (size_t i = 0; i < size; ++i) {
      if (writing)
        bytes[at + i] = field[i];
      else
        field[i] = bytes[at + i];
    }
    at += size;
  }
  void Int16(int16_t& value) {
    uint16_t bits = uint16_t(value);
    if (writing) {
      bytes[at] = uint8_t(bits);
      bytes[at + 1] = uint8_t(bits >> 8);
    } else {
      // The two bytes are joined as unsigned and then cast, so 0xFF 0xFF reads back as -1.
      value = int16_t(uint16_t(bytes[at] | (bytes[at + 1] << 8)));
    }
    at += 2;
  }
  void Int32(int32_t& value) {
    uint32_t bits = uint32_t(value);
    if (writing) {
      for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(bits >> (8 * i));
    } else {
      bits = 0;
      for (int i = 0; i < 4; ++i) bits |= uint32_t(bytes[at + i]) << (8 * i);
      value = int32_t(bits);
    }
    at += 4;
  }
  void Single(float& value) {
    // The float's bit pattern goes through Int32, so it is stored as four bytes, low byte first.
    int32_t bits;
    std::memcpy(&bits, &value, 4);
    Int32(bits);
    std::memcpy(&value, &bits, 4);
  }
};

void TransferSettings(GameState& game, Cursor& cursor) {
  for (int16_t* value :
       {&game.HunterX, &game.HunterY, &game.HunterGoalX, &game.HunterGoalY, &game.HunterNextX,
        &game.HunterNextY, &game.HunterFacing, &game.HunterFrame, &game.HunterWalking}) {
    cursor.Int16(*value);
  }
  cursor.Raw(game.SpareText.data(), game.SpareText.size());
  cursor.Int16(game.HuntArea);
  for (int16_t& reserved : game.ReservedA) cursor.Int16(reserved);
  for (int16_t* value : {&game.MouseSensitivity, &game.InvertY, &game.GunChoice, &game.DogChoice,
                         &game.WindDir, &game.ReservedB, &game.WalkSoundHabitat}) {
    cursor.Int16(*value);
  }
}

void TransferDog(DogRecord& dog, Cursor& cursor) {
  cursor.Int16(dog.TileX);
  cursor.Int16(dog.TileY);
  cursor.Single(dog.OffsetX);
  cursor.Single(dog.OffsetY);
  cursor.Int16(dog.DestX);
  cursor.Int16(dog.DestY);
  cursor.Single(dog.StepX);
  cursor.Single(dog.StepY);
  for (int16_t* value : {&dog.NextX, &dog.NextY, &dog.Frame, &dog.Facing, &dog.Ticks, &dog.Placed,
                         &dog.Speed, &dog.BaseSpeed, &dog.State, &dog.MiddleSkill, &dog.Reach,
                         &dog.SearchX, &dog.SearchY, &dog.Range, &dog.Experience}) {
    cursor.Int16(*value);
  }
  cursor.Int32(dog.CoveysFound);
  cursor.Int32(dog.Hunts);
}

void TransferRecord(GameState& game, KennelRecord& bytes, bool writing) {
  Cursor cursor{bytes, 0, writing};
  TransferSettings(game, cursor);
  for (size_t dog = 0; dog < game.Kennel.size(); ++dog) {
    // Each dog starts at its fixed offset whatever the settings used, so the bytes between the end
    // of the settings and offset 64 are never touched.
    cursor.at = kDogOffset + dog * kDogSize;
    TransferDog(game.Kennel[dog], cursor);
  }
}

}  // namespace

KennelRecord PackKennelRecord(GameState& game) {
  // Zeroed first, so any byte no field writes is saved as zero.
  KennelRecord bytes{};
  TransferRecord(game, bytes, true);
  return bytes;
}

void UnpackKennelRecord(GameState& game, const KennelRecord& bytes) {
  // Copied because Cursor needs a writable record even when it only reads.
  KennelRecord copy = bytes;
  TransferRecord(game, copy, false);
}
