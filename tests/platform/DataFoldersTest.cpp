// Where the game looks for its pictures, sounds and maps, and where it then
// keeps the player's files, over scratch folder trees laid out as a build
// folder, an installed tree and a configured data folder would be.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace fs = std::filesystem;

namespace {

enum class Layout {
  Nothing,          // no folder holds anything
  BuildFolder,      // the program's folder holds the data
  InstalledTree,    // the data in ../share/thistlebrook
  ConfiguredOnly,   // only the folder configured at build time holds it
  EmptyArtFolders,  // art/ folders without the mark picture
  MarkIsAFolder,    // art/logo1.bmp is a folder
  MarkIsALink,      // art/logo1.bmp a link to a picture elsewhere
  BrokenMarkLink,   // art/logo1.bmp a link to nothing
};

struct SearchCase {
  const char* name;
  Layout layout;
  bool overridden;    // THISTLEBROOK_PROGRAM_DIR names the "other" folder
  const char* data;   // expected, relative to the scratch root ("" none)
  const char* saves;  // "player" for the player's folder, else as `data`
  std::vector<const char*> tried;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
  *out << c.name;
}

// A scratch root with prefix/games (the executable's folder) and other/.
class DataFolderTree : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "thistlebrook-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "prefix/games");
    fs::create_directories(root_ / "other");
  }
  void TearDown() override { fs::remove_all(root_); }

  void PutMark(const fs::path& folder) {
    fs::create_directories(folder / "art");
    std::ofstream(folder / "art/logo1.bmp") << "BM";
  }

  void Lay(Layout layout) {
    switch (layout) {
      case Layout::Nothing:
        break;
      case Layout::BuildFolder:
        PutMark(root_ / "prefix/games");
        PutMark(root_ / "prefix/share/thistlebrook");
        break;
      case Layout::InstalledTree:
        PutMark(root_ / "prefix/share/thistlebrook");
        PutMark(root_ / "configured");
        break;
      case Layout::ConfiguredOnly:
        PutMark(root_ / "configured");
        break;
      case Layout::EmptyArtFolders:
        for (const char* folder : {"prefix/games", "prefix/share/thistlebrook", "configured"}) {
          fs::create_directories(root_ / folder / "art");
        }
        break;
      case Layout::MarkIsAFolder:
        fs::create_directories(root_ / "prefix/games/art/logo1.bmp");
        break;
      case Layout::MarkIsALink:
        PutMark(root_ / "elsewhere");
        fs::create_directories(root_ / "prefix/games/art");
        fs::create_symlink(root_ / "elsewhere/art/logo1.bmp", root_ / "prefix/games/art/logo1.bmp");
        break;
      case Layout::BrokenMarkLink:
        fs::create_directories(root_ / "prefix/games/art");
        fs::create_symlink(root_ / "missing.bmp", root_ / "prefix/games/art/logo1.bmp");
        break;
    }
  }

  std::string Under(const char* relative) const {
    return *relative ? (root_ / relative).string() : "";
  }

  fs::path root_;
};

class DataFoldersTest : public DataFolderTree, public testing::WithParamInterface<SearchCase> {};

TEST_P(DataFoldersTest, LooksInOrderAndKeepsThePlayersFilesAccordingly) {
  const SearchCase& c = GetParam();
  Lay(c.layout);
  DataSearch search;
  // The program's folder as the executable's path gives it, with a slash.
  search.programDirectory = (root_ / "prefix/games").string() + "/";
  search.installedDirectory = (root_ / "configured").string();
  search.playerDirectory = "/home/hunter/.local/share/thistlebrook";
  if (c.overridden) search.programOverride = (root_ / "other").string();

  const DataFolders found = FindDataFolders(search);

  EXPECT_EQ(found.data, Under(c.data));
  const bool player = std::string(c.saves) == "player";
  EXPECT_EQ(found.saves, player ? search.playerDirectory : Under(c.saves));
  std::vector<std::string> tried;
  for (const char* folder : c.tried) tried.push_back(Under(folder));
  EXPECT_EQ(found.tried, tried);
}

const SearchCase kSearchCases[] = {
    {"BuildFolderComesFirst",
     Layout::BuildFolder,
     false,
     "prefix/games",
     "prefix/games",
     {"prefix/games"}},
    {"InstalledTreeBeforeConfiguredFolder",
     Layout::InstalledTree,
     false,
     "prefix/share/thistlebrook",
     "player",
     {"prefix/games", "prefix/share/thistlebrook"}},
    {"ConfiguredFolderLast",
     Layout::ConfiguredOnly,
     false,
     "configured",
     "player",
     {"prefix/games", "prefix/share/thistlebrook", "configured"}},
    {"NothingFound",
     Layout::Nothing,
     false,
     "",
     "",
     {"prefix/games", "prefix/share/thistlebrook", "configured"}},
    {"ArtFoldersWithoutThePicturesHoldNothing",
     Layout::EmptyArtFolders,
     false,
     "",
     "",
     {"prefix/games", "prefix/share/thistlebrook", "configured"}},
    {"AFolderNamedLikeThePictureIsNotIt",
     Layout::MarkIsAFolder,
     false,
     "",
     "",
     {"prefix/games", "prefix/share/thistlebrook", "configured"}},
    {"APictureReachedThroughALinkCounts",
     Layout::MarkIsALink,
     false,
     "prefix/games",
     "prefix/games",
     {"prefix/games"}},
    {"ABrokenLinkDoesNot",
     Layout::BrokenMarkLink,
     false,
     "",
     "",
     {"prefix/games", "prefix/share/thistlebrook", "configured"}},
    // The folder a test or a scripted run names is the only one looked in.
    {"NamedFolderAloneIsLookedIn", Layout::BuildFolder, true, "", "", {"other"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DataFoldersTest, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DataFolderTree, NamedFolderHoldingTheDataKeepsThePlayersFilesToo) {
  PutMark(root_ / "other");
  DataSearch search;
  search.programDirectory = (root_ / "prefix/games").string();
  search.playerDirectory = "/home/hunter/.local/share/thistlebrook";
  // A relative name is taken from the current folder and kept absolute, so a
  // later change of folder cannot move it.
  const fs::path saved = fs::current_path();
  fs::current_path(root_);
  search.programOverride = "./other/";
  const DataFolders found = FindDataFolders(search);
  fs::current_path(saved);
  EXPECT_EQ(found.data, (root_ / "other").string());
  EXPECT_EQ(found.saves, found.data);
}

TEST_F(DataFolderTree, AFolderMetTwiceIsListedOnce) {
  DataSearch search;
  search.programDirectory = (root_ / "prefix/games").string();
  search.installedDirectory = (root_ / "prefix/games/../share/thistlebrook/").string();
  const DataFolders found = FindDataFolders(search);
  EXPECT_EQ(found.tried,
            (std::vector<std::string>{(root_ / "prefix/games").string(),
                                      (root_ / "prefix/share/thistlebrook").string()}));
}

TEST_F(DataFolderTree, WithoutAnExecutablesFolderOnlyTheConfiguredOneIsLeft) {
  PutMark(root_ / "configured");
  DataSearch search;
  search.installedDirectory = (root_ / "configured").string();
  search.playerDirectory = "/home/hunter/.local/share/thistlebrook";
  const DataFolders found = FindDataFolders(search);
  EXPECT_EQ(found.data, search.installedDirectory);
  EXPECT_EQ(found.tried, std::vector<std::string>{search.installedDirectory});
}

// A folder with the sounds or the maps but not the pictures was meant to
// hold them all: the note names its pictures folder and what it lacks. A
// folder with none of the data, or all of it, has no note.
TEST_F(DataFolderTree, AFolderWithTheRestOfTheDataNamesItsMissingPictures) {
  const fs::path withSounds = root_ / "sounds-only";
  fs::create_directories(withSounds / "audio");
  const fs::path withMaps = root_ / "maps-and-empty-art";
  fs::create_directories(withMaps / "art");
  std::ofstream(withMaps / "field1.map") << "map";
  const fs::path whole = root_ / "whole";
  PutMark(whole);
  fs::create_directories(whole / "audio");

  EXPECT_EQ(MissingPicturesNote(withSounds.string()),
            "The pictures folder " + (withSounds / "art").string() + " is missing.");
  EXPECT_EQ(MissingPicturesNote(withMaps.string()),
            "The pictures folder " + (withMaps / "art").string() + " has no logo1.bmp.");
  EXPECT_EQ(MissingPicturesNote(whole.string()), "");
  EXPECT_EQ(MissingPicturesNote((root_ / "other").string()), "");
  EXPECT_EQ(MissingPicturesNote((root_ / "nowhere").string()), "");
}

}  // namespace
