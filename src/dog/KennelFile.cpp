/*
 * Maps the platform's save-file reads and writes onto kennel.dat. ReadKennelRecord sorts what
 * stands at that name into the four KennelFileState cases, and it fills the record only from a
 * file of exactly kKennelRecordSize bytes.
 */
#include "dog/KennelFile.h"

#include <algorithm>
#include <string>

#include "platform/Platform.h"

const char* const kKennelFileName = "kennel.dat";

KennelFileState ReadKennelRecord(KennelRecord& bytes) {
  // One byte more than a record shows a file that is too long.
  const SaveFileContents file = ReadSaveFile(kKennelFileName, kKennelRecordSize);
  if (file.status == SaveFileStatus::Missing) return KennelFileState::Missing;
  if (file.status == SaveFileStatus::Folder) return KennelFileState::Folder;
  // A failed read, a short read or something that is not a file all land here, and the record is
  // left untouched.
  if (file.status != SaveFileStatus::Read || file.bytes.size() != kKennelRecordSize) {
    return KennelFileState::Damaged;
  }
  std::transform(file.bytes.begin(), file.bytes.end(), bytes.begin(),
                 [](char byte) { return uint8_t(byte); });
  return KennelFileState::Record;
}

bool ReadKennelFile(KennelRecord& bytes) {
  // Missing, Folder and Damaged all become false.
  return ReadKennelRecord(bytes) == KennelFileState::Record;
}

bool WriteKennelFile(const KennelRecord& bytes) {
  return WriteSaveFile(kKennelFileName, std::string(bytes.begin(), bytes.end()));
}

std::string SetKennelFileAside() {
  return SetSaveFileAside(kKennelFileName);
}
