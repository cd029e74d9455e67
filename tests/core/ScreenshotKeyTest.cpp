// F12 saves a screenshot and says so in a notice, or says it failed.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Keys.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

class ScreenshotKeyTest : public GameTest {
 protected:
  // Shows the menu picture so that there is something to capture.
  void SetUp() override {
    GameTest::SetUp();
    LoadPicture(game->picMain, "art/if00.bmp");
    SetVisible(game->picMain, true);
  }

  // Counts entries with the error_code overload, so a folder that cannot be opened counts 0
  // instead of throwing.
  static int FilesIn(const fs::path& folder) {
    std::error_code error;
    int count = 0;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         ++it) {
      ++count;
    }
    return count;
  }
};

TEST_F(ScreenshotKeyTest, F12SavesAndNamesTheFile) {
  ScheduleKey(0.1, "f12");
  RunFor(0.2);
  // ASSERT so the iterator below is dereferenced only when a file exists.
  ASSERT_EQ(FilesIn(ScreenshotFolderOfTest()), 1);
  const std::string name = fs::directory_iterator(ScreenshotFolderOfTest())->path().filename();
  EXPECT_EQ(ShownNotice(), "Screenshot saved: " + name);
  // The success notice clears within a second.
  RunFor(1.0);
  EXPECT_EQ(ShownNotice(), "");
}

// A held key repeats; one press is one picture, and a new press later is
// another.
TEST_F(ScreenshotKeyTest, RepeatsOfAHeldKeyTakeNoMorePictures) {
  // Four presses 50 ms apart must give only one file.
  for (double at : {0.1, 0.15, 0.2, 0.25}) ScheduleKey(at, "f12");
  RunFor(0.5);
  EXPECT_EQ(FilesIn(ScreenshotFolderOfTest()), 1);
  // Scheduled from the current raw time so that the new press lands 0.5 s after the first run
  // ends.
  ScheduleKey(ClockInUse().RawSeconds() + 0.5, "f12");
  RunFor(0.6);
  EXPECT_EQ(FilesIn(ScreenshotFolderOfTest()), 2);
}

TEST_F(ScreenshotKeyTest, AFailureIsSaidAndTheGameGoesOn) {
  // A plain file given as the screenshot folder makes saving fail.
  const fs::path aFile = programDirectory / "a-file";
  std::ofstream(aFile) << "not a folder";
  SetScreenshotFolderOverride(aFile.string());
  Form_KeyDown(*game, kKeyF12);
  EXPECT_EQ(ShownNotice(), "The screenshot could not be saved");
  // The failure notice is still up after 2.5 s but gone by 3.5 s, so it lasts longer than the
  // success notice.
  RunFor(2.5);
  EXPECT_EQ(ShownNotice(), "The screenshot could not be saved");
  RunFor(1.0);
  EXPECT_EQ(ShownNotice(), "");
}

}  // namespace
