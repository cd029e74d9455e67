// kennel.dat on disk, in the folder of the player's files: reading it whole,
// replacing it safely and setting a damaged one aside.
#pragma once

#include <string>

#include "dog/KennelRecord.h"

extern const char* const kKennelFileName;

// What stands at kennel.dat.
enum class KennelFileState {
  Record,   // a file of exactly one record, read
  Missing,  // nothing
  Folder,   // a folder (or a link to one): the player's, never moved or written over
  Damaged,  // anything else: a file of another length, a FIFO, a device, unreadable
};

KennelFileState ReadKennelRecord(KennelRecord& bytes);

// Reads the record; false when the file cannot be read or does not hold
// exactly one record.
bool ReadKennelFile(KennelRecord& bytes);

// Writes the record to a new file beside kennel.dat and renames it over the
// old file, so that a crash or a full disk leaves one of the two whole.
bool WriteKennelFile(const KennelRecord& bytes);

// Renames kennel.dat to kennel.dat.bad, or to .bad.2 and on when that is
// taken, replacing nothing. The name it was kept under, or empty when it
// could not be set aside.
std::string SetKennelFileAside();
