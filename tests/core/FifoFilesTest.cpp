// A FIFO in place of any file the game reads: the settings file, the kennel,
// the journal, a picture, a map, a sound. Opening a FIFO to read waits until
// something writes to it, which would hang the game for ever; the game must
// instead take it as that file's own damaged case. Should the game ever wait
// on it, the watchdog lets it go on after a while and the case fails rather
// than hang the test run.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dog/Kennel.h"
#include "field/MapFile.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/JournalFile.h"
#include "support/FifoWatchdog.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

class FifoFilesTest;

struct FifoCase {
  const char* name;
  // The file the FIFO stands in for.
  std::function<fs::path(const FifoFilesTest&)> file;
  // Reads it as the game does, and checks the file's damaged case.
  std::function<void(GameState&)> readAndCheck;
};

void PrintTo(const FifoCase& c, std::ostream* out) {
  *out << c.name;
}

class FifoFilesTest : public GameTest, public ::testing::WithParamInterface<FifoCase> {
 public:
  fs::path Program(const std::string& relative) const { return programDirectory / relative; }
  fs::path Settings() const { return SettingsFilePath(); }

  // The linked folder of built pictures or sounds becomes a folder of links
  // to them, so that one of its files can be replaced.
  void UnlinkFolder(const std::string& folder) const {
    const fs::path linked = Program(folder);
    fs::remove(linked);
    fs::create_directory(linked);
    for (const auto& entry : fs::directory_iterator(BuildDirectory() / folder)) {
      fs::create_symlink(entry.path(), linked / entry.path().filename());
    }
  }
};

TEST_P(FifoFilesTest, IsThatFilesDamagedCaseWithoutWaiting) {
  const fs::path fifo = GetParam().file(*this);
  fs::create_directories(fifo.parent_path());
  if (fs::is_symlink(fifo)) fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FifoWatchdog watchdog(fifo);
  GetParam().readAndCheck(*game);
  EXPECT_FALSE(watchdog.Released()) << "the game waited on the FIFO at " << fifo;
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileKind, FifoFilesTest,
    ::testing::Values(
        // Counts as no settings file: the game starts with its defaults.
        FifoCase{"SettingsFile", [](const FifoFilesTest& t) { return t.Settings(); },
                 [](GameState&) {
                   EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", 0, "tbk.ini"), 0);
                 }},
        // Set aside as a damaged kennel, and a new one saved.
        FifoCase{"Kennel", [](const FifoFilesTest& t) { return t.Program("kennel.dat"); },
                 [](GameState& game) {
                   game.InvertY = 1;
                   LoadKennelAtStartUp(game);
                   EXPECT_EQ(MessageHistory(), std::vector<std::string>{kKennelDamagedMessage});
                   EXPECT_EQ(ReadSaveFile("kennel.dat", 312).bytes.size(), 312u);
                 }},
        // Set aside as a damaged journal, with the notice.
        FifoCase{"Journal", [](const FifoFilesTest& t) { return t.Program("journal.txt"); },
                 [](GameState& game) {
                   LoadJournalAtStartUp(game);
                   EXPECT_EQ(ShownNotice(), kJournalDamagedNotice);
                   EXPECT_TRUE(game.journal.FileWritable);
                 }},
        // A picture that cannot be shown: the surface keeps what it had, and
        // the player is told which picture and where.
        FifoCase{"Picture",
                 [](const FifoFilesTest& t) {
                   t.UnlinkFolder("art");
                   return t.Program("art/if05.bmp");
                 },
                 [](GameState& game) {
                   EXPECT_FALSE(LoadPicture(game.picMain, "art/if05.bmp"));
                   ASSERT_EQ(MessageHistory().size(), 1u);
                   EXPECT_NE(MessageHistory()[0].find(DataPath("art/if05.bmp")), std::string::npos)
                       << MessageHistory()[0];
                 }},
        // A map that cannot be loaded: the hunt in that area is refused.
        FifoCase{"Map", [](const FifoFilesTest& t) { return t.Program("field2.map"); },
                 [](GameState& game) { EXPECT_FALSE(MapLoad(game, 2)); }},
        // A sound that cannot be played: the game goes on silently. (A name
        // no other test plays, since sounds once loaded are kept.)
        FifoCase{"Sound",
                 [](const FifoFilesTest& t) {
                   t.UnlinkFolder("audio");
                   return t.Program("audio/fifo.wav");
                 },
                 [](GameState&) {
                   PlaySound("audio/fifo.wav", SoundMode::Async);
                   EXPECT_TRUE(SoundHistory().empty());
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
