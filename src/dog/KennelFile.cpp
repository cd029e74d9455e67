#include "dog/KennelFile.h"

#include <algorithm>
#include <string>

#include "platform/Platform.h"

namespace {

constexpr const char* kKennelName = "kennel.dat";

}  // namespace

bool ReadKennelFile(KennelRecord& bytes) {
  // One byte more than a record shows a file that is too long.
  const SaveFileContents file = ReadSaveFile(kKennelName, kKennelRecordSize);
  if (file.status != SaveFileStatus::Read || file.bytes.size() != kKennelRecordSize) return false;
  std::transform(file.bytes.begin(), file.bytes.end(), bytes.begin(),
                 [](char byte) { return uint8_t(byte); });
  return true;
}

bool WriteKennelFile(const KennelRecord& bytes) {
  return WriteSaveFile(kKennelName, std::string(bytes.begin(), bytes.end()));
}

bool SetKennelFileAside() {
  return SetSaveFileAside(kKennelName);
}
