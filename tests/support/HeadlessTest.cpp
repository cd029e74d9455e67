/*
 * Gives every headless test a fresh world. One window is opened once and closed by a global
 * environment after all tests. Each test then gets a virtual clock at zero, scripted messages and
 * sound, and temporary program and settings folders, which TearDown undoes. GameTest adds a game
 * state whose clock and event dispatch replace the test's. Helpers run the event loop for a span
 * of clock time and schedule scripted input.
 */
#include "support/HeadlessTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/EventDispatch.h"
#include "core/StoredPictures.h"
#include "core/WindowControls.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/Numbers.h"

namespace fs = std::filesystem;

// Read once per run: the environment variable if set, otherwise the working directory, made
// absolute so that a later change of directory cannot move it.
fs::path BuildDirectory() {
  static const fs::path directory = [] {
    const char* fromEnvironment = std::getenv("THISTLEBROOK_PROGRAM_DIR");
    return fs::absolute(fromEnvironment ? fs::path(fromEnvironment) : fs::current_path());
  }();
  return directory;
}

namespace {

fs::path MakeTemporaryFolder(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  // mkdtemp replaces the XXXXXX in place; on failure an empty path is returned.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Closes the shared window when all tests are done, so that nothing SDL,
// its sound or its fonts hold is left behind.
class WindowEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { CloseWindow(); }
};

// Registered during static initialization; gtest takes ownership of the environment.
const auto* const kWindowEnvironment = ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

void OpenHeadlessWindowOnce() {
  // Opened once for the whole run; every later test reuses the stored result and fails at once if
  // that first open failed.
  static const bool opened = [] {
    WindowOptions options;
    options.headless = true;
    return OpenWindow(options);
  }();
  ASSERT_TRUE(opened) << "the headless window could not be opened";
}

}  // namespace

void HeadlessTest::SetUp() {
  (void)BuildDirectory();  // read before the program directory moves
  OpenHeadlessWindowOnce();
  ResetWindowState();
  // A program exit becomes a ProgramEnded exception carrying the exit code, so the test process
  // survives and the test can check the code.
  SetProgramEndHandler([](int exitCode) { throw ProgramEnded{exitCode}; });
  // Each test starts on a virtual clock of its own at zero; a game test
  // hands over to its game state's clock.
  testClock = GameClock{};
  testClock.UseVirtual(true);
  UseClock(testClock);
  SetMessagesScripted(true);
  ClearMessageAnswers();
  ClearMessageHistory();
  StopSound();
  SetSoundsFinishAtOnce(true);
  ClearSoundHistory();
  ClearScheduledInput();
  SetDisplayChangesRefused(false);
  SetDotsPerInchOverride(96);

  programDirectory = MakeTemporaryFolder("thistlebrook-program");
  configDirectory = MakeTemporaryFolder("thistlebrook-config");
  // Errors from linking are ignored instead of stopping SetUp.
  std::error_code ignored;
  for (const char* folder : {"art", "audio"}) {
    fs::create_directory_symlink(BuildDirectory() / folder, programDirectory / folder, ignored);
  }
  // The built maps are linked, not copied: a test that needs another map
  // removes the link and writes its own file.
  for (const char* map : {"field1.map", "field2.map", "field3.map"}) {
    fs::create_symlink(BuildDirectory() / map, programDirectory / map, ignored);
  }
  SetProgramDirectory(programDirectory.string());
  SetSettingsDirectoryOverride((configDirectory / "thistlebrook").string());
  SetScreenshotFolderOverride(ScreenshotFolderOfTest().string());
  SetSoundVolume(100);
}

void HeadlessTest::TearDown() {
  ResetWindowState();
  UsePlatformClock();
  SetDotsPerInchOverride(0);
  SetSettingsDirectoryOverride("");
  SetScreenshotFolderOverride("");
  SetLocalDateTimeOverride("");
  std::error_code ignored;
  fs::remove_all(programDirectory, ignored);
  fs::remove_all(configDirectory, ignored);
}

void HeadlessTest::RunFor(double seconds) {
  // Loops until the clock in use has moved `seconds` past its reading at the call; the last
  // ProcessEvents handles what became due on the final tick.
  const double end = ClockInUse().RawSeconds() + seconds;
  while (ClockInUse().RawSeconds() < end) {
    ProcessEvents();
    IdleUntilNextTick();
  }
  ProcessEvents();
}

fs::path HeadlessTest::SettingsFilePath() const {
  return configDirectory / "thistlebrook" / "tbk.ini";
}

fs::path HeadlessTest::ScreenshotFolderOfTest() const {
  return programDirectory / "Pictures" / "Thistlebrook";
}

std::string HeadlessTest::SettingsFileText() const {
  std::ifstream file(SettingsFilePath());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void HeadlessTest::WriteSettingsFile(const std::string& text) const {
  fs::create_directories(SettingsFilePath().parent_path());
  // The folder is created first, because SetUp only sets its path.
  std::ofstream(SettingsFilePath()) << text;
}

void GameTest::SetUp() {
  HeadlessTest::SetUp();
  game = std::make_unique<GameState>();
  game->clock.UseVirtual(true);
  // From here on the game's clock replaces testClock, so RunFor measures time on the game's clock.
  UseClock(game->clock);
  CreateControls(*game);
  GameState* state = game.get();
  // The raw pointer is captured instead of the unique_ptr, and it stays valid only while this
  // test's game lives.
  SetEventHandler([state](const ControlEvent& event) { DispatchEvent(*state, event); });
}

void HeadlessTest::ScheduleKey(double time, const std::string& key) {
  ScriptEvent event;
  event.time = time;
  event.action = ScriptAction::Key;
  event.text = key;
  ScheduleInput(event);
}

void HeadlessTest::ScheduleClick(double time, int x, int y, int button) {
  ScriptEvent event;
  event.time = time;
  event.action = ScriptAction::Click;
  event.x = x;
  event.y = y;
  event.button = button;
  ScheduleInput(event);
}

void HeadlessTest::ScheduleMove(double time, int x, int y) {
  ScriptEvent event;
  event.time = time;
  event.action = ScriptAction::Move;
  event.x = x;
  event.y = y;
  ScheduleInput(event);
}

void GameTest::ShowHuntingScreen() {
  LoadStoredPictures(*game);
  SetVisible(game->picMain, false);
  SetVisible(game->picPlay, true);
  for (Hotspot& button : game->lblPlayScreen) {
    SetEnabled(button, true);
    SetVisible(button, true);
  }
  game->Hunting = kTrue;
}

int PointerCount() {
  // The count is read by showing the pointer once and taking one from the result, then restored by
  // hiding it again.
  const int count = ShowPointer(true) - 1;
  ShowPointer(false);
  return count;
}

// Reports where the pointer ends up when sent to 0,0, then returns it to where it was.
Point PointerSentToCorner() {
  const Point before = PointerPosition();
  SetPointerPosition(0, 0);
  const Point after = PointerPosition();
  SetPointerPosition(before.x, before.y);
  return after;
}
