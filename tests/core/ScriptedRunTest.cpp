// The real program, started as a player would start it but headless, driven
// by an input script from start-up to the main menu and out again.
#include <SDL.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "support/HeadlessTest.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

class ScriptedRunTest : public HeadlessTest {
 protected:
  RunResult Run(const std::string& script, const std::string& extraOptions = "") {
    const auto scriptPath = programDirectory / "run.script";
    std::ofstream(scriptPath) << script;
    const std::string command = "THISTLEBROOK_PROGRAM_DIR='" + programDirectory.string() + "' '" +
                                (BuildDirectory() / "thistlebrook").string() +
                                "' --headless --seed 7 --script '" + scriptPath.string() + "' " +
                                extraOptions + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  // Whether two BMP files hold the same 640x480 picture.
  static SDL_Surface* LoadAsRgb(const std::string& path) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    return converted;
  }

  static bool SamePicture(const std::string& first, const std::string& second) {
    SDL_Surface* a = LoadAsRgb(first);
    SDL_Surface* b = LoadAsRgb(second);
    bool same = a && b && a->w == b->w && a->h == b->h;
    for (int y = 0; same && y < a->h; ++y) {
      same = std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                         static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) == 0;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return same;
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

TEST_F(ScriptedRunTest, CommandLineAnswersWithoutAWindow) {
  EXPECT_EQ(Run("", "--version").output, "Thistlebrook 1.0.0\n");
  EXPECT_EQ(Run("", "--bogus").exitCode, 2);
  EXPECT_EQ(Run("at x what\n").exitCode, 2);
}

}  // namespace
