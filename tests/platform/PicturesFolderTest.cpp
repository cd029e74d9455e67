// The player's pictures folder, read from user-dirs.dirs as xdg-user-dir
// reads it.
#include <gtest/gtest.h>

#include <string>

#include "platform/UserFolders.h"

namespace {

// One row of the table: the text of a user-dirs.dirs file, the home folder, and the folder
// PicturesFolderFrom is expected to give back for them.
struct PicturesCase {
  const char* name;
  const char* userDirs;
  const char* home;
  // The cases show which lines count. A quoted value under $HOME or an absolute path is taken, and
  // a later line wins over an earlier one. An unquoted, unclosed, relative or commented-out value,
  // another key, or $HOME glued to a name all fall back to Pictures under home.
  const char* folder;
};

// Lets googletest print a failing case by its name alone instead of dumping the struct's bytes.
void PrintTo(const PicturesCase& c, std::ostream* out) {
  *out << c.name;
}

class PicturesFolderTest : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(PicturesFolderTest, ReadsTheLineOrFallsBack) {
  EXPECT_EQ(PicturesFolderFrom(GetParam().userDirs, GetParam().home), GetParam().folder);
}

// The lambda names each test after the case's name field, giving names such as
// UserDirs/PicturesFolderTest.ReadsTheLineOrFallsBack/SpacesAndEscapes. Each name must therefore
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    UserDirs, PicturesFolderTest,
    ::testing::Values(
        PicturesCase{"NoFile", "", "/home/ann", "/home/ann/Pictures"},
        PicturesCase{"UnderHome",
                     "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                     "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "/home/ann", "/home/ann/Bilder"},
        PicturesCase{"Absolute", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/home/ann", "/srv/photos"},
        PicturesCase{"SpacesAndEscapes", "  XDG_PICTURES_DIR = \"$HOME/My \\\"Pics\\\"\"\n",
                     "/home/ann", "/home/ann/My \"Pics\""},
        PicturesCase{"HomeItself", "XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ann", "/home/ann"},
        PicturesCase{"LastLineCounts",
                     "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n",
                     "/home/ann", "/home/ann/New"},
        PicturesCase{"RelativeIsIgnored", "XDG_PICTURES_DIR=\"Pictures\"\n", "/home/ann",
                     "/home/ann/Pictures"},
        PicturesCase{"HomeGluedToAName", "XDG_PICTURES_DIR=\"$HOMEPICS\"\n", "/home/ann",
                     "/home/ann/Pictures"},
        PicturesCase{"Unquoted", "XDG_PICTURES_DIR=$HOME/Pics\n", "/home/ann",
                     "/home/ann/Pictures"},
        PicturesCase{"Unclosed", "XDG_PICTURES_DIR=\"$HOME/Pics\n", "/home/ann",
                     "/home/ann/Pictures"},
        PicturesCase{"CommentedOut", "#XDG_PICTURES_DIR=\"/srv/photos\"\n", "/home/ann",
                     "/home/ann/Pictures"},
        PicturesCase{"OtherFolderOnly", "XDG_PICTURES_DIRS=\"/srv/photos\"\n", "/home/ann",
                     "/home/ann/Pictures"},
        PicturesCase{"NoHomeButAbsolute", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "", "/srv/photos"},
        PicturesCase{"NoHomeAtAll", "XDG_PICTURES_DIR=\"$HOME/Pics\"\n", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
