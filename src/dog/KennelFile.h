// kennel.dat on disk, in the folder of the player's files: reading it whole,
// replacing it safely and setting a damaged one aside.
#pragma once

#include "dog/KennelRecord.h"

// Reads the record; false when the file cannot be read or does not hold
// exactly one record.
bool ReadKennelFile(KennelRecord& bytes);

// Writes the record to a temporary file beside kennel.dat and renames it over
// the old file, so that a crash or a full disk leaves one of the two whole.
bool WriteKennelFile(const KennelRecord& bytes);

// Renames kennel.dat to kennel.dat.bad, replacing an older one.
bool SetKennelFileAside();
