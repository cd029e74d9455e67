#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace fs = std::filesystem;

namespace {

// Keeps an environment variable as it was before a test and puts it back.
struct SavedVariable {
  std::string name;
  std::optional<std::string> value;
};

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
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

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
    std::string pattern = (fs::temp_directory_path() / "thistlebrook-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    configHome = pattern;
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    settingsFolder = configHome / "thistlebrook";
  }

  void TearDown() override {
    RestoreVariable(savedConfigHome);
    RestoreVariable(savedHome);
    fs::remove_all(configHome);
  }

  fs::path IniPath() const { return settingsFolder / "tbk.ini"; }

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
  EXPECT_EQ(ReadSettingInt(c.section, c.key, 77, "tbk.ini"), c.expected);
}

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
  ASSERT_TRUE(WriteSetting(c.section, c.key, c.value, "tbk.ini"));
  EXPECT_EQ(ReadText(IniPath()), c.after);
  // The temporary file was renamed into place, not left behind.
  EXPECT_EQ(FileNamesIn(settingsFolder), std::vector<std::string>{"tbk.ini"});
}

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
  for (const char* name : {"", ".", "..", "folder/", "a/.."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(WriteSetting("Settings", "FullScreen", "1", name));
    EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 9, name), 9);
  }
}

TEST_F(SettingsFileTest, LinesThatWouldBreakTheFileAreRefused) {
  EXPECT_FALSE(WriteSetting("", "FullScreen", "1", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Settings", " ", "1", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Settings", "Full=Screen", "1", "tbk.ini"));
  EXPECT_FALSE(WriteSetting("Settings", "FullScreen", "1\n[Evil]", "tbk.ini"));
  EXPECT_FALSE(fs::exists(IniPath()));
}

TEST_F(SettingsFileTest, WriteFailsWhenTheFolderCannotBeMade) {
  WriteText(configHome / "blocker", "");
  setenv("XDG_CONFIG_HOME", (configHome / "blocker").c_str(), 1);
  EXPECT_FALSE(WriteSetting("Settings", "FullScreen", "1", "tbk.ini"));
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
  setenv("HOME", "/home/hunter", 1);
  if (c.configHome) {
    setenv("XDG_CONFIG_HOME", c.configHome, 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(SettingsDirectory(), c.expected);
}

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
