// The player's own files in the save folder: finding one by name without
// regard to case, reading it within a limit without ever waiting on
// something that is not a file, replacing it in one step, and setting a
// damaged one aside.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

// Reads go in pieces of this size, so a limit far above the file's size
// costs nothing.
constexpr size_t kReadPiece = 64 * 1024;

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The file of that name: the exact name when the folder has an entry of it
// (a dangling link included), else the first entry whose name matches
// without regard to case, else the exact name for a file yet to be written.
// Nothing when there is no folder for the player's files (no home folder).
std::optional<fs::path> SavePath(const std::string& name) {
  if (SaveDirectory().empty()) return std::nullopt;
  const fs::path exact = fs::path(SaveDirectory()) / name;
  std::error_code error;
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  const std::string wanted = Lowercase(name);
  for (const auto& entry : fs::directory_iterator(SaveDirectory(), error)) {
    if (Lowercase(entry.path().filename().string()) == wanted) return entry.path();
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

SaveFileContents Outcome(SaveFileStatus status) {
  return SaveFileContents{status, {}};
}

// What the entry is, looked at without opening it: a link is followed to
// what it names, and only a regular file within the limit may be read.
std::optional<SaveFileStatus> LookAtEntry(const fs::path& path, size_t limit) {
  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0) {
    return errno == ENOENT ? SaveFileStatus::Missing : SaveFileStatus::Unreadable;
  }
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) return SaveFileStatus::Unreadable;
  if (!S_ISREG(target.st_mode)) return SaveFileStatus::NotAFile;
  if (target.st_size < 0 || uint64_t(target.st_size) > limit) return SaveFileStatus::TooLong;
  return std::nullopt;
}

// Reads to the end, or to one byte past the limit; -1 on a read error.
ssize_t ReadPieces(int file, std::string& bytes, size_t limit) {
  char piece[kReadPiece];
  while (bytes.size() <= limit) {
    const size_t wanted = std::min(sizeof piece, limit + 1 - bytes.size());
    const ssize_t count = read(file, piece, wanted);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return -1;
    if (count == 0) break;
    bytes.append(piece, size_t(count));
  }
  return ssize_t(bytes.size());
}

// The entry may have changed between the look and the opening: the opening
// never waits (O_NONBLOCK), and what was opened is looked at again.
SaveFileContents ReadOpened(const fs::path& path, size_t limit) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return Outcome(SaveFileStatus::Unreadable);
  struct stat opened {};
  SaveFileContents contents;
  if (fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    contents.status = SaveFileStatus::NotAFile;
  } else if (ReadPieces(file, contents.bytes, limit) < 0) {
    contents.status = SaveFileStatus::Unreadable;
  } else {
    contents.status =
        contents.bytes.size() > limit ? SaveFileStatus::TooLong : SaveFileStatus::Read;
  }
  close(file);
  if (contents.status != SaveFileStatus::Read) contents.bytes.clear();
  return contents;
}

bool WriteAll(int file, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += size_t(count);
  }
  return true;
}

// The bytes reach the disk before the rename, so that the renamed file is
// never an empty one after a power cut. A temporary file left by a crash (or
// anything else of that name) goes first, and the new one is made afresh:
// never a FIFO or a link someone left there.
bool WriteDurably(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  fs::remove(path, error);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  return close(file) == 0 && written;
}

}  // namespace

bool SaveFileExists(const std::string& name) {
  std::error_code error;
  const std::string wanted = Lowercase(name);
  for (const auto& entry : fs::directory_iterator(SaveDirectory(), error)) {
    if (Lowercase(entry.path().filename().string()) == wanted) return true;
  }
  return false;
}

SaveFileContents ReadSaveFile(const std::string& name, size_t limit) {
  const std::optional<fs::path> path = SavePath(name);
  if (!path) return Outcome(SaveFileStatus::Missing);
  if (const std::optional<SaveFileStatus> refused = LookAtEntry(*path, limit)) {
    return Outcome(*refused);
  }
  return ReadOpened(*path, limit);
}

bool WriteSaveFile(const std::string& name, const std::string& bytes) {
  const std::optional<fs::path> target = SavePath(name);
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

bool SetSaveFileAside(const std::string& name) {
  const std::optional<fs::path> damaged = SavePath(name);
  if (!damaged) return false;
  const fs::path aside = WithSuffix(*damaged, ".bad");
  std::error_code error;
  // A rename replaces an older file but not an older folder of that name.
  fs::remove_all(aside, error);
  fs::rename(*damaged, aside, error);
  return !error;
}
