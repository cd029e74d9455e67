// Replacing a file in one step: a new file of a unique name beside it,
// synced, renamed over it, and the folder synced after the rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>

#include "platform/PlatformTesting.h"
#include "platform/RegularFiles.h"

namespace fs = std::filesystem;

namespace {

// More links in a row than this is a loop, as the system counts them.
constexpr int kMostLinks = 40;
// Names are drawn from 62^6 possibilities: a clash is retried, and this many
// clashes in a row mean something is wrong with the folder.
constexpr int kMostNameTries = 100;
constexpr int kRandomLetters = 6;
// A file the game makes anew may be read by others, as files usually are
// (the player's umask narrows it); the folder of the player's files is
// private anyway.
constexpr mode_t kNewFileMode = 0644;

std::mutex& ObserverLock() {
  static std::mutex lock;
  return lock;
}

std::function<void(const std::string&)>& Observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

// The file a save through `path` lands in: the end of its chain of links,
// or the path itself when nothing is there yet. Nothing for a dangling link
// or a loop: there is no file to keep up to date, and making one where a
// link points could put the player's bytes anywhere.
std::optional<fs::path> FinalTarget(fs::path path) {
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) {
      if (errno == ENOENT && hop == 0) return path;
      return std::nullopt;
    }
    if (!S_ISLNK(entry.st_mode)) return path;
    std::error_code error;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

std::string RandomLetters() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 draw{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string letters;
  for (int i = 0; i < kRandomLetters; ++i) letters += kLetters[pick(draw)];
  return letters;
}

// Creates ".NAME.XXXXXX" beside the target: exclusively, so that two copies
// of the game saving at once each write a file of their own, and never
// through a link or a FIFO someone left at that name.
int CreateTemporary(const fs::path& target, mode_t mode, fs::path& temporary) {
  for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
    // Appended piece by piece: GCC 12 warns falsely about "." + a string at -O3.
    std::string name = ".";
    name.append(target.filename().string()).append(".").append(RandomLetters());
    temporary = target.parent_path() / name;
    const int file =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(size_t(count));
  }
  return true;
}

bool SyncFile(int file, const fs::path& path) {
  if (fsync(file) != 0) return false;
  ReportFileSync(path);
  return true;
}

// The rename is an entry in the folder: it reaches the disk when the
// folder does. It is done by then, so a failure here changes nothing for
// the caller.
void SyncFolder(const fs::path& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  SyncFile(file, folder);
  close(file);
}

// The bytes, in the old file's permissions (exactly: the umask does not
// narrow them), reach the disk before the rename, so that the renamed file
// is never an empty one after a power cut. Permissions that cannot be set
// (a file of another owner) do not cost the player the save.
bool WriteNewFile(int file, const fs::path& temporary, std::string_view bytes,
                  std::optional<mode_t> oldMode) {
  if (oldMode) (void)fchmod(file, *oldMode);
  bool written = WriteAll(file, bytes) && SyncFile(file, temporary);
  return close(file) == 0 && written;
}

}  // namespace

void ReportFileSync(const fs::path& synced) {
  std::lock_guard<std::mutex> lock(ObserverLock());
  if (Observer()) Observer()(synced.string());
}

void SetFileSyncObserver(std::function<void(const std::string& path)> observer) {
  std::lock_guard<std::mutex> lock(ObserverLock());
  Observer() = std::move(observer);
}

bool ReplaceRegularFile(const fs::path& path, std::string_view bytes) {
  const std::optional<fs::path> target = FinalTarget(path);
  if (!target) return false;
  struct stat old {};
  std::optional<mode_t> oldMode;
  if (lstat(target->c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return false;
    oldMode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return false;
  }
  fs::path temporary;
  const int file = CreateTemporary(*target, oldMode ? *oldMode & 0777 : kNewFileMode, temporary);
  if (file < 0) return false;
  if (WriteNewFile(file, temporary, bytes, oldMode) &&
      std::rename(temporary.c_str(), target->c_str()) == 0) {
    SyncFolder(target->parent_path());
    return true;
  }
  unlink(temporary.c_str());
  return false;
}
