// Reading a file only when it is a regular file: never opening a FIFO or a
// device in a way that could wait, never reading past a limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

#include "platform/RegularFiles.h"

namespace fs = std::filesystem;

namespace {

// Reads go in pieces of this size, so a limit far above the file's size
// costs nothing.
constexpr size_t kReadPiece = 64 * 1024;

SaveFileContents Outcome(SaveFileStatus status) {
  return SaveFileContents{status, {}};
}

// What the entry is, looked at without opening it: a link is followed to
// what it names. Nothing when it is a regular file that may be opened.
std::optional<SaveFileStatus> LookAtEntry(const fs::path& path) {
  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0) {
    return errno == ENOENT ? SaveFileStatus::Missing : SaveFileStatus::Unreadable;
  }
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) return SaveFileStatus::Unreadable;
  if (S_ISDIR(target.st_mode)) return SaveFileStatus::Folder;
  if (!S_ISREG(target.st_mode)) return SaveFileStatus::NotAFile;
  return std::nullopt;
}

// Reads to the end, or to one byte past the limit; false on a read error.
bool ReadPieces(int file, std::string& bytes, size_t limit) {
  char piece[kReadPiece];
  while (bytes.size() <= limit) {
    const size_t wanted = std::min(sizeof piece, limit + 1 - bytes.size());
    const ssize_t count = read(file, piece, wanted);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) break;
    bytes.append(piece, size_t(count));
  }
  return true;
}

}  // namespace

// The entry may change between the look and the opening: the opening never
// waits (O_NONBLOCK), and what was opened is looked at again.
int OpenRegularFile(const fs::path& path, SaveFileStatus* status) {
  SaveFileStatus ignored = SaveFileStatus::Read;
  SaveFileStatus& why = status ? *status : ignored;
  if (const std::optional<SaveFileStatus> refused = LookAtEntry(path)) {
    why = *refused;
    return -1;
  }
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    why = SaveFileStatus::Unreadable;
    return -1;
  }
  struct stat opened {};
  if (fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    why = S_ISDIR(opened.st_mode) ? SaveFileStatus::Folder : SaveFileStatus::NotAFile;
    close(file);
    return -1;
  }
  // Reads of a regular file never wait anyway; the flag goes for tidiness.
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
  why = SaveFileStatus::Read;
  return file;
}

SaveFileContents ReadRegularFile(const fs::path& path, size_t limit) {
  SaveFileStatus status = SaveFileStatus::Read;
  const int file = OpenRegularFile(path, &status);
  if (file < 0) return Outcome(status);
  struct stat opened {};
  SaveFileContents contents;
  if (fstat(file, &opened) == 0 && uint64_t(opened.st_size) > limit) {
    contents.status = SaveFileStatus::TooLong;
  } else if (!ReadPieces(file, contents.bytes, limit)) {
    contents.status = SaveFileStatus::Unreadable;
  } else {
    contents.status =
        contents.bytes.size() > limit ? SaveFileStatus::TooLong : SaveFileStatus::Read;
  }
  close(file);
  if (contents.status != SaveFileStatus::Read) contents.bytes.clear();
  return contents;
}
