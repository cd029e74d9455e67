// --journal: the records printed as text for a person, without the game;
// a damaged journal reported and left exactly where it is.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Program.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/FifoWatchdog.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

// A journal as a player might have it after a few hunts.
constexpr const char* kFixture =
    "# Thistlebrook hunting journal\n"
    "[area 1]\nhunts = 4\nseconds afield = 7800\n"
    "[area 3]\nhunts = 1\nseconds afield = 2100\n"
    "[species 0]\ncoveys flushed = 3\nbirds seen = 14\nbirds bagged = 5\n"
    "[species 9]\ncoveys flushed = 1\nbirds seen = 1\nbirds bagged = 1\n"
    "[gun 1]\nshots fired = 12\nbirds hit = 5\n"
    "[gun 6]\nshots fired = 3\nbirds hit = 1\n"
    "[dog 2]\nhunts = 4\ncoveys found = 6\ncoveys pointed = 5\n"
    "[dog 3]\nhunts = 1\ncoveys found = 1\n"
    "[best bag]\ndate = 2026-12-14 15:30\narea = 1\ndog = 2\ngun = 1\nseconds afield = 2520\n"
    "shots fired = 7\ncoveys found = 2\nspecies 0 bagged = 3\n"
    "[hunt 1]\ndate = 2026-12-14 15:30\narea = 1\ndog = 2\ngun = 1\nseconds afield = 2520\n"
    "shots fired = 7\ncoveys found = 2\nspecies 0 bagged = 3\n"
    "[hunt 2]\ndate = 2026-12-15 09:05\narea = 3\ndog = 3\ngun = 6\nseconds afield = 2100\n"
    "shots fired = 3\ncoveys found = 1\nspecies 9 bagged = 1\n";

// The report expected from kFixture. Section numbers come out as names (area 1 as Foothills,
// species 0 as Scaled Quail, dog 2 as Setter). Seconds become hours and minutes: 7800 s is 2 h 10
// min, 2100 s is 35 min. Accuracy is hits over shots, rounded: 5 of 12 is 41.7%, printed 42%. Hunt
// 2 is listed before hunt 1 because the newest comes first.
constexpr const char* kFixtureReport =
    "Areas\n"
    "  Foothills: 4 hunts, 2 h 10 min afield\n"
    "  Prairie: 1 hunt, 35 min afield\n"
    "\n"
    "Birds\n"
    "  Scaled Quail: 3 coveys flushed, 14 birds seen, 5 bagged\n"
    "  Pheasant: 1 covey flushed, 1 bird seen, 1 bagged\n"
    "\n"
    "Guns\n"
    "  12 Gauge Pump: 12 shots, 5 birds hit, 42% accuracy\n"
    "  Side-by-Side Double: 3 shots, 1 bird hit, 33% accuracy\n"
    "\n"
    "Dogs\n"
    "  Setter: 4 hunts, 6 coveys found, 5 pointed\n"
    "  Springer: 1 hunt, 1 covey found\n"
    "\n"
    "Best bag\n"
    "  2026-12-14 15:30  Foothills, 42 min: 3 birds in 7 shots, 2 coveys found by the Setter\n"
    "    with the 12 Gauge Pump: 3 Scaled Quail\n"
    "\n"
    "Last hunts, newest first\n"
    "  2026-12-15 09:05  Prairie, 35 min: 1 bird in 3 shots, 1 covey found by the Springer\n"
    "    with the Side-by-Side Double: 1 Pheasant\n"
    "  2026-12-14 15:30  Foothills, 42 min: 3 birds in 7 shots, 2 coveys found by the Setter\n"
    "    with the 12 Gauge Pump: 3 Scaled Quail\n";

// Reads the whole file as raw bytes, so the tests can compare it exactly. A file that cannot be
// opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Truncates and writes in binary mode, so the fixture reaches disk byte for byte with no newline
// translation.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Holds what one in-process run of RunProgram returned, together with everything it printed to
// each stream.
struct ProgramRun {
  int exitCode = 0;
  std::string output;
  std::string errors;
};

class JournalOptionTest : public HeadlessTest {
 protected:
  // The journal sits in the test's program directory, where RunProgram is expected to look for it.
  fs::path JournalPath() const { return programDirectory / "journal.txt"; }

  // The first two lines of every successful report. They name the full journal path, so the
  // expected text depends on the test's directory.
  std::string Heading() const {
    return "Thistlebrook hunting journal, kept in " + JournalPath().string() + "\n\n";
  }

  // Runs the program's entry point in this process, as if from a command line, and captures both
  // output streams.
  static ProgramRun RunWith(std::vector<std::string> arguments) {
    // The program name has to be inserted before any pointers are taken. Inserting can move the
    // strings, which would leave earlier pointers dangling.
    arguments.insert(arguments.begin(), "thistlebrook");
    std::vector<char*> argv;
    // These pointers point into `arguments`, which outlives the call, so they stay valid while
    // RunProgram runs.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // The null entry ends argv the way main receives it. The count passed below leaves it out.
    argv.push_back(nullptr);
    ProgramRun run;
    // Capturing starts before the run and ends with the Get calls, so only the run's own output is
    // collected.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.exitCode = RunProgram(int(arguments.size()), argv.data());
    run.output = testing::internal::GetCapturedStdout();
    run.errors = testing::internal::GetCapturedStderr();
    return run;
  }
};

TEST_F(JournalOptionTest, PrintsTheRecordsByNameAndExits) {
  WriteText(JournalPath(), kFixture);
  const ProgramRun run = RunWith({"--journal"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Heading() + kFixtureReport);
  EXPECT_EQ(run.errors, "");
  // Printing the report must not rewrite the journal.
  EXPECT_EQ(ReadText(JournalPath()), kFixture);
}

// Areas, species, guns and dogs with nothing to tell are left out; a group
// with nothing at all says so.
TEST_F(JournalOptionTest, LeavesOutWhatHasNotHappened) {
  // Gun 2 has no shots and no hits, so the Guns group says "none yet". Dog 4 has a hunt, so it is
  // listed even with no coveys. Note that 3600 s shows as "1 h" in the area line but "60 min" in
  // the hunt line.
  WriteText(JournalPath(),
            "[area 2]\nhunts = 1\nseconds afield = 3600\n[dog 4]\nhunts = 1\n[gun 2]\n"
            "birds hit = 0\n[hunt 1]\ndate = 2026-12-16 07:00\narea = 2\ndog = 4\ngun = 2\n"
            "seconds afield = 3600\n");
  const ProgramRun run = RunWith({"--journal"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Heading() +
                            "Areas\n  Mountains: 1 hunt, 1 h afield\n\n"
                            "Birds\n  none yet\n\n"
                            "Guns\n  none yet\n\n"
                            "Dogs\n  Labrador: 1 hunt, 0 coveys found\n\n"
                            "Last hunts, newest first\n"
                            "  2026-12-16 07:00  Mountains, 60 min: no shots fired, no coveys "
                            "found by the Labrador\n"
                            "    with the 16 Gauge Semi-Auto\n");
}

TEST_F(JournalOptionTest, WithoutAJournalThereAreNoHuntsYet) {
  const ProgramRun run = RunWith({"--journal"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Heading() + "No hunts recorded yet.\n");
  // Asking for the report creates no journal.
  EXPECT_FALSE(fs::exists(JournalPath()));
}

// One kind of damage: a name for the test, a function that builds the bad journal at the given
// path, and the reason the error message is expected to give.
struct DamagedCase {
  const char* name;
  void (*make)(const fs::path& journal);
  const char* damage;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

class JournalOptionDamagedTest : public JournalOptionTest,
                                 public ::testing::WithParamInterface<DamagedCase> {};

// Reading only: the file stays as it is (the game sets it aside when it
// next starts), nothing goes to stdout, and the exit status says so.
TEST_P(JournalOptionDamagedTest, SaysSoOnStderrAndLeavesTheFile) {
  // Builds the damaged journal before anything about it is recorded.
  GetParam().make(JournalPath());
  // symlink_status records the link or FIFO itself rather than what it points to. That lets a
  // dangling link be checked afterwards as still being a link.
  const fs::file_status before = fs::symlink_status(JournalPath());
  // Only a regular file is read back. Opening a FIFO for reading could block with no writer.
  const std::string text = fs::is_regular_file(before) ? ReadText(JournalPath()) : "";

  ProgramRun run;
  {
    // The watchdog covers only the run. The expectation below fails if it reports being released,
    // which the message takes to mean the program waited on a FIFO.
    FifoWatchdog watchdog(JournalPath());
    run = RunWith({"--journal"});
    EXPECT_FALSE(watchdog.Released()) << "--journal waited on a FIFO";
  }
  // Damage gives exit status 1, with nothing on stdout and one line on stderr.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "thistlebrook: the hunting journal " + JournalPath().string() +
                            " is damaged (" + GetParam().damage +
                            "). It has been left as it is; the game sets it aside as "
                            "journal.txt.bad (or .bad.2 and on, when that name is taken) when "
                            "it next starts.\n");
  // The journal keeps its file type, and a regular file keeps its exact bytes.
  EXPECT_EQ(fs::symlink_status(JournalPath()).type(), before.type());
  if (fs::is_regular_file(before)) {
    EXPECT_EQ(ReadText(JournalPath()), text);
  }
  // No set-aside copy is made by a reading-only run. symlink_status makes even a dangling link at
  // that name count.
  EXPECT_FALSE(fs::exists(fs::symlink_status(programDirectory / "journal.txt.bad")));
}

INSTANTIATE_TEST_SUITE_P(
    JournalFiles, JournalOptionDamagedTest,
    ::testing::Values(
        DamagedCase{"Garbage", [](const fs::path& f) { WriteText(f, "[area 1]\nhunts = many\n"); },
                    "it holds text that is not the journal's records"},
        DamagedCase{"Huge", [](const fs::path& f) { WriteText(f, std::string(300 * 1024, '#')); },
                    "it is larger than 256 KB"},
        DamagedCase{"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }, "it is not a file"},
        DamagedCase{"DanglingLink", [](const fs::path& f) { fs::create_symlink("nowhere", f); },
                    "it cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder at the journal's name is not set aside at the next start either:
// the report says it stays, and that no journal is kept meanwhile.
TEST_F(JournalOptionTest, AFolderAtTheJournalsNameIsReportedAsLeftAlone) {
  fs::create_directory(JournalPath());
  const ProgramRun run = RunWith({"--journal"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "thistlebrook: " + JournalPath().string() +
                            " is a folder, not the hunting journal. The game leaves it as it is, "
                            "and keeps no journal while it is there.\n");
  // The folder is still there after the run.
  EXPECT_TRUE(fs::is_directory(JournalPath()));
}

TEST_F(JournalOptionTest, WithoutAFolderForThePlayersFilesThereIsNoJournalToRead) {
  // The data folders are replaced with an empty second entry, and the run then reports that there
  // is no journal to read.
  UseDataFolders(DataFolders{programDirectory.string(), "", {}});
  const ProgramRun run = RunWith({"--journal"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("no hunting journal to read"), std::string::npos) << run.errors;
}

TEST_F(JournalOptionTest, HelpNamesIt) {
  const ProgramRun run = RunWith({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("  --journal         print the hunting journal's records and exit\n"),
            std::string::npos)
      << run.output;
  // The option is also parsed directly, so the help line and the parser are checked separately. A
  // successful parse must set the journal flag.
  ProgramOptions options;
  std::vector<std::string> arguments = {"thistlebrook", "--journal"};
  std::vector<char*> argv = {arguments[0].data(), arguments[1].data()};
  EXPECT_TRUE(ParseOptions(2, argv.data(), options));
  EXPECT_TRUE(options.journal);
}

}  // namespace
