#include "dog/Kennel.h"

#include <array>
#include <cstring>
#include <fstream>

#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Files.h"

namespace {

constexpr size_t kRecordSize = 312;
constexpr size_t kDogOffset = 64;
constexpr size_t kDogSize = 62;
using Record = std::array<uint8_t, kRecordSize>;

// Reads and writes the record's little-endian fields in order.
struct Cursor {
  Record& bytes;
  size_t at;
  bool writing;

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

void TransferRecord(GameState& game, Record& bytes, bool writing) {
  Cursor cursor{bytes, 0, writing};
  TransferSettings(game, cursor);
  for (size_t dog = 0; dog < game.Kennel.size(); ++dog) {
    cursor.at = kDogOffset + dog * kDogSize;
    TransferDog(game.Kennel[dog], cursor);
  }
}

std::string KennelPath() {
  return ProgramPath("kennel.dat");
}

}  // namespace

void LoadKennelAtStartUp(GameState& game) {
  if (ProgramFileExists("kennel.dat")) {
    DataLoad(game);
  } else {
    SetDefaultKennel(game);
  }
}

void DataSave(GameState& game) {
  Record bytes{};
  TransferRecord(game, bytes, true);
  // Opened for update so that anything beyond the record is kept.
  std::fstream file(KennelPath(), std::ios::binary | std::ios::in | std::ios::out);
  if (!file) file.open(KennelPath(), std::ios::binary | std::ios::out);
  if (!file) return;
  file.seekp(0);
  file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void DataLoad(GameState& game) {
  Record bytes{};
  std::ifstream file(KennelPath(), std::ios::binary);
  if (!file) return;
  file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  TransferRecord(game, bytes, false);
  if (game.DogChoice >= 1 && game.DogChoice <= 4) game.Dog = game.Kennel[game.DogChoice - 1];
  if (game.MouseSensitivity == 0) game.MouseSensitivity = 10;
  if (game.InvertY == 0) game.InvertY = 1;
  if (game.InvertY == -1) SetValue(game.chkInvertY, 1);
  if (game.InvertY == 1) SetValue(game.chkInvertY, 0);
}

void SetDefaultKennel(GameState& game) {
  // Reach, middle skill, speed and range of dogs 1 to 4.
  static const int16_t kSkills[4][4] = {{3, 3, 5, 4}, {3, 4, 6, 4}, {3, 3, 3, 3}, {3, 2, 4, 2}};
  for (int dog = 0; dog < 4; ++dog) {
    game.Kennel[dog].Reach = kSkills[dog][0];
    game.Kennel[dog].MiddleSkill = kSkills[dog][1];
    game.Kennel[dog].Speed = kSkills[dog][2];
    game.Kennel[dog].Range = kSkills[dog][3];
  }
  game.DogChoice = 1;
  game.GunChoice = 1;
  game.MouseSensitivity = 10;
  DataSave(game);
}
