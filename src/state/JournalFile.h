// journal.txt on disk, beside kennel.dat in the folder of the player's files:
// read at start-up (a damaged one set aside), written after every hunt, and
// read without any change for the --journal report.
#pragma once

#include <cstddef>
#include <string>

#include "state/Journal.h"

struct GameState;

extern const char* const kJournalFileName;
// A larger file is damaged, and is not read beyond this.
constexpr size_t kJournalMostBytes = 256 * 1024;
// Shown for kJournalNoticeSeconds at start-up when the file was damaged:
// set aside as journal.txt.bad (the constant) or under another free name, or
// left where it was; or when a folder stands at its name.
extern const char* const kJournalDamagedNotice;
std::string JournalDamagedNotice(const std::string& keptAs);
extern const char* const kJournalDamagedNotKeptNotice;
extern const char* const kJournalFolderNotice;
constexpr double kJournalNoticeSeconds = 6;
// Shown once a run, in a message box, when a save fails.
extern const char* const kJournalNotSavedMessage;

// Folder: a folder (or a link to one) stands at the journal's name.
enum class JournalFileState { Read, Missing, Damaged, Folder };

struct JournalFileRead {
  JournalFileState state = JournalFileState::Missing;
  Journal records;     // empty unless Read
  std::string damage;  // what is wrong with a damaged file, for the report
};

// Reads and parses the file, changing nothing on disk. A missing file holds
// no records.
JournalFileRead ReadJournalFile();

// At start-up, before the kennel: the records of the file, or none when it
// is missing. A damaged file is set aside as journal.txt.bad (or .bad.2 and
// on when that is taken) with a notice and the game goes on with no records;
// one that cannot be set aside, or a folder at its name, is left where it is
// and never written over in this run.
void LoadJournalAtStartUp(GameState& game);

// Writes the records, replacing the file in one step. When that fails play
// goes on, and the player is told once a run.
void SaveJournal(GameState& game);
