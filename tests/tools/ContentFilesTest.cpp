// Every picture and map the generator makes is there at the size the game
// relies on, and a second run writes the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"
#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;

// Pairs a path, relative to the build's output, with the width and height in pixels that the
// picture must have.
struct PictureSize {
  std::string file;
  int width;
  int height;
};

// Builds the list in a fixed order: title, help and journal screens, gun and dog panels and the
// stored panel take the scene size from the sheet layout, and the other sheets have fixed sizes.
// The counts give 15+7+4+3+4+10+7+6+2 = 58 entries.
std::vector<PictureSize> ExpectedPictures() {
  std::vector<PictureSize> pictures;
  for (const char* screen : {"logo1", "logo2", "if00", "if05", "ifbs", "if06", "help00", "help01",
                             "help02", "help03", "help04", "10c", "jrnl0", "jrnl1", "jrnl2"}) {
    pictures.push_back(
        {std::string("art/") + screen + ".bmp", sheet::kSceneWidth, sheet::kSceneHeight});
  }
  // The guns here run from 0 to 6, which gives seven panels ifg00..ifg06, while the gun sheets
  // further down run from 1 to 6.
  for (int gun = 0; gun <= 6; ++gun) {
    pictures.push_back(
        {"art/ifg0" + std::to_string(gun) + ".bmp", sheet::kSceneWidth, sheet::kSceneHeight});
  }
  for (int dog = 1; dog <= 4; ++dog) {
    pictures.push_back(
        {"art/ifd0" + std::to_string(dog) + ".bmp", sheet::kSceneWidth, sheet::kSceneHeight});
  }
  for (int area = 1; area <= 3; ++area) {
    pictures.push_back({"art/ts0" + std::to_string(area) + ".bmp", 3008, 480});
  }
  for (int dog = 1; dog <= 4; ++dog) {
    pictures.push_back({"art/hs0" + std::to_string(dog) + ".bmp", 784, 896});
  }
  for (int species = 1; species <= 10; ++species) {
    pictures.push_back({"art/bs" + std::to_string(species) + ".bmp", 1152, 1024});
  }
  for (const char* landscape : {"bg11", "bg12", "bg21", "bg22", "bg31", "bg32", "ga01"}) {
    pictures.push_back({std::string("art/") + landscape + ".bmp", 2400, 800});
  }
  for (int gun = 1; gun <= 6; ++gun) {
    pictures.push_back({"art/gs0" + std::to_string(gun) + ".bmp", 350, 540});
  }
  pictures.push_back({"stored/alpha.bmp", 640, 348});
  pictures.push_back({"stored/panel.bmp", sheet::kSceneWidth, sheet::kSceneHeight});
  return pictures;
}

TEST(ContentFiles, EveryPictureHasItsSize) {
  for (const PictureSize& expected : ExpectedPictures()) {
    // An absent or unreadable file gives an empty optional. The ASSERT ends this test there, so
    // the dereferences below never see an empty value.
    const std::optional<Picture> picture = BuiltPicture(expected.file);
    ASSERT_TRUE(picture) << expected.file;
    EXPECT_EQ(picture->width, expected.width) << expected.file;
    EXPECT_EQ(picture->height, expected.height) << expected.file;
    EXPECT_EQ(picture->bitsPerPixel, 24) << expected.file;
  }
}

TEST(ContentFiles, EveryMapHoldsAllItsCells) {
  for (int area = 1; area <= 3; ++area) {
    const fs::path map = BuildDirectory() / ("field" + std::to_string(area) + ".map");
    ASSERT_TRUE(fs::exists(map)) << map;
    // Only the byte count of each map is checked (213160), not what the cells hold.
    EXPECT_EQ(fs::file_size(map), 213160u) << map;
  }
}

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ContentFiles, ASecondRunWritesTheSameBytes) {
  const fs::path again =
      fs::temp_directory_path() / ("thistlebrook-again-" + std::to_string(getpid()));
  // Built piece by piece: GCC 12 warns falsely about operator+ chains here.
  std::string command = "'";
  // Single quotes around each path keep spaces in the generator's path or the temporary path from
  // splitting the shell words.
  command += (BuildDirectory() / "tools" / "thistlebrook_content").string();
  command += "' '";
  command += again.string();
  command += "'";
  // The generator is run with the fresh directory as its only argument and must exit with status 0
  // before anything is compared.
  ASSERT_EQ(std::system(command.c_str()), 0);
  int compared = 0;
  // Comparison is driven by the files of the second run. Each one is matched by its relative path
  // against the same path under the build directory.
  for (const auto& entry : fs::recursive_directory_iterator(again)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), again);
    EXPECT_EQ(Contents(entry.path()), Contents(BuildDirectory() / relative)) << relative;
    ++compared;
  }
  // Without this check, an empty second output would pass vacuously.
  EXPECT_GT(compared, 0);
  // Only reached when the run above succeeded, because a failed ASSERT_EQ returns from the test
  // before this line.
  fs::remove_all(again);
}

}  // namespace
