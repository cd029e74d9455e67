/*
 * Tests loading and saving the kennel file against byte images built in KennelBytes.h: a first
 * start writing the default file, byte-exact round trips, mending of bad settings in memory only,
 * setting damaged files aside under numbered names, leaving folders, FIFOs, links and read-only
 * files as the player made them, replacement by rename under concurrent saves, and one warning
 * when nothing can be written. Each test works in the fixture's programDirectory and checks the
 * file's bytes, the GameState in memory, the directory's non-link entries and the message history.
 * Loading goes through LoadKennelAtStartUp or DataLoad, saving through DataSave or
 * WriteKennelFile.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dog/Kennel.h"
#include "dog/KennelBytes.h"
#include "dog/KennelFile.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/FifoWatchdog.h"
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

  // The kennel's own name and the first name a damaged kennel is set aside under.
  fs::path KennelFile() const { return programDirectory / "kennel.dat"; }
  fs::path BadFile() const { return programDirectory / "kennel.dat.bad"; }

  // The program directory's own files, without the linked art and maps.
  std::vector<std::string> KennelEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(programDirectory)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_symlink()) names.push_back(name);
    }
    // Sorted, so comparisons do not depend on the order the directory lists entries in.
    std::sort(names.begin(), names.end());
    return names;
  }

  // InvertY is expected at 1 because SetUp set it and the default file also holds 1.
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
  // Zero-filled so any header byte not set below stays zero.
  KennelBytes bytes = KennelBytes(kKennelFileSize, 0);
  // The dogs as written, to compare with what loading reads back.
  std::array<DogRecord, 4> dogs;
};

// Sets every header field: nine hunter values at bytes 0 to 17, eighteen spare text bytes at 18 to
// 35, HuntArea, six reserved values including the int16 extremes, the settings and four dogs. None
// of these values is one that loading mends, so a load and save must give the same bytes back.
StoredKennel BusyKennel() {
  StoredKennel stored;
  KennelBytes& bytes = stored.bytes;
  // The last value, at byte 16, is read back as HunterWalking.
  const int16_t hunter[9] = {40, 41, 42, 43, 44, 45, 3, 6, -1};
  for (int i = 0; i < 9; ++i) PutInt16(bytes, 2 * size_t(i), hunter[i]);
  const char spare[18] = {'T', 'h',        'i', 's', 't', 'l', 'e', char(0xE9), 0,
                          'x', char(0xFF), 1,   2,   3,   4,   5,   6,          7};
  std::copy(spare, spare + 18, bytes.begin() + 18);
  PutInt16(bytes, 36, 2);  // HuntArea
  const int16_t reservedA[6] = {1, -2, 300, -32768, 32767, 99};
  for (int i = 0; i < 6; ++i) PutInt16(bytes, 38 + 2 * size_t(i), reservedA[i]);
  PutInt16(bytes, kMouseSensitivityAt, 37);
  // -1 is stored here so loading ticks the InvertY box.
  PutInt16(bytes, kInvertYAt, -1);
  PutInt16(bytes, kGunChoiceAt, 4);
  // DogChoice 3 makes the loaded active dog a copy of dogs[2].
  PutInt16(bytes, kDogChoiceAt, 3);
  PutInt16(bytes, 58, 7);       // WindDir
  PutInt16(bytes, 60, -12345);  // the reserved value
  PutInt16(bytes, 62, 2);       // WalkSoundHabitat
  for (int dog = 0; dog < 4; ++dog) {
    DogRecord& record = stored.dogs[dog];
    // Bases 10, 20, 30 and 40 give each dog different values, so records read into the wrong slot
    // would show.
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

  // No kennel existed, so the file read here is the one start-up just wrote.
  const KennelBytes written = ReadBytes(KennelFile());
  ASSERT_EQ(written.size(), 312u);
  // The landmarks players and tools rely on, then the whole file.
  EXPECT_EQ(KennelBytes(written.begin() + 50, written.begin() + 58),
            (KennelBytes{10, 0, 1, 0, 1, 0, 1, 0}));
  // Byte 162 is the low byte of the second dog's Speed: record start 126 plus offset 36.
  EXPECT_EQ(written[162], 6);
  EXPECT_EQ(written[163], 0);
  EXPECT_EQ(written, DefaultKennelFile());

  ExpectDefaultKennelInMemory();
  // The save left one entry, with no temporary file beside it.
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(KennelFileTest, LoadThenSaveWritesBackEveryByte) {
  const StoredKennel stored = BusyKennel();
  WriteBytes(KennelFile(), stored.bytes);

  LoadKennelAtStartUp(*game);

  for (int dog = 0; dog < 4; ++dog) EXPECT_EQ(game->Kennel[dog], stored.dogs[dog]) << dog;
  // The active dog is the third entry, as DogChoice 3 names it.
  EXPECT_EQ(game->Dog, stored.dogs[2]);
  EXPECT_EQ(game->HunterWalking, -1);
  EXPECT_EQ(game->SpareText[7], 0xE9);
  EXPECT_EQ(game->ReservedA, (std::array<int16_t, 6>{1, -2, 300, -32768, 32767, 99}));
  EXPECT_EQ(game->ReservedB, -12345);
  EXPECT_EQ(game->MouseSensitivity, 37);
  // The stored -1 ticks the check box while InvertY keeps -1.
  EXPECT_EQ(game->chkInvertY.value, 1);

  DataSave(*game);
  // Spare and reserved bytes survive a load and save unchanged.
  EXPECT_EQ(ReadBytes(KennelFile()), stored.bytes);
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(KennelFileTest, AKennelFileNamedInCapitalsIsLoadedAndSavedUnderItsOwnName) {
  const StoredKennel stored = BusyKennel();
  WriteBytes(programDirectory / "KENNEL.DAT", stored.bytes);

  // The file in capitals is found and loaded, and the save writes back to that same name instead
  // of creating a lowercase one.
  LoadKennelAtStartUp(*game);
  EXPECT_EQ(game->DogChoice, 3);
  game->DogChoice = 2;
  DataSave(*game);

  KennelBytes expected = stored.bytes;
  // Only the DogChoice bytes differ from the stored file.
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
  // The box is preset so each case shows whether loading changes it or leaves it.
  game->chkInvertY.value = scenario.boxBefore;

  DataLoad(*game);

  EXPECT_EQ(game->InvertY, scenario.loaded);
  EXPECT_EQ(game->chkInvertY.value, scenario.boxAfter);
}

// Only -1 ticks the box and 0 or 1 clear it; 0 also loads as InvertY 1, and any other value keeps
// both the value and the box as they were.
INSTANTIATE_TEST_SUITE_P(KennelStoredValues, KennelInvertYTest,
                         ::testing::Values(InvertYCase{"InvertedTicks", -1, 0, -1, 1},
                                           InvertYCase{"ZeroLoadsAsOneAndClears", 0, 1, 1, 0},
                                           InvertYCase{"OneClears", 1, 1, 1, 0},
                                           InvertYCase{"OtherValueLeavesTickedBox", 7, 1, 7, 1},
                                           InvertYCase{"OtherValueLeavesClearedBox", 7, 0, 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MendCase {
  const char* name;
  // Byte offset of the int16 the case overwrites in the default file.
  size_t offset;
  int16_t stored;
  // Reads the mended setting back from memory.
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

// Examples from the cases: DogChoice 0 or 9 becomes 1 while 4 stays; GunChoice -1 or 7 becomes 1
// while 0 and 6 stay; sensitivity 0 becomes 10; Speed 0 or -4 becomes 1 while 12 stays.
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

// Third record at 64 + 2 * 62 = 188, its Speed at offset 36, so byte 224.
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
  // Speed 0 and DogChoice 9 both need mending.
  DogRecord first = DefaultDog(2, 2, 0, 2);
  first.Hunts = 9;
  PutDog(bytes, 0, first);
  PutInt16(bytes, kDogChoiceAt, 9);
  WriteBytes(KennelFile(), bytes);

  DataLoad(*game);

  DogRecord expected = first;
  expected.Speed = 1;
  EXPECT_EQ(game->Kennel[0], expected);
  // The mended choice picks slot 0, and the active dog carries the mended Speed 1, so mending runs
  // before the active dog is copied from the kennel.
  EXPECT_EQ(game->Dog, expected);
}

struct DamagedCase {
  const char* name;
  size_t size;         // bytes of the damaged file
  bool olderBadFile;   // a kennel.dat.bad from an earlier run is there
  const char* keptAs;  // the name the damaged file is kept under
};

void PrintTo(const DamagedCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

class KennelDamagedTest : public KennelFileTest,
                          public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(KennelDamagedTest, KeepsTheFileAsideAndStartsAFreshKennel) {
  const DamagedCase& scenario = GetParam();
  KennelBytes damaged(scenario.size);
  // A pattern of i * 7 + 3, wrapping at 256, so the kept copy can be told from the fresh default
  // file.
  for (size_t i = 0; i < damaged.size(); ++i) damaged[i] = uint8_t(i * 7 + 3);
  WriteBytes(KennelFile(), damaged);
  if (scenario.olderBadFile) WriteBytes(BadFile(), KennelBytes{'o', 'l', 'd'});

  LoadKennelAtStartUp(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{KennelDamagedMessage(scenario.keptAs)});
  EXPECT_EQ(ReadBytes(programDirectory / scenario.keptAs), damaged);
  // The fresh default kennel is written at the kennel's name.
  EXPECT_EQ(ReadBytes(KennelFile()), DefaultKennelFile());
  ExpectDefaultKennelInMemory();
  // Without an older bad file the damaged one becomes kennel.dat.bad; with one, the new name is
  // added and sorts after it.
  std::vector<std::string> entries = {"kennel.dat", "kennel.dat.bad"};
  if (scenario.olderBadFile) {
    EXPECT_EQ(ReadBytes(BadFile()), (KennelBytes{'o', 'l', 'd'}));
    entries.push_back(scenario.keptAs);
  }
  EXPECT_EQ(KennelEntries(), entries);
}

// An older kennel.dat.bad is the player's too: it stays, and the newly
// damaged file takes the next number.
INSTANTIATE_TEST_SUITE_P(KennelFiles, KennelDamagedTest,
                         ::testing::Values(DamagedCase{"Short", 311, false, "kennel.dat.bad"},
                                           DamagedCase{"Long", 313, false, "kennel.dat.bad"},
                                           DamagedCase{"Empty", 0, false, "kennel.dat.bad"},
                                           DamagedCase{"KeepsAnOlderBadFile", 100, true,
                                                       "kennel.dat.bad.2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KennelFileTest, TheMessageNamesTheFileAsKeptUnderItsFirstName) {
  // The fixed message equals the one built for the first set-aside name.
  EXPECT_EQ(KennelDamagedMessage("kennel.dat.bad"), kKennelDamagedMessage);
}

// A player's folder that happens to have the set-aside name is never
// touched, let alone deleted.
TEST_F(KennelFileTest, AFolderOfNotesAtTheSetAsideNameIsLeftAsItIs) {
  // The folder takes the first set-aside name, so the damaged file goes to kennel.dat.bad.2.
  fs::create_directories(BadFile() / "trips");
  WriteBytes(BadFile() / "trips" / "notes.txt", KennelBytes{'n', 'o', 't', 'e', 's'});
  WriteBytes(KennelFile(), KennelBytes(20, 9));

  LoadKennelAtStartUp(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{KennelDamagedMessage("kennel.dat.bad.2")});
  EXPECT_EQ(ReadBytes(BadFile() / "trips" / "notes.txt"), (KennelBytes{'n', 'o', 't', 'e', 's'}));
  EXPECT_EQ(ReadBytes(programDirectory / "kennel.dat.bad.2"), KennelBytes(20, 9));
  EXPECT_EQ(ReadBytes(KennelFile()), DefaultKennelFile());
}

// A FIFO is not a kennel: it is set aside as any damaged file is, without
// the game ever waiting on it.
TEST_F(KennelFileTest, AFifoAtTheKennelsNameIsSetAsideWithoutWaitingOnIt) {
  // Opening a FIFO to read it blocks until a writer appears, so a load that opened it this way
  // would wait.
  ASSERT_EQ(mkfifo(KennelFile().c_str(), 0600), 0);
  {
    FifoWatchdog watchdog(KennelFile());
    LoadKennelAtStartUp(*game);
    // By the failure message, Released being true means the load waited on the FIFO.
    EXPECT_FALSE(watchdog.Released()) << "the kennel's loading waited on a FIFO";
  }
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelDamagedMessage});
  // The FIFO itself was renamed aside and is still a FIFO.
  EXPECT_TRUE(fs::is_fifo(BadFile()));
  EXPECT_EQ(ReadBytes(KennelFile()), DefaultKennelFile());
  ExpectDefaultKennelInMemory();
}

class KennelFolderTest : public KennelFileTest, public ::testing::WithParamInterface<bool> {};

// A folder at the kennel's name is the player's: the game says where it is,
// plays with a new kennel, and neither moves, fills nor replaces the folder,
// empty or not, however often it would save.
TEST_P(KennelFolderTest, IsReportedAndLeftAlone) {
  // true leaves the folder empty, false puts one file inside it.
  const bool empty = GetParam();
  fs::create_directory(KennelFile());
  if (!empty) WriteBytes(KennelFile() / "inside", KennelBytes{1, 2, 3});

  LoadKennelAtStartUp(*game);
  game->DogChoice = 2;
  // Two saves show that saving again adds no further message while the folder is in the way.
  DataSave(*game);
  DataSave(*game);

  EXPECT_EQ(MessageHistory(),
            std::vector<std::string>{KennelFolderMessage(programDirectory.string())});
  EXPECT_TRUE(fs::is_directory(KennelFile()));
  EXPECT_EQ(fs::is_empty(KennelFile()), empty);
  if (!empty) {
    EXPECT_EQ(ReadBytes(KennelFile() / "inside"), (KennelBytes{1, 2, 3}));
  }
  // The folder stays the only entry: no temporary file and nothing set aside.
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
  // The choice made after loading stays in memory even though it could not be saved.
  EXPECT_EQ(game->DogChoice, 2);
}

INSTANTIATE_TEST_SUITE_P(KennelFiles, KennelFolderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Empty" : "WithAFile"; });

// With every set-aside name taken the damaged file stays where it is, and
// this run's kennel is never written over it.
TEST_F(KennelFileTest, ADamagedKennelThatCannotBeSetAsideIsNeverWrittenOver) {
  // Takes kennel.dat.bad and every number from 2 to 99, leaving no set-aside name free.
  WriteBytes(BadFile(), KennelBytes{1});
  for (int number = 2; number <= 99; ++number) {
    WriteBytes(programDirectory / ("kennel.dat.bad." + std::to_string(number)), KennelBytes{1});
  }
  WriteBytes(KennelFile(), KennelBytes(100, 4));

  LoadKennelAtStartUp(*game);
  // A save after such a load leaves the damaged bytes in place.
  DataSave(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelDamagedNotKeptMessage});
  EXPECT_EQ(ReadBytes(KennelFile()), KennelBytes(100, 4));
  ExpectDefaultKennelInMemory();
}

// The player made the kennel read-only, or keeps it elsewhere and linked it
// in: each save keeps it so.
TEST_F(KennelFileTest, AReadOnlyOrLinkedKennelStaysSo) {
  // The target lies outside the program directory and is made read-only.
  const fs::path elsewhere = configDirectory / "kennel-kept-elsewhere.dat";
  WriteBytes(elsewhere, BusyKennel().bytes);
  fs::permissions(elsewhere, fs::perms(0444));
  fs::create_symlink(elsewhere, KennelFile());

  LoadKennelAtStartUp(*game);
  EXPECT_EQ(game->DogChoice, 3);
  game->DogChoice = 4;
  // The save lands in the link's target, which keeps mode 0444, and the link is not replaced by a
  // regular file.
  DataSave(*game);

  EXPECT_TRUE(MessageHistory().empty());
  EXPECT_TRUE(fs::is_symlink(KennelFile()));
  EXPECT_EQ(fs::read_symlink(KennelFile()), elsewhere);
  EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0444));
  const KennelBytes saved = ReadBytes(elsewhere);
  ASSERT_EQ(saved.size(), kKennelFileSize);
  EXPECT_EQ(saved[kDogChoiceAt], 4);
}

// Two copies of the game in one folder, saving over and over: each save
// writes a file of its own and renames it into place, so a reader always
// finds one whole record, one copy's or the other's.
TEST_F(KennelFileTest, TwoCopiesSavingAtOnceNeverLeaveAPartKennel) {
  constexpr auto kSaving = std::chrono::milliseconds(1200);
  // A record of one repeated byte, so a mixed or shortened read shows as not whole.
  const auto RecordOf = [](uint8_t fill) {
    KennelRecord record;
    record.fill(fill);
    return record;
  };
  // Writes a file before reading starts, since a missing file reads as empty and would count as a
  // part read.
  ASSERT_TRUE(WriteKennelFile(RecordOf(1)));
  std::atomic<bool> done{false};
  std::atomic<int> failedSaves{0};
  const auto saver = [&](uint8_t fill) {
    while (!done) {
      if (!WriteKennelFile(RecordOf(fill))) ++failedSaves;
    }
  };
  std::thread first(saver, uint8_t(1));
  std::thread second(saver, uint8_t(2));
  int reads = 0;
  int partReads = 0;
  const auto end = std::chrono::steady_clock::now() + kSaving;
  while (std::chrono::steady_clock::now() < end) {
    const KennelBytes found = ReadBytes(KennelFile());
    // Whole means 312 bytes all equal to the first, which is 1 or 2.
    const bool whole = found.size() == kKennelFileSize &&
                       std::all_of(found.begin(), found.end(),
                                   [&](uint8_t byte) { return byte == found.front(); });
    if (!whole) ++partReads;
    ++reads;
  }
  done = true;
  first.join();
  second.join();
  // At least 100 reads, so the check really sampled the file while both copies saved.
  EXPECT_GT(reads, 100);
  EXPECT_EQ(partReads, 0) << "of " << reads << " reads";
  EXPECT_EQ(failedSaves, 0);
  // After both threads stop, no temporary file remains.
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
}

// Makes the program directory read-only for the life of the test.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(const fs::path& directory) : directory_(directory) {
    // 0555 drops write permission; the destructor gives back 0755 so the fixture can clean up the
    // directory.
    chmod(directory_.c_str(), 0555);
  }
  ~ReadOnlyDirectory() { chmod(directory_.c_str(), 0755); }

  // The super-user writes into read-only folders anyway.
  bool StopsWrites() const {
    // Tries to create a file to see whether the read-only mode really stops writes.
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
  // Skips when the process can still write, as the super-user can.
  if (!readOnly.StopsWrites()) GTEST_SKIP() << "this user can write into read-only folders";

  LoadKennelAtStartUp(*game);
  ExpectDefaultKennelInMemory();
  game->DogChoice = 2;
  DataSave(*game);

  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelNotSavedMessage});
  // Neither a kennel nor a temporary file was left.
  EXPECT_TRUE(KennelEntries().empty());
  EXPECT_EQ(game->DogChoice, 2);
}

// A folder in the kennel file's place stops the rename, for any user.
TEST_F(KennelFileTest, AFailedReplaceWarnsOnceLeavesNoTemporaryFileAndKeepsTheOldEntry) {
  fs::create_directory(KennelFile());
  WriteBytes(KennelFile() / "inside", KennelBytes{1, 2, 3});

  // Sets the defaults without the start-up load, so the folder is not reported at start and the
  // saves themselves meet it.
  SetDefaultKennel(*game);
  DataSave(*game);
  DataSave(*game);

  // Two failed saves give a single warning.
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelNotSavedMessage});
  EXPECT_EQ(ReadBytes(KennelFile() / "inside"), (KennelBytes{1, 2, 3}));
  EXPECT_EQ(KennelEntries(), std::vector<std::string>{"kennel.dat"});
}

// The installed game keeps the kennel in the player's data folder, which
// does not exist before the first save; the program's folder stays untouched.
TEST_F(KennelFileTest, TheFirstSaveOfAnInstalledGameMakesThePlayersOwnFolder) {
  // A player folder under a home-like path that does not exist yet.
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
  // The folder is created readable, writable and searchable by its owner only.
  EXPECT_EQ(fs::status(players).permissions() & fs::perms::all, fs::perms::owner_all);
  // The program directory gets nothing.
  EXPECT_TRUE(KennelEntries().empty());
}

// With no home folder there is nowhere to keep the kennel: the save fails
// with the usual warning instead of landing in whatever folder is current.
TEST_F(KennelFileTest, WithoutAFolderForThePlayersFilesNothingIsWrittenAnywhere) {
  UseDataFolders(DataFolders{programDirectory.string(), "", {}});
  const fs::path current = fs::current_path();
  // Makes programDirectory current so any write relative to the current folder would show up in
  // KennelEntries.
  fs::current_path(programDirectory);

  LoadKennelAtStartUp(*game);
  DataSave(*game);

  // Restored before the checks, so the test leaves the current folder as it found it.
  fs::current_path(current);
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelNotSavedMessage});
  EXPECT_TRUE(KennelEntries().empty());
  ExpectDefaultKennelInMemory();
}

}  // namespace
