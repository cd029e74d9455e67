#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dog/Kennel.h"
#include "dog/KennelBytes.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

class KennelFileTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Start-up sets InvertY before it looks for the kennel file.
    game->InvertY = 1;
  }

  fs::path KennelFile() const { return programDirectory / "kennel.dat"; }
  fs::path BadFile() const { return programDirectory / "kennel.dat.bad"; }

  // The program directory's own entries, without the linked art and audio.
  // The program directory's own files, without the linked art and maps.
  std::vector<std::string> KennelEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(programDirectory)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_symlink()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  void ExpectDefaultKennelInMemory() const {
    const auto dogs = DefaultKennelDogs();
    for (int dog = 0; dog < 4; ++dog) EXPECT_EQ(game->Kennel[dog], dogs[dog]) << "dog " << dog;
    EXPECT_EQ(game->DogChoice, 1);
    EXPECT_EQ(game->GunChoice, 1);
    EXPECT_EQ(game->MouseSensitivity, 10);
    EXPECT_EQ(game->InvertY, 1);
  }
};

// A stored file with every field of the record set, nothing that loading
// would change.
struct StoredKennel {
  KennelBytes bytes = KennelBytes(kKennelFileSize, 0);
  std::array<DogRecord, 4> dogs;
};

StoredKennel BusyKennel() {
  StoredKennel stored;
  KennelBytes& bytes = stored.bytes;
  const int16_t hunter[9] = {40, 41, 42, 43, 44, 45, 3, 6, -1};
  for (int i = 0; i < 9; ++i) PutInt16(bytes, 2 * size_t(i), hunter[i]);
  const char spare[18] = {'T', 'h',        'i', 's', 't', 'l', 'e', char(0xE9), 0,
                          'x', char(0xFF), 1,   2,   3,   4,   5,   6,          7};
  std::copy(spare, spare + 18, bytes.begin() + 18);
  PutInt16(bytes, 36, 2);  // HuntArea
  const int16_t reservedA[6] = {1, -2, 300, -32768, 32767, 99};
  for (int i = 0; i < 6; ++i) PutInt16(bytes, 38 + 2 * size_t(i), reservedA[i]);
  PutInt16(bytes, kMouseSensitivityAt, 37);
  PutInt16(bytes, kInvertYAt, -1);
  PutInt16(bytes, kGunChoiceAt, 4);
  PutInt16(bytes, kDogChoiceAt, 3);
  PutInt16(bytes, 58, 7);       // WindDir
  PutInt16(bytes, 60, -12345);  // the reserved value
  PutInt16(bytes, 62, 2);       // WalkSoundHabitat
  for (int dog = 0; dog < 4; ++dog) {
    DogRecord& record = stored.dogs[dog];
    const int16_t base = int16_t(10 * (dog + 1));
    record = DogRecord{int16_t(base + 1),
                       int16_t(base + 2),
                       1.5f * float(dog + 1),
                       -31.75f,
                       int16_t(base + 3),
                       int16_t(base + 4),
                       -5.0f,
                       0.25f,
                       int16_t(base + 5),
                       int16_t(base + 6),
                       7,
                       int16_t(dog),
                       32,
                       -1,
                       int16_t(dog + 2),
                       5,
                       DogHunting,
                       int16_t(8 - dog),
                       3,
                       64,
                       65,
                       int16_t(dog + 1),
                       int16_t(45 + dog),
                       int32_t(1000 * dog + 17),
                       70000 + dog};
    PutDog(bytes, dog, record);
  }
  return stored;
}

TEST_F(KennelFileTest, FirstStartWritesTheDefaultKennel) {
  LoadKennelAtStartUp(*game);

  const KennelBytes written = ReadBytes(KennelFile());
  ASSERT_EQ(written.size(), 312u);
  // The landmarks players and tools rely on, then the whole file.
  EXPECT_EQ(KennelBytes(written.begin() + 50, written.begin() + 58),
            (KennelBytes{10, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(written[162], 6);
  EXPECT_EQ(written[163], 0);
  EXPECT_EQ(written, DefaultKennelFile());

  ExpectDefaultKennelInMemory();
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(KennelFileTest, LoadThenSaveWritesBackEveryByte) {
  const StoredKennel stored = BusyKennel();
  WriteBytes(KennelFile(), stored.bytes);

  LoadKennelAtStartUp(*game);

  for (int dog = 0; dog < 4; ++dog) EXPECT_EQ(game->Kennel[dog], stored.dogs[dog]) << dog;
  EXPECT_EQ(game->Dog, stored.dogs[2]);
  EXPECT_EQ(game->HunterWalking, -1);
  EXPECT_EQ(game->SpareText[7], 0xE9);
  EXPECT_EQ(game->ReservedA, (std::array<int16_t, 6>{1, -2, 300, -32768, 32767, 99}));
  EXPECT_EQ(game->ReservedB, -12345);
  EXPECT_EQ(game->MouseSensitivity, 37);
  EXPECT_EQ(game->chkInvertY.value, 1);

  DataSave(*game);
  EXPECT_EQ(ReadBytes(KennelFile()), stored.bytes);
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(KennelFileTest, AKennelFileNamedInCapitalsIsLoadedAndSavedUnderItsOwnName) {
  const StoredKennel stored = BusyKennel();
  WriteBytes(programDirectory / "KENNEL.DAT", stored.bytes);

  LoadKennelAtStartUp(*game);
  EXPECT_EQ(game->DogChoice, 3);
  game->DogChoice = 2;
  DataSave(*game);

  KennelBytes expected = stored.bytes;
  PutInt16(expected, kDogChoiceAt, 2);
  EXPECT_EQ(ReadBytes(programDirectory / "KENNEL.DAT"), expected);
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"KENNEL.DAT"});
  EXPECT_TRUE(MessageHistory().empty());
}

struct InvertYCase {
  const char* name;
  int16_t stored;
  int boxBefore;
  int16_t loaded;
  int boxAfter;
};

void PrintTo(const InvertYCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

class KennelInvertYTest : public KennelFileTest,
                          public ::testing::WithParamInterface<InvertYCase> {};

TEST_P(KennelInvertYTest, SetsTheCheckBoxFromTheStoredValue) {
  const InvertYCase& scenario = GetParam();
  KennelBytes bytes = DefaultKennelFile();
  PutInt16(bytes, kInvertYAt, scenario.stored);
  WriteBytes(KennelFile(), bytes);
  game->chkInvertY.value = scenario.boxBefore;

  DataLoad(*game);

  EXPECT_EQ(game->InvertY, scenario.loaded);
  EXPECT_EQ(game->chkInvertY.value, scenario.boxAfter);
}

INSTANTIATE_TEST_SUITE_P(KennelStoredValues, KennelInvertYTest,
                         ::testing::Values(InvertYCase{"InvertedTicks", -1, 0, -1, 1},
                                           InvertYCase{"ZeroLoadsAsOneAndClears", 0, 1, 1, 0},
                                           InvertYCase{"OneClears", 1, 1, 1, 0},
                                           InvertYCase{"OtherValueLeavesTickedBox", 7, 1, 7, 1},
                                           InvertYCase{"OtherValueLeavesClearedBox", 7, 0, 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MendCase {
  const char* name;
  size_t offset;
  int16_t stored;
  int16_t (*read)(const GameState&);
  int16_t loaded;
};

void PrintTo(const MendCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

int16_t ReadDogChoice(const GameState& game) {
  return game.DogChoice;
}
int16_t ReadGunChoice(const GameState& game) {
  return game.GunChoice;
}
int16_t ReadMouseSensitivity(const GameState& game) {
  return game.MouseSensitivity;
}
int16_t ReadThirdDogSpeed(const GameState& game) {
  return game.Kennel[2].Speed;
}

class KennelMendTest : public KennelFileTest, public ::testing::WithParamInterface<MendCase> {};

TEST_P(KennelMendTest, MendsOnlyValuesThatWouldBreakTheGame) {
  const MendCase& scenario = GetParam();
  KennelBytes bytes = DefaultKennelFile();
  PutInt16(bytes, scenario.offset, scenario.stored);
  WriteBytes(KennelFile(), bytes);

  DataLoad(*game);

  EXPECT_EQ(scenario.read(*game), scenario.loaded);
  EXPECT_TRUE(MessageHistory().empty());
  // Mending happens in memory; the file changes only at the next save.
  EXPECT_EQ(ReadBytes(KennelFile()), bytes);
}

constexpr size_t kThirdDogSpeedAt = 64 + 2 * 62 + 36;

INSTANTIATE_TEST_SUITE_P(
    KennelStoredValues, KennelMendTest,
    ::testing::Values(MendCase{"DogChoiceZero", kDogChoiceAt, 0, ReadDogChoice, 1},
                      MendCase{"DogChoiceNine", kDogChoiceAt, 9, ReadDogChoice, 1},
                      MendCase{"DogChoiceFourKept", kDogChoiceAt, 4, ReadDogChoice, 4},
                      MendCase{"GunChoiceNegative", kGunChoiceAt, -1, ReadGunChoice, 1},
                      MendCase{"GunChoiceSeven", kGunChoiceAt, 7, ReadGunChoice, 1},
                      MendCase{"GunChoiceNoneKept", kGunChoiceAt, 0, ReadGunChoice, 0},
                      MendCase{"GunChoiceSixKept", kGunChoiceAt, 6, ReadGunChoice, 6},
                      MendCase{"SensitivityZero", kMouseSensitivityAt, 0, ReadMouseSensitivity, 10},
                      MendCase{"SensitivityOtherKept", kMouseSensitivityAt, 500,
                               ReadMouseSensitivity, 500},
                      MendCase{"SpeedZero", kThirdDogSpeedAt, 0, ReadThirdDogSpeed, 1},
                      MendCase{"SpeedNegative", kThirdDogSpeedAt, -4, ReadThirdDogSpeed, 1},
                      MendCase{"SpeedAboveEightKept", kThirdDogSpeedAt, 12, ReadThirdDogSpeed, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KennelFileTest, AMendedDogChoiceAndSpeedReachTheActiveDog) {
  KennelBytes bytes = DefaultKennelFile();
  DogRecord first = DefaultDog(2, 2, 0, 2);
  first.Hunts = 9;
  PutDog(bytes, 0, first);
  PutInt16(bytes, kDogChoiceAt, 9);
  WriteBytes(KennelFile(), bytes);

  DataLoad(*game);

  DogRecord expected = first;
  expected.Speed = 1;
  EXPECT_EQ(game->Kennel[0], expected);
  EXPECT_EQ(game->Dog, expected);
}

struct DamagedCase {
  const char* name;
  size_t size;        // bytes of the damaged file
  bool directory;     // kennel.dat is a folder and cannot be read
  bool olderBadFile;  // a kennel.dat.bad from an earlier run is there
};

void PrintTo(const DamagedCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

class KennelDamagedTest : public KennelFileTest,
                          public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(KennelDamagedTest, KeepsTheFileAsideAndStartsAFreshKennel) {
  const DamagedCase& scenario = GetParam();
  KennelBytes damaged(scenario.size);
  for (size_t i = 0; i < damaged.size(); ++i) damaged[i] = uint8_t(i * 7 + 3);
  if (scenario.directory) {
    fs::create_directory(KennelFile());
    WriteBytes(KennelFile() / "inside", damaged);
  } else {
    WriteBytes(KennelFile(), damaged);
  }
  if (scenario.olderBadFile) WriteBytes(BadFile(), KennelBytes{'o', 'l', 'd'});

  LoadKennelAtStartUp(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelDamagedMessage});
  if (scenario.directory) {
    EXPECT_EQ(ReadBytes(BadFile() / "inside"), damaged);
  } else {
    EXPECT_EQ(ReadBytes(BadFile()), damaged);
  }
  EXPECT_EQ(ReadBytes(KennelFile()), DefaultKennelFile());
  ExpectDefaultKennelInMemory();
  EXPECT_EQ(KennelEntries(), (std::vector<std::string>{"kennel.dat", "kennel.dat.bad"}));
}

INSTANTIATE_TEST_SUITE_P(KennelFiles, KennelDamagedTest,
                         ::testing::Values(DamagedCase{"Short", 311, false, false},
                                           DamagedCase{"Long", 313, false, false},
                                           DamagedCase{"Empty", 0, false, false},
                                           DamagedCase{"ReplacesOlderBad", 100, false, true},
                                           DamagedCase{"Unreadable", 20, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes the program directory read-only for the life of the test.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(const fs::path& directory) : directory_(directory) {
    chmod(directory_.c_str(), 0555);
  }
  ~ReadOnlyDirectory() { chmod(directory_.c_str(), 0755); }

  // The super-user writes into read-only folders anyway.
  bool StopsWrites() const {
    const fs::path probe = directory_ / "probe";
    const bool written = bool(std::ofstream(probe));
    std::error_code ignored;
    fs::remove(probe, ignored);
    return !written;
  }

 private:
  fs::path directory_;
};

TEST_F(KennelFileTest, SavingIntoAReadOnlyFolderWarnsOnceAndPlayGoesOn) {
  ReadOnlyDirectory readOnly(programDirectory);
  if (!readOnly.StopsWrites()) GTEST_SKIP() << "this user can write into read-only folders";

  LoadKennelAtStartUp(*game);
  ExpectDefaultKennelInMemory();
  game->DogChoice = 2;
  DataSave(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelNotSavedMessage});
  EXPECT_TRUE(KennelEntries().empty());
  EXPECT_EQ(game->DogChoice, 2);
}

// A folder in the kennel file's place stops the rename, for any user.
TEST_F(KennelFileTest, AFailedReplaceWarnsOnceLeavesNoTemporaryFileAndKeepsTheOldEntry) {
  fs::create_directory(KennelFile());
  WriteBytes(KennelFile() / "inside", KennelBytes{1, 2, 3});

  SetDefaultKennel(*game);
  DataSave(*game);
  DataSave(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelNotSavedMessage});
  EXPECT_EQ(ReadBytes(KennelFile() / "inside"), (KennelBytes{1, 2, 3}));
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
}

// The installed game keeps the kennel in the player's data folder, which
// does not exist before the first save; the program's folder stays untouched.
TEST_F(KennelFileTest, TheFirstSaveOfAnInstalledGameMakesThePlayersOwnFolder) {
  const fs::path players = configDirectory / "home" / ".local" / "share" / "thistlebrook";
  UseDataFolders(DataFolders{programDirectory.string(), players.string(), {}});

  LoadKennelAtStartUp(*game);
  game->DogChoice = 3;
  DataSave(*game);

  EXPECT_TRUE(MessageHistory().empty());
  const KennelBytes saved = ReadBytes(players / "kennel.dat");
  ASSERT_EQ(saved.size(), kKennelFileSize);
  EXPECT_EQ(saved[kDogChoiceAt], 3);
  EXPECT_EQ(saved[kDogChoiceAt + 1], 0);
  EXPECT_EQ(fs::status(players).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(KennelEntries().empty());
}

// With no home folder there is nowhere to keep the kennel: the save fails
// with the usual warning instead of landing in whatever folder is current.
TEST_F(KennelFileTest, WithoutAFolderForThePlayersFilesNothingIsWrittenAnywhere) {
  UseDataFolders(DataFolders{programDirectory.string(), "", {}});
  const fs::path current = fs::current_path();
  fs::current_path(programDirectory);

  LoadKennelAtStartUp(*game);
  DataSave(*game);

  fs::current_path(current);
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelNotSavedMessage});
  EXPECT_TRUE(KennelEntries().empty());
  ExpectDefaultKennelInMemory();
}

}  // namespace
