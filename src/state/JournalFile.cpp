/*
 * Connects the journal's text form to the disk and to start-up. ReadJournalFile turns each outcome
 * of ReadSaveFile into a JournalFileRead and parses the bytes only when they were read.
 * LoadJournalAtStartUp takes those records into the game state and decides whether later saves may
 * write the file, moving a damaged file aside first. SaveJournal writes the formatted text only
 * when that permission was given, and reports a failed write once per run.
 */
#include "state/JournalFile.h"

#include <optional>
#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/JournalText.h"

const char* const kJournalFileName = "journal.txt";
const char* const kJournalDamagedNotice =
    "The hunting journal was damaged and has been set aside as journal.txt.bad.";
const char* const kJournalDamagedNotKeptNotice =
    "The hunting journal is damaged and will not be saved this time.";
const char* const kJournalFolderNotice =
    "A folder is named journal.txt; it is left alone and the journal will not be saved.";

std::string JournalDamagedNotice(const std::string& keptAs) {
  return "The hunting journal was damaged and has been set aside as " + keptAs + ".";
}
const char* const kJournalNotSavedMessage =
    "Thistlebrook could not save the hunting journal (journal.txt). Your hunts in this session "
    "may not be kept.";

namespace {

JournalFileRead Damaged(const std::string& damage) {
  JournalFileRead read;
  read.state = JournalFileState::Damaged;
  read.damage = damage;
  return read;
}

}  // namespace

JournalFileRead ReadJournalFile() {
  const SaveFileContents file = ReadSaveFile(kJournalFileName, kJournalMostBytes);
  switch (file.status) {
    case SaveFileStatus::Missing:
      // A default JournalFileRead has state Missing and empty records, so the game starts with no
      // records and may later create the file.
      return JournalFileRead{};
    case SaveFileStatus::TooLong:
      // With kJournalMostBytes at 256 * 1024, dividing by 1024 gives "256 KB".
      return Damaged("it is larger than " + std::to_string(kJournalMostBytes / 1024) + " KB");
    case SaveFileStatus::Folder: {
      JournalFileRead read = Damaged("it is a folder");
      // Built through Damaged for its message, then marked Folder so start-up leaves it in place
      // instead of trying to set it aside.
      read.state = JournalFileState::Folder;
      return read;
    }
    case SaveFileStatus::NotAFile:
      return Damaged("it is not a file");
    case SaveFileStatus::Unreadable:
      return Damaged("it cannot be read");
    case SaveFileStatus::Read:
      break;
  }
  std::optional<Journal> records = ParseJournalText(file.bytes);
  if (!records) return Damaged("it holds text that is not the journal's records");
  JournalFileRead read;
  read.state = JournalFileState::Read;
  read.records = std::move(*records);
  return read;
}

void LoadJournalAtStartUp(GameState& game) {
  JournalFileRead read = ReadJournalFile();
  Journal& journal = game.journal;
  // The whole Journal is replaced, which resets HuntOpen, FileWritable and SaveFailureReported to
  // their defaults; the flags below must be set after this assignment.
  journal = std::move(read.records);
  if (read.state == JournalFileState::Folder) {
    // A folder at the journal's name is the player's: never moved or written over.
    journal.FileWritable = false;
    ShowNotice(kJournalFolderNotice, kJournalNoticeSeconds);
    return;
  }
  if (read.state != JournalFileState::Damaged) {
    journal.FileWritable = true;
    return;
  }
  // The damaged file is kept for the player before any save could replace it.
  const std::string keptAs = SetSaveFileAside(kJournalFileName);
  // An empty name means the file could not be moved, so saves stay off and the damaged file is not
  // written over.
  journal.FileWritable = !keptAs.empty();
  ShowNotice(keptAs.empty() ? kJournalDamagedNotKeptNotice : JournalDamagedNotice(keptAs),
             kJournalNoticeSeconds);
}

void SaveJournal(GameState& game) {
  Journal& journal = game.journal;
  if (!journal.FileWritable) return;
  if (WriteSaveFile(kJournalFileName, FormatJournalText(journal))) return;
  // Later failures stay silent, so a failing disk does not raise a message box after every hunt.
  if (journal.SaveFailureReported) return;
  journal.SaveFailureReported = true;
  ShowMessage(kJournalNotSavedMessage, MessageButtons::Ok, MessageIcon::Exclamation);
}
