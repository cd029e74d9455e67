// The game's folder with its pictures folder gone (a build folder with art/
// removed, a copy that lost it): the game stops at once with one message
// that names the folders it looked in and the pictures folder missing,
// instead of playing on black screens.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Program.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

class MissingPicturesTest : public HeadlessTest {
 protected:
  // Runs the program headless as if from the test's program folder, which
  // keeps its sounds and maps; stderr is returned.
  std::string RunFromTheProgramFolder(int& exitCode) {
    DataSearch search;
    search.programOverride = programDirectory.string();
    UseDataFolders(FindDataFolders(search));
    std::string program = "thistlebrook";
    std::string headless = "--headless";
    std::vector<char*> argv = {program.data(), headless.data(), nullptr};
    testing::internal::CaptureStderr();
    exitCode = RunProgram(2, argv.data());
    return testing::internal::GetCapturedStderr();
  }

  std::string Message(const std::string& note) const {
    return "thistlebrook: Thistlebrook cannot find its pictures, sounds and maps. It looked in:\n"
           "  " +
           programDirectory.string() + "\n" + note +
           "\nReinstall the game, or start it from the folder it was built in.\n";
  }

  fs::path Art() const { return programDirectory / "art"; }
};

TEST_F(MissingPicturesTest, NoPicturesFolderIsNamedAndTheGameStops) {
  fs::remove(Art());
  int exitCode = 0;
  const std::string errors = RunFromTheProgramFolder(exitCode);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(errors, Message("The pictures folder " + Art().string() + " is missing."));
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(MissingPicturesTest, APicturesFolderWithoutTheFirstPictureIsNamed) {
  fs::remove(Art());
  fs::create_directory(Art());
  int exitCode = 0;
  const std::string errors = RunFromTheProgramFolder(exitCode);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(errors, Message("The pictures folder " + Art().string() + " has no logo1.bmp."));
}

}  // namespace
