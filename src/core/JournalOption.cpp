/*
 * Prints the hunting journal for the command line. It checks that a folder for the player's files
 * exists and reads the journal file once. A folder or a damaged file in its place becomes a
 * message on stderr with exit code 1; otherwise the report goes to stdout with 0.
 */
#include "core/JournalOption.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "state/JournalFile.h"
#include "state/JournalReport.h"

int PrintJournal() {
  if (SaveDirectory().empty()) {
    std::fputs(
        "thistlebrook: no home folder was found, so there is no folder for the player's files and "
        "no hunting journal to read\n",
        stderr);
    return 1;
  }
  // The path is built only for the messages: ReadJournalFile takes no arguments and finds the file
  // by itself.
  const std::string path = (std::filesystem::path(SaveDirectory()) / kJournalFileName).string();
  const JournalFileRead read = ReadJournalFile();
  if (read.state == JournalFileState::Folder) {
    std::fprintf(stderr,
                 "thistlebrook: %s is a folder, not the hunting journal. The game leaves it as "
                 "it is, and keeps no journal while it is there.\n",
                 path.c_str());
    return 1;
  }
  if (read.state == JournalFileState::Damaged) {
    std::fprintf(stderr,
                 "thistlebrook: the hunting journal %s is damaged (%s). It has been left as it "
                 "is; the game sets it aside as %s.bad (or .bad.2 and on, when that name is "
                 "taken) when it next starts.\n",
                 path.c_str(), read.damage.c_str(), kJournalFileName);
    return 1;
  }
  std::printf("Thistlebrook hunting journal, kept in %s\n\n%s", path.c_str(),
              JournalReportText(read.records).c_str());
  return 0;
}
