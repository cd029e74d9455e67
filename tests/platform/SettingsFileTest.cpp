/*
 * Tests reading and writing the settings file, and how its folder is chosen, against a real
 * temporary folder. The fixture makes a fresh folder with mkdtemp, points XDG_CONFIG_HOME at it,
 * and expects tbk.ini in the thistlebrook folder beneath it. Table-driven suites cover parsing
 * integer values, rewriting one key line while keeping the other lines byte for byte, entries
 * other than a regular file standing at the name, and choosing the folder from the environment.
 * XDG_CONFIG_HOME and HOME are captured when the fixture is built and put back in TearDown, so any
 * test may change either.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/FifoWatchdog.h"

namespace fs = std::filesystem;

namespace {

// Keeps an environment variable as it was before a test and puts it back.
struct SavedVariable {
  std::string name;
  std::optional<std::string> value;
};

// An unset variable is stored as nullopt, distinct from one set to empty, so RestoreVariable can
// unset it again instead of setting it to "".
SavedVariable SaveVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return {name, value ? std::optional<std::string>(value) : std::nullopt};
}

void RestoreVariable(const SavedVariable& saved) {
  if (saved.value) {
    setenv(saved.name.c_str(), saved.value->c_str(), 1);
  } else {
    unsetenv(saved.name.c_str());
  }
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  // Missing parent folders are made first, so a test can place a file before the code under test
  // has made the settings folder.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Directory order is unspecified. Every caller compares against a one-entry list, where order
// cannot matter.
std::vector<std::string> FileNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Every test gets an empty configuration folder of its own.
class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the XXXXXX in place, which is why the pattern is a mutable string and is
    // read again after the call.
    std::string pattern = (fs::temp_directory_path() / "thistlebrook-settings-XXXXXX").string();
    // An ASSERT in SetUp ends the test at once if no folder could be made.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    configHome = pattern;
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    // Only the path is computed; the folder itself is not created, so tests can see whether a
    // write creates it.
    settingsFolder = configHome / "thistlebrook";
  }

  void TearDown() override {
    RestoreVariable(savedConfigHome);
    RestoreVariable(savedHome);
    // Variables are restored first and the whole temporary tree removed after, including anything
    // a test left in it.
    fs::remove_all(configHome);
  }

  fs::path IniPath() const { return settingsFolder / "tbk.ini"; }

  // These initialisers run when the fixture is constructed, before SetUp changes XDG_CONFIG_HOME,
  // so they hold the values from outside the test.
  SavedVariable savedConfigHome = SaveVariable("XDG_CONFIG_HOME");
  SavedVariable savedHome = SaveVariable("HOME");
  fs::path configHome;
  fs::path settingsFolder;
};

struct ReadCase {
  const char* name;
  std::optional<std::string> fileText;  // no file at all when empty
  const char* section;
  const char* key;
  int expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsFileReadTest : public SettingsFileTest,
                             public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsFileReadTest, ReadsLikeTheClassicProfileReader) {
  const ReadCase& c = GetParam();
  if (c.fileText) WriteText(IniPath(), *c.fileText);
  // 77 is passed as the default. Cases expecting 77 show the key was treated as absent; those
  // expecting 0 show a key that is present but has no leading number.
  EXPECT_EQ(ReadSettingInt(c.section, c.key, 77, "tbk.ini"), c.expected);
}

// From these cases, a value is an optional sign followed by leading digits. Parsing stops at the
// first non-digit, and out-of-range numbers clamp to INT_MAX or INT_MIN. IntLimitsExactly reads B,
// so -2147483648 must come through without overflow.
const ReadCase kReadCases[] = {
    {"MissingFile", std::nullopt, "Settings", "FullScreen", 77},
    {"MissingSection", "[Other]\nFullScreen=1\n", "Settings", "FullScreen", 77},
    {"MissingKey", "[Settings]\nWindowed=1\n", "Settings", "FullScreen", 77},
    {"KeyOnlyInAnotherSection", "[Settings]\nA=1\n[Other]\nFullScreen=5\n", "Settings",
     "FullScreen", 77},
    {"One", "[Settings]\nFullScreen=1\n", "Settings", "FullScreen", 1},
    {"SpacesAroundNamesAndValue", "  [ Settings ]  \n  FullScreen  =  1  \n", "Settings",
     "FullScreen", 1},
    {"Negative", "[Settings]\nFullScreen=-3\n", "Settings", "FullScreen", -3},
    {"PlusSign", "[Settings]\nFullScreen=+4\n", "Settings", "FullScreen", 4},
    {"StopsAtFirstNonDigit", "[Settings]\nFullScreen=12abc\n", "Settings", "FullScreen", 12},
    {"NoDigitsIsZeroNotDefault", "[Settings]\nFullScreen=abc\n", "Settings", "FullScreen", 0},
    {"EmptyValueIsZero", "[Settings]\nFullScreen=\n", "Settings", "FullScreen", 0},
    {"SignAloneIsZero", "[Settings]\nFullScreen=-\n", "Settings", "FullScreen", 0},
    {"HugeSaturatesHigh", "[Settings]\nFullScreen=99999999999999999999\n", "Settings", "FullScreen",
     INT_MAX},
    {"HugeSaturatesLow", "[Settings]\nFullScreen=-99999999999999999999\n", "Settings", "FullScreen",
     INT_MIN},
    {"IntLimitsExactly", "[Settings]\nA=2147483647\nB=-2147483648\n", "Settings", "B", INT_MIN},
    {"NamesIgnoreCase", "[SETTINGS]\nfullscreen=1\n", "settings", "FULLSCREEN", 1},
    {"WindowsLineEnds", "[Settings]\r\nFullScreen=1\r\n", "Settings", "FullScreen", 1},
    {"NoFinalLineEnd", "[Settings]\nFullScreen=6", "Settings", "FullScreen", 6},
    {"CommentedOutKeyIsIgnored", "[Settings]\n;FullScreen=1\n", "Settings", "FullScreen", 77},
    {"FirstOfRepeatedKeysWins", "[Settings]\nFullScreen=2\nFullScreen=3\n", "Settings",
     "FullScreen", 2},
    {"CallerNamesTrimmed", "[Settings]\nFullScreen=1\n", " Settings ", " FullScreen ", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                           // Case names become test names, so each must be unique and made only of
                           // letters, digits and underscores.
                           return std::string(info.param.name);
                         });

struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // no file at all when empty
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsFileWriteTest : public SettingsFileTest,
                              public testing::WithParamInterface<WriteCase> {};

TEST_P(SettingsFileWriteTest, ChangesOnlyTheKeysLine) {
  const WriteCase& c = GetParam();
  if (c.before) WriteText(IniPath(), *c.before);
  // ASSERT stops the case before the contents are compared if the write failed.
  ASSERT_TRUE(WriteSetting(c.section, c.key, c.value, "tbk.ini"));
  EXPECT_EQ(ReadText(IniPath()), c.after);
  // The temporary file was renamed into place, not left behind.
  EXPECT_EQ(FileNamesIn(settingsFolder), std::vector<std::string>{"tbk.ini"});
}

// The expectations show several rules. The rewritten line takes the caller's spelling and a bare
// \n even among \r\n lines. A new key goes after the section's last non-blank line. A file without
// a final newline gets one before anything is added.
const WriteCase kWriteCases[] = {
    {"NewFileAndFolder", std::nullopt, "Settings", "FullScreen", "1", "[Settings]\nFullScreen=1\n"},
    {"ReplaceKeepsOtherLinesExactly",
     "; Thistlebrook\r\n[Settings]\r\n  Volume = 5 \r\nfullscreen = 0\r\n\r\n[Other]\nX=1",
     "Settings", "FullScreen", "1",
     "; Thistlebrook\r\n[Settings]\r\n  Volume = 5 \r\nFullScreen=1\n\r\n[Other]\nX=1"},
    {"ReplaceInMatchingSectionOnly", "[Other]\nFullScreen=7\n[Settings]\nFullScreen=0\n",
     "Settings", "FullScreen", "1", "[Other]\nFullScreen=7\n[Settings]\nFullScreen=1\n"},
    {"AppendToSectionBeforeBlankLines", "[Settings]\nVolume=5\n\n[Other]\nX=1\n", "settings",
     "FullScreen", "1", "[Settings]\nVolume=5\nFullScreen=1\n\n[Other]\nX=1\n"},
    {"AppendToEmptyLastSection", "[Other]\nX=1\n[Settings]", "Settings", "FullScreen", "0",
     "[Other]\nX=1\n[Settings]\nFullScreen=0\n"},
    {"NewSectionAtEnd", "[Other]\nX=1", "Settings", "FullScreen", "1",
     "[Other]\nX=1\n[Settings]\nFullScreen=1\n"},
    {"EmptyFile", "", "Settings", "FullScreen", "1", "[Settings]\nFullScreen=1\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileWriteTest, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SettingsFileTest, WrittenValueReadsBack) {
  ASSERT_TRUE(WriteSetting("Settings", "FullScreen", "1", "tbk.ini"));
  ASSERT_TRUE(WriteSetting("Settings", "FullScreen", "0", "tbk.ini"));
  // The second write replaced the first one's line; getting 0 rather than the default 9 shows the
  // value came from the file.
  EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 9, "tbk.ini"), 0);
}

TEST_F(SettingsFileTest, FileNameCannotLeaveTheSettingsFolder) {
  ASSERT_TRUE(WriteSetting("Settings", "FullScreen", "1", "../evil.ini"));
  EXPECT_TRUE(fs::exists(settingsFolder / "evil.ini"));
  EXPECT_FALSE(fs::exists(configHome / "evil.ini"));
  EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 9, "../../evil.ini"), 1);

  ASSERT_TRUE(WriteSetting("Settings", "FullScreen", "1", "/etc/sub/tbk.ini"));
  EXPECT_TRUE(fs::exists(IniPath()));
}

TEST_F(SettingsFileTest, NamesWithoutAFileAreRefused) {
  // None of these names ends in a file name. A write returns false, and a read gives the default
  // 9.
  for (const char* name : {"", ".", "..", "folder/", "a/.."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(WriteSetting("Settings", "FullScreen", "1", name));
    EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 9, name), 9);
  }
}

TEST_F(SettingsFileTest, LinesThatWouldBreakTheFileAreRefused) {
  // An empty section, a blank key, a key holding '=' and a value with a line break would each read
  // back differently. None is written, and the file is never created.
  EXPECT_FALSE(WriteSetting("", "FullScreen", "1", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Settings", " ", "1", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Settings", "Full=Screen", "1", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Settings", "FullScreen", "1\n[Evil]", "tbk.ini"));
  EXPECT_FALSE(fs::exists(IniPath()));
}

TEST_F(SettingsFileTest, WriteFailsWhenTheFolderCannotBeMade) {
  // A regular file where the config home should be means the settings folder beneath it cannot be
  // created.
  WriteText(configHome / "blocker", "");
  setenv("XDG_CONFIG_HOME", (configHome / "blocker").c_str(), 1);
  EXPECT_FALSE(WriteSetting("Settings", "FullScreen", "1", "tbk.ini"));
}

// What stands at tbk.ini in place of a settings file.
struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  // The text between the file's path and the semicolon in each stderr message.
  const char* why;  // as the notice says it
  bool setAside;    // whether a write keeps it aside and writes a new file
  // Given the path where the entry should now be, this checks that what make created is still
  // there unchanged.
  std::function<bool(const fs::path& kept)> keptAsMade;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

// A file of 70 MB whose first lines would turn full screen on: only its
// size is looked at.
constexpr std::uintmax_t kHugeFileBytes = 70u << 20;

void MakeHugeFile(const fs::path& file) {
  WriteText(file, "[Settings]\nFullScreen=1\n");
  // resize_file extends past the written text, so the first 24 bytes stay a valid section that
  // would turn full screen on; only the size can make the reader refuse it.
  fs::resize_file(file, kHugeFileBytes);
}

class SettingsFileUnreadableTest : public SettingsFileTest,
                                   public testing::WithParamInterface<UnreadableCase> {
 protected:
  // Runs `step` with stderr captured, failing rather than hanging should it
  // wait on a FIFO.
  template <typename Step>
  std::string Errors(Step step) {
    // The watchdog is set on tbk.ini before the step runs. A true Released() is reported as the
    // step having waited on a FIFO there.
    FifoWatchdog watchdog(IniPath());
    // Capture starts just before the step and is collected just after, so only the step's messages
    // are returned.
    testing::internal::CaptureStderr();
    step();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(watchdog.Released()) << "the settings file's reading waited on a FIFO";
    return errors;
  }
};

// Whatever stands at the name counts as no settings file, said in one line
// on stderr once a run; a write keeps it aside and starts a new file, except
// a folder, which is the player's and is left alone.
TEST_P(SettingsFileUnreadableTest, CountsAsAbsentAndIsNeverLost) {
  const UnreadableCase& c = GetParam();
  fs::create_directories(settingsFolder);
  c.make(IniPath());
  const std::string prefix = "thistlebrook: the settings file " + IniPath().string() + " ";

  // Two reads of different keys run in one step, yet one line is expected: the notice is printed
  // once, not once per read.
  const std::string readErrors = Errors([] {
    EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 77, "tbk.ini"), 77);
    EXPECT_EQ(ReadSettingInt("Sound", "Volume", 50, "tbk.ini"), 50);
  });
  EXPECT_EQ(readErrors, prefix + c.why + "; the default settings are used\n");

  bool written = false;
  const std::string writeErrors =
      Errors([&] { written = WriteSetting("Settings", "FullScreen", "1", "tbk.ini"); });
  // The write reports success only when the entry could be moved aside and a new file written; for
  // a folder it returns false.
  EXPECT_EQ(written, c.setAside);
  if (c.setAside) {
    EXPECT_EQ(writeErrors,
              prefix + c.why + "; it has been kept as tbk.ini.bad and a new one written\n");
    EXPECT_TRUE(c.keptAsMade(settingsFolder / "tbk.ini.bad"));
    // The new file holds only the key just written; nothing is carried over from what was set
    // aside.
    EXPECT_EQ(ReadText(IniPath()), "[Settings]\nFullScreen=1\n");
    EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 77, "tbk.ini"), 1);
  } else {
    EXPECT_EQ(writeErrors,
              prefix + c.why + "; it is left as it is and the settings are not saved\n");
    EXPECT_TRUE(c.keptAsMade(IniPath()));
    // Nothing was moved and no temporary file was left beside the folder.
    EXPECT_EQ(FileNamesIn(settingsFolder), std::vector<std::string>{"tbk.ini"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SettingsFileUnreadableTest,
    testing::Values(
        UnreadableCase{
            "Folder",
            [](const fs::path& f) {
              fs::create_directory(f);
              WriteText(f / "notes", "the player's");
            },
            "is a folder", false,
            [](const fs::path& kept) { return ReadText(kept / "notes") == "the player's"; }},
        UnreadableCase{"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0600); },
                       "is not a regular file", true,
                       [](const fs::path& kept) { return fs::is_fifo(kept); }},
        UnreadableCase{"LinkToADevice",
                       [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                       "is not a regular file", true,
                       [](const fs::path& kept) { return fs::read_symlink(kept) == "/dev/zero"; }},
        UnreadableCase{"DanglingLink", [](const fs::path& f) { fs::create_symlink("nowhere", f); },
                       "cannot be read", true,
                       [](const fs::path& kept) { return fs::read_symlink(kept) == "nowhere"; }},
        UnreadableCase{"SeventyMegabytes", MakeHugeFile, "is larger than 64 KB", true,
                       [](const fs::path& kept) {
                         // Reads the first 24 bytes, the length of the text MakeHugeFile wrote, to
                         // check that the set-aside file kept its start as well as its size.
                         std::string start(24, '\0');
                         std::ifstream(kept, std::ios::binary).read(start.data(), 24);
                         return fs::file_size(kept) == kHugeFileBytes &&
                                start == "[Settings]\nFullScreen=1\n";
                       }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) {
      return std::string(info.param.name);
    });

// The bound sits at 64 KB: a file of that size is read, and a write that
// would take it past the bound is refused, leaving the file as it was.
TEST_F(SettingsFileTest, AFileUpToTheBoundIsReadAndNeverWrittenPastIt) {
  std::string text = "[Settings]\nFullScreen=1\n";
  // The filler brings the text to exactly 65,536 bytes: 24 bytes of section and key, 65,511
  // semicolons, and a closing newline.
  text += std::string(64 * 1024 - text.size() - 1, ';') + "\n";
  WriteText(IniPath(), text);
  EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 77, "tbk.ini"), 1);
  // Changing 1 to 0 keeps the size at the bound, so it is allowed. Adding a Sound section would
  // pass it, so that write is refused and the size stays 65,536.
  EXPECT_TRUE(WriteSetting("Settings", "FullScreen", "0", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Sound", "Volume", "100", "tbk.ini"));
  EXPECT_EQ(ReadText(IniPath()).size(), 64u * 1024);
  // Reading 0 shows that the refused write left the earlier accepted one in place.
  EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 77, "tbk.ini"), 0);
}

// An older tbk.ini.bad stays when another damaged file is set aside.
TEST_F(SettingsFileTest, ADamagedFileTakesTheNextFreeName) {
  WriteText(settingsFolder / "tbk.ini.bad", "older");
  MakeHugeFile(IniPath());
  testing::internal::CaptureStderr();
  // tbk.ini.bad is already taken, so the huge file must go to tbk.ini.bad.2, and the stderr
  // message names that.
  EXPECT_TRUE(WriteSetting("Settings", "FullScreen", "1", "tbk.ini"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("kept as tbk.ini.bad.2"),
            std::string::npos);
  EXPECT_EQ(ReadText(settingsFolder / "tbk.ini.bad"), "older");
  EXPECT_EQ(fs::file_size(settingsFolder / "tbk.ini.bad.2"), kHugeFileBytes);
}

// Settings kept elsewhere and linked in (as dotfile managers do) stay
// linked, and the linked file keeps its permissions.
TEST_F(SettingsFileTest, ALinkedFileIsWrittenThroughTheLink) {
  const fs::path elsewhere = configHome / "dotfiles" / "tbk.ini";
  WriteText(elsewhere, "; mine\n[Settings]\nFullScreen=0\n");
  fs::permissions(elsewhere, fs::perms(0600));
  fs::create_directories(settingsFolder);
  fs::create_symlink(elsewhere, IniPath());
  EXPECT_TRUE(WriteSetting("Settings", "FullScreen", "1", "tbk.ini"));
  EXPECT_TRUE(fs::is_symlink(IniPath()));
  EXPECT_EQ(ReadText(elsewhere), "; mine\n[Settings]\nFullScreen=1\n");
  EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0600));
  // Nothing but tbk.ini is left beside the target, so any temporary file was made and renamed
  // there, then gone.
  EXPECT_EQ(FileNamesIn(elsewhere.parent_path()), std::vector<std::string>{"tbk.ini"});
}

struct DirectoryCase {
  const char* name;
  const char* configHome;  // unset when null
  const char* expected;
};

void PrintTo(const DirectoryCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsDirectoryTest : public SettingsFileTest,
                              public testing::WithParamInterface<DirectoryCase> {};

TEST_P(SettingsDirectoryTest, PrefersAnAbsoluteConfigHome) {
  const DirectoryCase& c = GetParam();
  // HOME is fixed so that every fallback path can be written out in the table.
  setenv("HOME", "/home/hunter", 1);
  if (c.configHome) {
    setenv("XDG_CONFIG_HOME", c.configHome, 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(SettingsDirectory(), c.expected);
}

// Only an absolute config home is used, with a trailing slash dropped. Unset, empty and relative
// values all fall back to HOME plus .config.
const DirectoryCase kDirectoryCases[] = {
    {"ConfigHome", "/var/config", "/var/config/thistlebrook"},
    {"ConfigHomeWithSlash", "/var/config/", "/var/config/thistlebrook"},
    {"Unset", nullptr, "/home/hunter/.config/thistlebrook"},
    {"Empty", "", "/home/hunter/.config/thistlebrook"},
    {"Relative", "config", "/home/hunter/.config/thistlebrook"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsDirectoryTest, testing::ValuesIn(kDirectoryCases),
                         [](const testing::TestParamInfo<DirectoryCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
