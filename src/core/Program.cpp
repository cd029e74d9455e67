#include "core/Program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/EventDispatch.h"
#include "core/JournalOption.h"
#include "core/Startup.h"
#include "core/WindowControls.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"

namespace {

const char* const kUsage =
    "Usage: thistlebrook [options]\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "  --journal         print the hunting journal's records and exit\n"
    "  --seed N          use a fixed random seed\n"
    "  --script FILE     play the input events of FILE on a virtual clock\n"
    "  --headless        run without a screen or sound device\n"
    "  --window          play in a window of its own, the scene scaled to fit\n"
    "  --dpi N           take the desktop's font scale as N dots per inch\n";

bool ParseNumber(const char* text, long long low, long long high, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

}  // namespace

bool ParseOptions(int argc, char** argv, ProgramOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool hasValue = i + 1 < argc;
    long long number = 0;
    if (argument == "--help") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--journal") {
      options.journal = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--window") {
      options.windowed = true;
    } else if (argument == "--seed" && hasValue &&
               ParseNumber(argv[++i], 0, 4294967295LL, number)) {
      options.seeded = true;
      options.seed = uint32_t(number);
    } else if (argument == "--dpi" && hasValue && ParseNumber(argv[++i], 1, 9999, number)) {
      options.dotsPerInch = int(number);
    } else if (argument == "--script" && hasValue) {
      options.script = argv[++i];
    } else {
      std::fprintf(stderr, "thistlebrook: unknown or incomplete option '%s'\n%s", argv[i], kUsage);
      return false;
    }
  }
  return true;
}

namespace {

// A scripted run plays on the virtual clock, takes its answers from the
// script and never waits for a sound to end.
void PrepareScriptedRun(GameState& game) {
  game.clock.UseVirtual(true);
  SetMessagesScripted(true);
  SetSoundsFinishAtOnce(true);
}

// Without its pictures, sounds and maps the game cannot start: it says so on
// stderr and, with a screen, in a box, naming every folder it looked in and
// the pictures folder missing from one that holds the rest.
int StopWithoutData(const ProgramOptions& options) {
  std::string text = "Thistlebrook cannot find its pictures, sounds and maps. It looked in:\n";
  std::string notes;
  for (const std::string& folder : DataDirectoriesTried()) {
    text += "  " + folder + "\n";
    // A folder with the sounds or maps but not the pictures was meant to
    // be the one: the player is told which pictures folder is missing.
    const std::string note = MissingPicturesNote(folder);
    if (!note.empty()) notes += note + "\n";
  }
  text += notes;
  text += "Reinstall the game, or start it from the folder it was built in.";
  std::fprintf(stderr, "thistlebrook: %s\n", text.c_str());
  WindowOptions windowOptions;
  windowOptions.headless = options.headless;
  windowOptions.windowed = options.windowed;
  if (!options.headless && OpenWindow(windowOptions)) {
    ShowWindow();
    ShowMessage(text, MessageButtons::Ok, MessageIcon::Stop);
  }
  return 1;
}

}  // namespace

int RunProgram(int argc, char** argv) {
  ProgramOptions options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::printf("Thistlebrook %d.%d.%d\n", THISTLEBROOK_VERSION_MAJOR, THISTLEBROOK_VERSION_MINOR,
                THISTLEBROOK_VERSION_PATCH);
    return 0;
  }
  if (options.journal) return PrintJournal();
  // The game state is large and must never move: the window keeps pointers
  // to its controls, and the platform to its clock.
  static auto game = std::make_unique<GameState>();
  UseClock(game->clock);
  if (!options.script.empty()) {
    PrepareScriptedRun(*game);
    if (!LoadInputScript(options.script)) return 2;
  }
  if (options.dotsPerInch) SetDotsPerInchOverride(options.dotsPerInch);
  if (options.seeded) game->random.SetFixedSeed(options.seed);

  if (DataDirectory().empty()) return StopWithoutData(options);

  WindowOptions windowOptions;
  windowOptions.headless = options.headless;
  windowOptions.windowed = options.windowed;
  if (!OpenWindow(windowOptions)) {
    std::fprintf(stderr, "thistlebrook: cannot open a window: %s\n", WindowOpenFailure().c_str());
    return 1;
  }
  CreateControls(*game);
  SetEventHandler([](const ControlEvent& event) { DispatchEvent(*game, event); });
  Form_Load(*game);
  for (;;) {
    ProcessEvents();
    IdleUntilNextTick();
  }
}
