#include "dog/KennelFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKennelName = "kennel.dat";

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The file the start-up test found: its name is compared without regard to
// case, so a KENNEL.DAT copied from elsewhere is the kennel too. Nothing when
// there is no folder for the player's files (no home folder).
std::optional<fs::path> KennelPath() {
  if (SaveDirectory().empty()) return std::nullopt;
  const fs::path exact = fs::path(SaveDirectory()) / kKennelName;
  std::error_code error;
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  for (const auto& entry : fs::directory_iterator(SaveDirectory(), error)) {
    if (Lowercase(entry.path().filename().string()) == kKennelName) return entry.path();
  }
  return exact;
}

// The player's data folder may not exist before the first save. Its parents
// are made as usual, the folder itself private to the player, as the
// desktop's rules for that folder ask.
void MakeSaveDirectory(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  mkdir(folder.c_str(), 0700);
}

fs::path WithSuffix(const fs::path& path, const char* suffix) {
  fs::path changed = path;
  changed += suffix;
  return changed;
}

// Reads up to `capacity` bytes; -1 when the file cannot be opened or read.
ssize_t ReadUpTo(const fs::path& path, uint8_t* buffer, size_t capacity) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return -1;
  size_t total = 0;
  bool failed = false;
  while (total < capacity) {
    const ssize_t count = read(file, buffer + total, capacity - total);
    if (count < 0 && errno == EINTR) continue;
    failed = count < 0;
    if (count <= 0) break;
    total += size_t(count);
  }
  close(file);
  return failed ? -1 : ssize_t(total);
}

bool WriteAll(int file, const uint8_t* bytes, size_t size) {
  size_t written = 0;
  while (written < size) {
    const ssize_t count = write(file, bytes + written, size - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += size_t(count);
  }
  return true;
}

// The record reaches the disk before the rename, so that the renamed file is
// never an empty one after a power cut.
bool WriteDurably(const fs::path& path, const KennelRecord& bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes.data(), bytes.size()) && fsync(file) == 0;
  return close(file) == 0 && written;
}

}  // namespace

bool ReadKennelFile(KennelRecord& bytes) {
  const std::optional<fs::path> path = KennelPath();
  // One byte more than a record shows a file that is too long.
  uint8_t buffer[kKennelRecordSize + 1];
  if (!path || ReadUpTo(*path, buffer, sizeof buffer) != ssize_t(kKennelRecordSize)) return false;
  std::copy_n(buffer, kKennelRecordSize, bytes.begin());
  return true;
}

bool WriteKennelFile(const KennelRecord& bytes) {
  const std::optional<fs::path> target = KennelPath();
  if (!target) return false;
  MakeSaveDirectory(target->parent_path());
  const fs::path temporary = WithSuffix(*target, ".tmp");
  std::error_code error;
  if (WriteDurably(temporary, bytes)) {
    fs::rename(temporary, *target, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

bool SetKennelFileAside() {
  const std::optional<fs::path> damaged = KennelPath();
  if (!damaged) return false;
  const fs::path aside = WithSuffix(*damaged, ".bad");
  std::error_code error;
  // A rename replaces an older file but not an older folder of that name.
  fs::remove_all(aside, error);
  fs::rename(*damaged, aside, error);
  return !error;
}
