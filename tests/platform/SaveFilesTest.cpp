// The player's own files in the save folder (kennel.dat, journal.txt): read
// only when they are regular files within their limit, never waiting on a
// FIFO or a device; replaced in one step; set aside when damaged; found by
// name without regard to case.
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

  // The entries of the save folder named after the journal.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(programDirectory)) {
      const std::string name = entry.path().filename().string();
      if (Lowercase(name).rfind("journal", 0) == 0) names.push_back(name);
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
                 SaveFileStatus::NotAFile, ""},
        ReadCase{"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0600); },
                 SaveFileStatus::NotAFile, ""},
        ReadCase{"LinkToAFile",
                 [](const fs::path& f) {
                   WriteText(f.parent_path() / "target", "linked");
                   fs::create_symlink("target", f);
                 },
                 SaveFileStatus::Read, "linked"},
        ReadCase{"LinkToAFolder", [](const fs::path& f) { fs::create_symlink("/", f); },
                 SaveFileStatus::NotAFile, ""},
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

  EXPECT_TRUE(SetSaveFileAside("journal.txt"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"Journal.TXT.bad"});
}

TEST_F(SaveFilesTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  EXPECT_TRUE(WriteSaveFile("journal.txt", "first"));
  EXPECT_TRUE(WriteSaveFile("journal.txt", "second, longer"));
  EXPECT_TRUE(WriteSaveFile("journal.txt", "3"));
  EXPECT_EQ(ReadText(Saved("journal.txt")), "3");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

// What a crash or someone else left at the temporary file's name is
// replaced by a new file: a FIFO there must not hang the save, and a link
// there must not send the bytes elsewhere.
TEST_F(SaveFilesTest, WhateverIsLeftAtTheTemporaryNameIsReplaced) {
  const fs::path elsewhere = configDirectory / "elsewhere";
  WriteText(elsewhere, "not the game's");
  for (const auto& leave : std::vector<std::function<void(const fs::path&)>>{
           [](const fs::path& t) { WriteText(t, "half a save"); },
           [](const fs::path& t) { mkfifo(t.c_str(), 0600); },
           [&elsewhere](const fs::path& t) { fs::create_symlink(elsewhere, t); }}) {
    leave(Saved("journal.txt.tmp"));
    EXPECT_TRUE(WithinTime<bool>([] { return WriteSaveFile("journal.txt", "records"); }));
    EXPECT_EQ(ReadText(Saved("journal.txt")), "records");
    EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
  }
  EXPECT_EQ(ReadText(elsewhere), "not the game's");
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

// Setting aside replaces an older .bad, file or folder, and keeps what was
// damaged as it was, whatever it is.
TEST_F(SaveFilesTest, SettingAsideKeepsTheDamagedEntryAsBad) {
  EXPECT_FALSE(SetSaveFileAside("journal.txt"));
  WriteText(Saved("journal.txt.bad"), "older");
  mkfifo(Saved("journal.txt").c_str(), 0600);
  EXPECT_TRUE(SetSaveFileAside("journal.txt"));
  EXPECT_TRUE(fs::is_fifo(Saved("journal.txt.bad")));
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt.bad"});

  fs::create_directory(Saved("journal.txt"));
  WriteText(Saved("journal.txt") / "inside", "kept");
  EXPECT_TRUE(SetSaveFileAside("journal.txt"));
  EXPECT_EQ(ReadText(Saved("journal.txt.bad") / "inside"), "kept");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt.bad"});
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
  EXPECT_FALSE(SetSaveFileAside("journal.txt"));

  fs::current_path(current);
  EXPECT_EQ(ReadText(programDirectory / "journal.txt"), "here");
  EXPECT_EQ(Entries(), std::vector<std::string>{"journal.txt"});
}

}  // namespace
