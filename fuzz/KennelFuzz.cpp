// Fuzzes the kennel loader with any kennel.dat. A file of the record's size
// loads as it is; any other is set aside as kennel.dat.bad, unchanged, with a
// default kennel saved in its place and one message shown. Whatever loads
// must hold values the game can use, and saving it must load back the same.
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "dog/DogChoice.h"
#include "dog/Kennel.h"
#include "dog/KennelRecord.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void Check(bool condition, const char* broken) {
  CheckFor("kennel", condition, broken);
}

Bytes ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const uint8_t* data, size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  Check(file.good(), "the input could not be written as kennel.dat");
}

void EmptyFolder() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
    fs::remove_all(entry.path(), ignored);
  }
}

// A fresh game state each run, built in the same memory: ASan maps every
// large block anew, and filling fresh pages would take most of each run.
GameState& FreshGame(size_t slot) {
  static std::array<std::unique_ptr<GameState>, 2> games;
  std::unique_ptr<GameState>& game = games[slot];
  if (!game) {
    game = std::make_unique<GameState>();
  } else {
    std::destroy_at(game.get());
    std::construct_at(game.get());
  }
  return *game;
}

// Values the rest of the game indexes with or divides by.
void CheckUsable(const GameState& game) {
  Check(IsDogNumber(game.DogChoice), "the chosen dog is not one of the four");
  Check(game.GunChoice >= 0 && game.GunChoice <= 6, "the chosen gun does not exist");
  for (const DogRecord& dog : game.Kennel) Check(dog.Speed >= 1, "a dog's speed is below 1");
  Check(game.MouseSensitivity != 0, "the mouse sensitivity is 0");
  Check(game.InvertY != 0, "InvertY is 0");
}

void CheckLoadResult(const uint8_t* data, size_t size) {
  const fs::path kennel = Folder() / "kennel.dat";
  const fs::path aside = Folder() / "kennel.dat.bad";
  const Bytes input(data, data + size);
  if (size == kKennelRecordSize) {
    Check(MessageHistory().empty(), "a whole record was reported as damaged");
    Check(ReadBytes(kennel) == input, "loading changed kennel.dat");
    Check(!fs::exists(aside), "a whole record was set aside");
    return;
  }
  Check(MessageHistory().size() == 1 && MessageHistory()[0] == kKennelDamagedMessage,
        "a damaged file was not reported once as set aside");
  Check(ReadBytes(aside) == input, "the damaged file was not kept unchanged as kennel.dat.bad");
  Check(ReadBytes(kennel).size() == kKennelRecordSize, "no default kennel was saved");
}

// Saving and loading again must give back exactly what was loaded.
void CheckSaveRoundTrip(GameState& game) {
  const KennelRecord saved = PackKennelRecord(game);
  DataSave(game);
  Check(MessageHistory().empty(), "saving the loaded kennel failed");
  GameState& reloaded = FreshGame(1);
  reloaded.InvertY = 1;
  DataLoad(reloaded);
  Check(MessageHistory().empty(), "the saved kennel did not load");
  Check(PackKennelRecord(reloaded) == saved, "the saved kennel loads back different");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder() = MakePrivateFolder("kennel");
  SetProgramDirectory(Folder().string());
  // Message boxes are answered, not shown; scripted ones print a line each,
  // which would bury the fuzzer's own report.
  SetMessagesScripted(true);
  Check(std::freopen("/dev/null", "w", stdout) != nullptr, "stdout could not be silenced");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EmptyFolder();
  WriteBytes(Folder() / "kennel.dat", data, size);
  ClearMessageHistory();

  GameState& game = FreshGame(0);
  game.InvertY = 1;  // start-up sets it before the kennel is loaded
  DataLoad(game);
  CheckLoadResult(data, size);
  CheckUsable(game);

  ClearMessageHistory();
  CheckSaveRoundTrip(game);
  return 0;
}
