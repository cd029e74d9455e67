// journal.txt at start-up and after a hunt: the records saved load back; a
// missing or empty file is an empty journal; a damaged one of any kind is
// set aside as journal.txt.bad (or the next free number), unchanged, with a
// notice, and the game goes on with an empty journal; a folder in its place
// is left alone; a failed save is told once and loses nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/JournalFile.h"
#include "state/JournalText.h"
#include "support/FifoWatchdog.h"
#include "support/HeadlessTest.h"
#include "support/JournalRecords.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The records of a journal, without what the game knows of this run.
Journal RecordsOf(Journal journal) {
  journal.FileWritable = false;
  journal.SaveFailureReported = false;
  return journal;
}

class JournalFileTest : public GameTest {
 protected:
  fs::path JournalPath() const { return programDirectory / "journal.txt"; }
  fs::path BadPath() const { return programDirectory / "journal.txt.bad"; }

  // The entries of the save folder named after the journal.
  std::vector<std::string> JournalEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(programDirectory)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("journal", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  void Load() {
    FifoWatchdog watchdog(JournalPath());
    LoadJournalAtStartUp(*game);
    EXPECT_FALSE(watchdog.Released()) << "the journal's loading waited on a FIFO";
  }

  // A hunt ends: the journal is saved with it.
  void PlayAHunt() {
    game->HuntArea = 3;
    game->DogChoice = 2;
    game->GunChoice = 5;
    JournalHuntStarted(*game);
    JournalShotFired(*game);
    game->clock.Advance(300);
    JournalHuntEnded(*game);
  }
};

TEST_F(JournalFileTest, AMissingFileIsAnEmptyJournalAndLoadingWritesNothing) {
  game->journal = BusyJournal();
  Load();
  EXPECT_EQ(RecordsOf(game->journal), Journal{});
  EXPECT_TRUE(game->journal.FileWritable);
  EXPECT_EQ(ShownNotice(), "");
  EXPECT_TRUE(JournalEntries().empty());
}

TEST_F(JournalFileTest, SavedRecordsLoadBackInTheNextRun) {
  Load();
  game->journal = BusyJournal();
  game->journal.FileWritable = true;
  SaveJournal(*game);
  EXPECT_EQ(ReadText(JournalPath()), FormatJournalText(BusyJournal()));

  game = std::make_unique<GameState>();
  Load();
  EXPECT_EQ(RecordsOf(game->journal), BusyJournal());
  EXPECT_TRUE(MessageHistory().empty());
  EXPECT_EQ(ShownNotice(), "");
  EXPECT_EQ(JournalEntries(), std::vector<std::string>{"journal.txt"});
}

// A file padded with comments to the size limit; `extra` more bytes.
std::string PaddedJournal(size_t extra) {
  std::string text = FormatJournalText(BusyJournal(2));
  // Appended piece by piece: GCC 12 warns falsely about "#" + a string at -O3.
  while (kJournalMostBytes - text.size() >= 160) text.append("#").append(78, '-').append("\n");
  const size_t rest = kJournalMostBytes - text.size();
  text.append("#").append(rest - 2, '=').append("\n");
  return text + std::string(extra, '\n');
}

struct FileCase {
  const char* name;
  std::function<void(const fs::path& journal)> make;
  // Whether what was set aside is what was made (damaged cases only).
  std::function<bool(const fs::path& bad)> keptAsMade;
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.name;
}

std::string RandomBytes(size_t size) {
  std::string bytes(size, '\0');
  uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245 + 12345;
    byte = char(state >> 24);
  }
  return bytes;
}

FileCase Regular(const char* name, std::string text) {
  return FileCase{name, [text](const fs::path& f) { WriteText(f, text); },
                  [text](const fs::path& bad) { return ReadText(bad) == text; }};
}

class JournalDamagedFileTest : public JournalFileTest,
                               public ::testing::WithParamInterface<FileCase> {};

TEST_P(JournalDamagedFileTest, IsSetAsideUnchangedWithANoticeAndTheGameGoesOn) {
  GetParam().make(JournalPath());
  game->journal = BusyJournal();

  Load();
  EXPECT_EQ(ShownNotice(), kJournalDamagedNotice);
  EXPECT_EQ(RecordsOf(game->journal), Journal{});
  EXPECT_TRUE(game->journal.FileWritable);
  EXPECT_EQ(JournalEntries(), std::vector<std::string>{"journal.txt.bad"});
  EXPECT_TRUE(GetParam().keptAsMade(BadPath()));
  EXPECT_TRUE(MessageHistory().empty());

  // The next hunt starts a new journal; what was set aside stays.
  PlayAHunt();
  const std::optional<Journal> saved = ParseJournalText(ReadText(JournalPath()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Hunts.size(), 1u);
  EXPECT_EQ(saved->Guns[4].ShotsFired, 1);
  EXPECT_TRUE(GetParam().keptAsMade(BadPath()));
  EXPECT_EQ(JournalEntries(), (std::vector<std::string>{"journal.txt", "journal.txt.bad"}));
}

INSTANTIATE_TEST_SUITE_P(
    JournalFiles, JournalDamagedFileTest,
    ::testing::Values(
        Regular("Garbage", "This is not a journal.\nIt is a shopping list.\n"),
        Regular("Binary", RandomBytes(4000)),
        Regular("OneGoodLineThenGarbage",
                FormatJournalText(BusyJournal()) + "[area 1]\nhunts = lots\n"),
        Regular("TwentyOneHunts",
                [] {
                  std::string text;
                  for (int hunt = 1; hunt <= 21; ++hunt) {
                    text += "[hunt " + std::to_string(hunt) +
                            "]\ndate = 2026-12-14 15:30\narea = 1\ndog = 1\ngun = 1\n";
                  }
                  return text;
                }()),
        Regular("OneByteOverTheSizeLimit", PaddedJournal(1)),
        Regular("Huge", std::string(3 * 1024 * 1024, '#')),
        FileCase{"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0600); },
                 [](const fs::path& bad) { return fs::is_fifo(bad); }},
        FileCase{"LinkToADevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                 [](const fs::path& bad) { return fs::read_symlink(bad) == "/dev/zero"; }},
        FileCase{"DanglingLink", [](const fs::path& f) { fs::create_symlink("nowhere", f); },
                 [](const fs::path& bad) { return fs::read_symlink(bad) == "nowhere"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A journal.txt.bad of an earlier run (or a folder of the player's of that
// name) stays; the newly damaged file takes the next number, which the
// notice names.
TEST_F(JournalFileTest, AnOlderSetAsideFileIsKeptAndTheNoticeNamesTheNewOne) {
  fs::create_directory(BadPath());
  WriteText(BadPath() / "notes", "the player's");
  WriteText(JournalPath(), "damaged");
  Load();
  EXPECT_EQ(ShownNotice(), JournalDamagedNotice("journal.txt.bad.2"));
  EXPECT_EQ(ReadText(BadPath() / "notes"), "the player's");
  EXPECT_EQ(ReadText(programDirectory / "journal.txt.bad.2"), "damaged");
  EXPECT_EQ(JournalDamagedNotice("journal.txt.bad"), kJournalDamagedNotice);
}

// A folder at the journal's name is the player's: it is neither moved nor
// written over, the notice says so, and the hunts of this run are kept in
// memory only.
TEST_F(JournalFileTest, AFolderAtTheJournalsNameIsLeftAloneAndNeverWritten) {
  fs::create_directory(JournalPath());
  WriteText(JournalPath() / "inside", "kept");
  Load();
  EXPECT_EQ(ShownNotice(), kJournalFolderNotice);
  EXPECT_FALSE(game->journal.FileWritable);
  PlayAHunt();
  EXPECT_EQ(game->journal.Hunts.size(), 1u);
  EXPECT_TRUE(MessageHistory().empty());
  EXPECT_EQ(ReadText(JournalPath() / "inside"), "kept");
  EXPECT_EQ(JournalEntries(), std::vector<std::string>{"journal.txt"});
}

class JournalReadableFileTest : public JournalFileTest,
                                public ::testing::WithParamInterface<FileCase> {};

// An empty file is an empty journal rather than a damaged one: the game's
// own saves are never empty, so the player emptied it to clear the journal.
TEST_P(JournalReadableFileTest, IsReadWithoutANotice) {
  GetParam().make(JournalPath());
  Load();
  EXPECT_EQ(ShownNotice(), "");
  EXPECT_TRUE(game->journal.FileWritable);
  EXPECT_EQ(JournalEntries(), std::vector<std::string>{"journal.txt"});
  EXPECT_TRUE(GetParam().keptAsMade(JournalPath()));
}

INSTANTIATE_TEST_SUITE_P(JournalFiles, JournalReadableFileTest,
                         ::testing::Values(Regular("Empty", ""), Regular("OnlyComments", "# x\n"),
                                           Regular("AtTheSizeLimit", PaddedJournal(0))),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalFileTest, AFileAtTheSizeLimitHoldsItsRecords) {
  ASSERT_EQ(PaddedJournal(0).size(), kJournalMostBytes);
  WriteText(JournalPath(), PaddedJournal(0));
  Load();
  EXPECT_EQ(RecordsOf(game->journal), BusyJournal(2));
}

// A folder in the file's place stops the rename, for any user: play goes
// on, the player is told once, and the entry is left as it was.
TEST_F(JournalFileTest, AFailedSaveIsToldOnceAndLeavesTheOldEntry) {
  Load();
  fs::create_directory(JournalPath());
  WriteText(JournalPath() / "inside", "kept");
  PlayAHunt();
  PlayAHunt();
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kJournalNotSavedMessage});
  EXPECT_EQ(game->journal.Hunts.size(), 2u);
  EXPECT_EQ(ReadText(JournalPath() / "inside"), "kept");
  EXPECT_EQ(JournalEntries(), std::vector<std::string>{"journal.txt"});
}

// A folder whose path is so long that journal.txt in it can be read, but its
// name with ".bad" added (or a save's new file beside it) is longer than a
// path may be: setting the file aside fails there for any user, the
// super-user too.
fs::path FolderTooDeepToSetAside(const fs::path& base) {
  constexpr size_t kLongestPath = PATH_MAX - 1;
  const size_t wanted = kLongestPath - std::string("/journal.txt").size();
  fs::path folder = base;
  while (folder.string().size() < wanted) {
    const size_t room = wanted - folder.string().size() - 1;
    folder /= std::string(std::min<size_t>(room, 200), 'd');
  }
  fs::create_directories(folder);
  return folder;
}

// A damaged file that cannot be set aside is left where it is, and never
// written over this run: the player's records stay on disk.
TEST_F(JournalFileTest, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
  const fs::path folder = FolderTooDeepToSetAside(programDirectory);
  UseDataFolders(DataFolders{programDirectory.string(), folder.string(), {}});
  WriteText(folder / "journal.txt", "damaged");

  LoadJournalAtStartUp(*game);
  EXPECT_EQ(ShownNotice(), kJournalDamagedNotKeptNotice);
  EXPECT_FALSE(game->journal.FileWritable);
  PlayAHunt();
  EXPECT_EQ(game->journal.Hunts.size(), 1u);
  EXPECT_TRUE(MessageHistory().empty());
  EXPECT_EQ(ReadText(folder / "journal.txt"), "damaged");
}

// Before the journal is read at start-up it is not written: a hunt run
// without it must not replace the player's file.
TEST_F(JournalFileTest, NothingIsWrittenBeforeTheJournalIsRead) {
  WriteText(JournalPath(), FormatJournalText(BusyJournal()));
  PlayAHunt();
  EXPECT_EQ(ReadText(JournalPath()), FormatJournalText(BusyJournal()));
}

}  // namespace
