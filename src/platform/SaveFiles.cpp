// The player's own files in the save folder: finding one by name without
// regard to case, and reading, replacing and setting it aside as every file
// of outside input is (RegularFiles.h).
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/RegularFiles.h"

namespace fs = std::filesystem;

namespace {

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
  if (!path) return SaveFileContents{};
  return ReadRegularFile(*path, limit);
}

bool WriteSaveFile(const std::string& name, const std::string& bytes) {
  const std::optional<fs::path> target = SavePath(name);
  if (!target) return false;
  MakeSaveDirectory(target->parent_path());
  return ReplaceRegularFile(*target, bytes);
}

std::string SetSaveFileAside(const std::string& name) {
  const std::optional<fs::path> damaged = SavePath(name);
  if (!damaged) return "";
  return SetAsideUnderFreeName(*damaged);
}
