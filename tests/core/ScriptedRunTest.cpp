// The real program, started as a player would start it but headless, driven
// by an input script from start-up to the main menu and out again.
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Platform.h"
#include "support/HeadlessTest.h"

namespace {

// Kennel, dog 1, back; gun screen, gun 1, back; then each area, left by the
// panel's Exit button, and the window closed.
constexpr const char* kHuntInEachArea =
    "at 8 click 89 199\n"
    "at 9 click 91 356\n"
    "at 10 click 55 441\n"
    "at 11 click 89 71\n"
    "at 12 click 437 49\n"
    "at 13 click 52 444\n"
    "at 14 click 551 71\n"
    "at 17 click 599 460\n"
    "at 18 click 551 199\n"
    "at 21 click 599 460\n"
    "at 22 click 551 327\n"
    "at 25 click 599 460\n"
    "at 26 close\n";

struct RunResult {
  int exitCode = -1;
  std::string output;
};

class ScriptedRunTest : public HeadlessTest {
 protected:
  RunResult Run(const std::string& script, const std::string& extraOptions = "") {
    const auto scriptPath = programDirectory / "run.script";
    std::ofstream(scriptPath) << script;
    const std::string command =
        "THISTLEBROOK_PROGRAM_DIR='" + programDirectory.string() + "' XDG_CONFIG_HOME='" +
        configDirectory.string() + "' '" + (BuildDirectory() / "thistlebrook").string() +
        "' --headless --seed 7 --script '" + scriptPath.string() + "' " + extraOptions + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  // Whether two BMP files hold the same picture.
  static bool SamePicture(const std::string& first, const std::string& second) {
    Surface a;
    Surface b;
    a.takesPictureSize = true;
    b.takesPictureSize = true;
    return LoadPicture(a, first) && LoadPicture(b, second) && a.pictureWidth == b.pictureWidth &&
           a.pictureHeight == b.pictureHeight && a.picture == b.picture;
  }
};

TEST_F(ScriptedRunTest, StartsThroughTheIntroToTheMainMenuAndCloses) {
  const std::string shot = (programDirectory / "menu.bmp").string();
  const RunResult run =
      Run("at 2 key v\n"
          "at 7.5 move 320 240\n"
          "at 8 screenshot " +
          shot +
          "\n"
          "at 9 close\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "message: Thistlebrook ver. 1.0.0\n");
  EXPECT_TRUE(SamePicture(shot, (BuildDirectory() / "art" / "if00.bmp").string()));
  EXPECT_TRUE(std::filesystem::exists(programDirectory / "kennel.dat"));
}

TEST_F(ScriptedRunTest, LargeFontsAnsweredNoEndTheProgramBeforeTheWindowShows) {
  const RunResult run = Run("answer no\n", "--dpi 120");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.rfind("message: Thistlebrook requires a 'Small Font' video driver", 0), 0u)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(programDirectory / "kennel.dat"));
}

TEST_F(ScriptedRunTest, ChoosesADogAndAGunThenHuntsInEachAreaAndLeaves) {
  const RunResult run = Run(std::string("at 2 key v\n") + kHuntInEachArea);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "message: Thistlebrook ver. 1.0.0\n");
  std::ifstream file(programDirectory / "kennel.dat", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  ASSERT_EQ(bytes.size(), 312u);
  auto int16At = [&](size_t at) {
    return int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
  };
  EXPECT_EQ(int16At(54), 1);       // the gun
  EXPECT_EQ(int16At(56), 1);       // the dog
  EXPECT_EQ(int16At(64 + 58), 3);  // dog 1's hunts
}

// The hunts of a run are in the journal it saved, which the program prints
// with --journal without opening a window.
TEST_F(ScriptedRunTest, TheJournalOfARunIsPrintedByJournal) {
  const RunResult hunts = Run(kHuntInEachArea);
  ASSERT_EQ(hunts.exitCode, 0) << hunts.output;
  const RunResult journal = Run("", "--journal");
  EXPECT_EQ(journal.exitCode, 0) << journal.output;
  const std::string areas =
      "Areas\n"
      "  Foothills: 1 hunt, 1 min afield\n"
      "  Mountains: 1 hunt, 1 min afield\n"
      "  Prairie: 1 hunt, 1 min afield\n";
  EXPECT_NE(journal.output.find(areas), std::string::npos) << journal.output;
  EXPECT_NE(journal.output.find("  Pointer: 3 hunts,"), std::string::npos) << journal.output;
}

// In a window of its own F11 puts the window in full screen and keeps that
// in the settings file, and a scripted click still lands on the menu's Exit
// (a script that runs out without closing the game ends it with status 3).
TEST_F(ScriptedRunTest, PlaysInAWindowOfItsOwn) {
  const RunResult run = Run("at 8 key f11\nat 9 click 52 445\n", "--window");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  std::ifstream settings(configDirectory / "thistlebrook" / "tbk.ini");
  const std::string text{std::istreambuf_iterator<char>(settings), {}};
  EXPECT_EQ(text, "[Settings]\nFullScreen=1\n");
  EXPECT_TRUE(std::filesystem::exists(programDirectory / "kennel.dat"));
}

TEST_F(ScriptedRunTest, CommandLineAnswersWithoutAWindow) {
  EXPECT_EQ(Run("", "--version").output, "Thistlebrook 1.0.0\n");
  EXPECT_EQ(Run("", "--bogus").exitCode, 2);
  EXPECT_EQ(Run("at x what\n").exitCode, 2);
}

}  // namespace
