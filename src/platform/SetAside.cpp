// Setting a damaged file aside under a name of its own, never replacing or
// deleting whatever already has that name.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/RegularFiles.h"

namespace fs = std::filesystem;

namespace {

// Ninety-nine damaged files kept is plenty; past that the game stops
// setting more aside rather than pile them up without end.
constexpr int kMostAsideNames = 99;

fs::path AsideName(const fs::path& path, int number) {
  fs::path aside = path;
  aside += number == 1 ? std::string(".bad") : ".bad." + std::to_string(number);
  return aside;
}

// Renames without replacing: the system refuses when the new name is taken
// (EEXIST). On a file system that cannot refuse by itself the name is looked
// at first, which leaves only a narrow race.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat taken {};
  if (lstat(to.c_str(), &taken) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void SyncFolderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  if (fsync(file) == 0) ReportFileSync(folder);
  close(file);
}

}  // namespace

std::string SetAsideUnderFreeName(const fs::path& path) {
  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0 || S_ISDIR(entry.st_mode)) return "";
  for (int number = 1; number <= kMostAsideNames; ++number) {
    const fs::path aside = AsideName(path, number);
    if (MoveWithoutReplacing(path, aside)) {
      SyncFolderOf(path);
      return aside.filename().string();
    }
    if (errno != EEXIST) return "";
  }
  return "";
}
