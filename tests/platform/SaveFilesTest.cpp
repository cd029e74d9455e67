// The player's own files in the save folder (kennel.dat, journal.txt): read
// only when they are regular files within their limit, never waiting on a
// FIFO or a device; replaced in one step through a new file of their own,
// durably, keeping their permissions and their links; set aside when damaged
// under a free name, never replacing anything; found by name without regard
// to case.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLimit = 16;
// Far longer than any read of a small file takes: only a read that waits on
// something that is not a file comes near it.
constexpr auto kHangAfter = std::chrono::seconds(10);

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class SaveFilesTest : public HeadlessTest {
 protected:
  fs::path Saved(const std::string& name) const { return programDirectory / name; }

  // The entries of the save folder named after the journal, hidden ones
  // (a save's new file before its rename) too.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(programDirectory)) {
      const std::string name = entry.path().filename().string();
      if (Lowercase(name).find("journal") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs `step` and fails rather than hang when it waits on a FIFO. Each
  // FIFO of the folder is then opened for reading (which lets a waiting
  // writer go on) and for writing, closed at once (which lets a waiting
  // reader go on to the end of the file).
  template <typename Result>
  Result WithinTime(std::function<Result()> step) {
    std::future<Result> result = std::async(std::launch::async, step);
    if (result.wait_for(kHangAfter) != std::future_status::timeout) return result.get();
    ADD_FAILURE() << "waited on something that is not a file";
    std::vector<int> readers;
    for (const auto& entry : fs::directory_iterator(programDirectory)) {
      if (!fs::is_fifo(entry.status())) continue;
      readers.push_back(open(entry.path().c_str(), O_RDONLY | O_NONBLOCK));
      const int writer = open(entry.path().c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
    const Result value = result.get();
    for (int reader : readers) {
      if (reader >= 0) close(reader);
    }
    return value;
  }

  SaveFileContents Read(const std::string& name, size_t limit = kLimit) {
    return WithinTime<SaveFileContents>([name, limit] { return ReadSaveFile(name, limit); });
  }
};

struct ReadCase {
  const char* name;
  std::function<void(const fs::path& file)> make;  // makes "journal.txt"
  SaveFileStatus status;
  std::string bytes;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveFileReadTest : public SaveFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SaveFileReadTest, ReadsOnlyARegularFileWithinTheLimit) {
  const ReadCase& c = GetParam();
  c.make(Saved("journal.txt"));
  const SaveFileContents read = Read("journal.txt");
  EXPECT_EQ(read.status, c.status);
  EXPECT_EQ(read.bytes, c.bytes);
  // Reading changes nothing: whatever was there is still there.
  EXPECT_EQ(Entries(), c.status == SaveFileStatus::Missing
                           ? std::vector<std::string>{}
                           : std::vector<std::string>{"journal.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SaveFileReadTest,
    ::testing::Values(
        ReadCase{"Missing", [](const fs::path&) {}, SaveFileStatus::Missing, ""},
        ReadCase{"Regular", [](const fs::path& f) { WriteText(f, "abc\n"); }, SaveFileStatus::Read,
                 "abc\n"},
        ReadCase{"Empty", [](const fs::path& f) { WriteText(f, ""); }, SaveFileStatus::Read, ""},
        ReadCase{"AtTheLimit", [](const fs::path& f) { WriteText(f, std::string(kLimit, 'x')); },
                 SaveFileStatus::Read, std::string(kLimit, 'x')},
        ReadCase{"OneByteOver",
                 [](const fs::path& f) { WriteText(f, std::string(kLimit + 1, 'x')); },
                 SaveFileStatus::TooLong, ""},
        ReadCase{"NulBytesAreBytes",
                 [](const fs::path& f) { WriteText(f, std::string("a\0b", 3)); },
                 SaveFileStatus::Read, std::string("a\0b", 3)},
        ReadCase{"Folder", [](const fs::path& f) { fs::create_directory(f); },
                 SaveFileStatus::Folder, ""},
        ReadCase{"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0600); },
                 SaveFileStatus::NotAFile, ""},
        ReadCase{"LinkToAFile",
                 [](const fs::path& f) {
                   WriteText(f.parent_path() / "target", "linked");
                   fs::create_symlink("target", f);
                 },
                 SaveFileStatus::Read, "linked"},
        ReadCase{"LinkToAFolder", [](const fs::path& f) { fs::create_symlink("/", f); },
                 SaveFileStatus::Folder, ""},
        // A device never ends: reading it whole would take for ever.
        ReadCase{"LinkToADevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                 SaveFileStatus::NotAFile, ""},
        ReadCase{"LinkToAFifo",
                 [](const fs::path& f) {
                   mkfifo((f.parent_path() / "fifo").c_str(), 0600);
                   fs::create_symlink("fifo", f);
                 },
                 SaveFileStatus::NotAFile, ""},
        ReadCase{"DanglingLink",
                 [](const fs::path& f) { fs::create_symlink(f.string() + "-nowhere", f); },
                 SaveFileStatus::Unreadable, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFilesTest, AFileNamedInCapitalsIsFoundAndReplacedUnderItsOwnName) {
  WriteText(Saved("Journal.TXT"), "old");
  EXPECT_TRUE(SaveFileExists("journal.txt"));
  EXPECT_TRUE(SaveFileExists("JOURNAL.txt"));
  EXPECT_FALSE(SaveFileExists("kennel.dat"));
  EXPECT_EQ(ReadSaveFile("journal.txt", kLimit).bytes, "old");

  EXPECT_TRUE(WriteSaveFile("journal.txt", "new"));
  EXPECT_EQ(ReadText(Saved("Journal.TXT")), "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Journal.TXT"});

  EXPECT_EQ(SetSaveFileAside("journal.txt"), "Journal.TXT.bad");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Journal.TXT.bad"});
}

TEST_F(SaveFilesTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  EXPECT_TRUE(WriteSaveFile("journal.txt", "first"));
  EXPECT_TRUE(WriteSaveFile("journal.txt", "second, longer"));
  EXPECT_TRUE(WriteSaveFile("journal.txt", "3"));
  EXPECT_EQ(ReadText(Saved("journal.txt")), "3");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

// What a crash or someone else left beside the file, at the name saves
// once used for their new file or at one like those they use now, is left
// as it is: a FIFO there must not hang the save, and a link there must not
// send the bytes elsewhere.
TEST_F(SaveFilesTest, WhatIsLeftBesideTheFileIsLeftAloneAndNeverWrittenThrough) {
  const fs::path elsewhere = configDirectory / "elsewhere";
  WriteText(elsewhere, "not the game's");
  WriteText(Saved("journal.txt.tmp"), "half a save");
  mkfifo(Saved(".journal.txt.fifo00").c_str(), 0600);
  fs::create_symlink(elsewhere, Saved(".journal.txt.link00"));
  for (const char* records : {"records", "more records"}) {
    EXPECT_TRUE(WithinTime<bool>([records] { return WriteSaveFile("journal.txt", records); }));
    EXPECT_EQ(ReadText(Saved("journal.txt")), records);
  }
  EXPECT_EQ(ReadText(Saved("journal.txt.tmp")), "half a save");
  EXPECT_TRUE(fs::is_fifo(Saved(".journal.txt.fifo00")));
  EXPECT_EQ(ReadText(elsewhere), "not the game's");
  EXPECT_EQ(Entries(), (std::vector<std::string>{".journal.txt.fifo00", ".journal.txt.link00",
                                                 "journal.txt", "journal.txt.tmp"}));
}

// A save is durable: its new file reaches the disk whole before the rename,
// and the folder, which holds the rename, after it. Each save writes a file
// of its own name, hidden beside the file.
TEST_F(SaveFilesTest, TheNewFileIsSyncedBeforeItsRenameAndTheFolderAfter) {
  WriteText(Saved("journal.txt"), "old");
  struct Sync {
    fs::path path;
    std::string fileThen;  // journal.txt as the sync was made
    std::string syncedThen;
  };
  std::vector<Sync> syncs;
  SetFileSyncObserver([&](const std::string& path) {
    syncs.push_back(
        {path, ReadText(Saved("journal.txt")), fs::is_regular_file(path) ? ReadText(path) : ""});
  });
  EXPECT_TRUE(WriteSaveFile("journal.txt", "new records"));
  const std::vector<Sync> firstSave = syncs;
  syncs.clear();
  EXPECT_TRUE(WriteSaveFile("journal.txt", "newer records"));
  SetFileSyncObserver(nullptr);

  ASSERT_EQ(firstSave.size(), 2u);
  const fs::path newFile = firstSave[0].path;
  EXPECT_EQ(newFile.parent_path(), programDirectory);
  EXPECT_EQ(newFile.filename().string().rfind(".journal.txt.", 0), 0u) << newFile;
  EXPECT_EQ(firstSave[0].syncedThen, "new records");
  EXPECT_EQ(firstSave[0].fileThen, "old");
  EXPECT_EQ(firstSave[1].path, programDirectory);
  EXPECT_EQ(firstSave[1].fileThen, "new records");
  ASSERT_EQ(syncs.size(), 2u);
  EXPECT_NE(syncs[0].path, newFile);
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

struct ModeCase {
  const char* name;
  mode_t mode;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveFileModeTest : public SaveFilesTest, public ::testing::WithParamInterface<ModeCase> {};

// The new file takes the old one's permissions exactly: a read-only file
// stays read-only, a private one private, a shared one shared.
TEST_P(SaveFileModeTest, TheFilesPermissionsAreKept) {
  WriteText(Saved("journal.txt"), "old");
  fs::permissions(Saved("journal.txt"), fs::perms(GetParam().mode));
  EXPECT_TRUE(WriteSaveFile("journal.txt", "records"));
  EXPECT_EQ(ReadText(Saved("journal.txt")), "records");
  EXPECT_EQ(fs::status(Saved("journal.txt")).permissions(), fs::perms(GetParam().mode));
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveFileModeTest,
                         ::testing::Values(ModeCase{"ReadOnly", 0444}, ModeCase{"Private", 0600},
                                           ModeCase{"GroupReads", 0640},
                                           ModeCase{"GroupWrites", 0664}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFilesTest, ANewFileIsMadeAsFilesUsuallyAre) {
  const mode_t mask = umask(022);
  EXPECT_TRUE(WriteSaveFile("journal.txt", "records"));
  umask(mask);
  EXPECT_EQ(fs::status(Saved("journal.txt")).permissions(), fs::perms(0644));
}

// A file kept elsewhere and linked in (a synced folder, a backup) stays the
// one in use: the save goes through the links to it, and the links stay.
TEST_F(SaveFilesTest, ALinkIsSavedThroughToTheFileItEndsAt) {
  const fs::path elsewhere = configDirectory / "synced";
  fs::create_directory(elsewhere);
  WriteText(elsewhere / "journal.txt", "old");
  fs::permissions(elsewhere / "journal.txt", fs::perms(0600));
  fs::create_symlink(elsewhere / "journal.txt", configDirectory / "hop");
  fs::create_symlink("../" + configDirectory.filename().string() + "/hop", Saved("journal.txt"));

  EXPECT_TRUE(WriteSaveFile("journal.txt", "records"));
  EXPECT_EQ(ReadText(elsewhere / "journal.txt"), "records");
  EXPECT_EQ(fs::status(elsewhere / "journal.txt").permissions(), fs::perms(0600));
  EXPECT_TRUE(fs::is_symlink(Saved("journal.txt")));
  EXPECT_TRUE(fs::is_symlink(configDirectory / "hop"));
  EXPECT_EQ(ReadSaveFile("journal.txt", kLimit).bytes, "records");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
  // The new file was made beside the target, and renamed there.
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(elsewhere)) {
    beside.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(beside, std::vector<std::string>{"journal.txt"});
}

// A link to nothing, or links in a loop, lead to no file to keep up to
// date: the save fails and nothing is made where they point.
TEST_F(SaveFilesTest, ALinkToNothingIsNotSavedThrough) {
  const fs::path nowhere = configDirectory / "nowhere" / "journal.txt";
  fs::create_directory(nowhere.parent_path());
  fs::create_symlink(nowhere, Saved("journal.txt"));
  EXPECT_FALSE(WriteSaveFile("journal.txt", "records"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  EXPECT_TRUE(fs::is_empty(nowhere.parent_path()));

  fs::remove(Saved("journal.txt"));
  fs::create_symlink("journal.loop", Saved("journal.txt"));
  fs::create_symlink("journal.txt", Saved("journal.loop"));
  EXPECT_FALSE(WriteSaveFile("journal.txt", "records"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"journal.loop", "journal.txt"}));
}

// A folder in the file's place cannot be replaced: the write fails, the
// folder is untouched and no temporary file is left.
TEST_F(SaveFilesTest, AFailedReplaceLeavesTheOldEntryAndNoTemporaryFile) {
  fs::create_directory(Saved("journal.txt"));
  WriteText(Saved("journal.txt") / "inside", "kept");
  EXPECT_FALSE(WriteSaveFile("journal.txt", "records"));
  EXPECT_EQ(ReadText(Saved("journal.txt") / "inside"), "kept");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

TEST_F(SaveFilesTest, TheFirstWriteMakesThePlayersPrivateFolder) {
  const fs::path players = configDirectory / "data" / "thistlebrook";
  UseDataFolders(DataFolders{programDirectory.string(), players.string(), {}});
  EXPECT_EQ(ReadSaveFile("journal.txt", kLimit).status, SaveFileStatus::Missing);
  EXPECT_TRUE(WriteSaveFile("journal.txt", "records"));
  EXPECT_EQ(ReadText(players / "journal.txt"), "records");
  EXPECT_EQ(fs::status(players).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Setting aside never replaces or deletes: an older .bad, file or folder,
// stays, and the damaged entry takes the next free number, whatever it is.
TEST_F(SaveFilesTest, SettingAsideTakesTheNextFreeNameAndReplacesNothing) {
  EXPECT_EQ(SetSaveFileAside("journal.txt"), "");
  WriteText(Saved("journal.txt.bad"), "older");
  fs::create_directory(Saved("journal.txt.bad.2"));
  WriteText(Saved("journal.txt.bad.2") / "notes", "the player's");
  mkfifo(Saved("journal.txt").c_str(), 0600);

  EXPECT_EQ(SetSaveFileAside("journal.txt"), "journal.txt.bad.3");
  EXPECT_TRUE(fs::is_fifo(Saved("journal.txt.bad.3")));
  EXPECT_EQ(ReadText(Saved("journal.txt.bad")), "older");
  EXPECT_EQ(ReadText(Saved("journal.txt.bad.2") / "notes"), "the player's");

  WriteText(Saved("journal.txt"), "damaged");
  EXPECT_EQ(SetSaveFileAside("journal.txt"), "journal.txt.bad.4");
  EXPECT_EQ(ReadText(Saved("journal.txt.bad.4")), "damaged");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"journal.txt.bad", "journal.txt.bad.2",
                                                 "journal.txt.bad.3", "journal.txt.bad.4"}));
}

// A folder at the file's name is the player's: it is never moved.
TEST_F(SaveFilesTest, AFolderIsNeverSetAside) {
  fs::create_directory(Saved("journal.txt"));
  WriteText(Saved("journal.txt") / "inside", "kept");
  EXPECT_EQ(SetSaveFileAside("journal.txt"), "");
  EXPECT_EQ(ReadText(Saved("journal.txt") / "inside"), "kept");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

// The names run out at .bad.99 rather than pile up without end; the
// damaged file then stays where it is.
TEST_F(SaveFilesTest, WhenEveryNameIsTakenNothingIsSetAside) {
  WriteText(Saved("journal.txt.bad"), "1");
  for (int number = 2; number <= 99; ++number) {
    WriteText(Saved("journal.txt.bad." + std::to_string(number)), std::to_string(number));
  }
  WriteText(Saved("journal.txt"), "damaged");
  EXPECT_EQ(SetSaveFileAside("journal.txt"), "");
  EXPECT_EQ(ReadText(Saved("journal.txt")), "damaged");
  EXPECT_EQ(ReadText(Saved("journal.txt.bad.99")), "99");
  EXPECT_FALSE(fs::exists(Saved("journal.txt.bad.100")));
}

// With no home folder there is nowhere to keep the player's files: nothing
// is read, and nothing lands in whatever folder is current.
TEST_F(SaveFilesTest, WithoutAFolderForThePlayersFilesNothingIsReadOrWritten) {
  UseDataFolders(DataFolders{programDirectory.string(), "", {}});
  const fs::path current = fs::current_path();
  fs::current_path(programDirectory);
  WriteText(programDirectory / "journal.txt", "here");

  EXPECT_FALSE(SaveFileExists("journal.txt"));
  EXPECT_EQ(ReadSaveFile("journal.txt", kLimit).status, SaveFileStatus::Missing);
  EXPECT_FALSE(WriteSaveFile("journal.txt", "records"));
  EXPECT_EQ(SetSaveFileAside("journal.txt"), "");

  fs::current_path(current);
  EXPECT_EQ(ReadText(programDirectory / "journal.txt"), "here");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

}  // namespace
