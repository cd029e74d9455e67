#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/RegularFiles.h"

namespace {

constexpr const char* kFolderName = "thistlebrook";

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

}  // namespace

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return home;
  // Without a usable HOME (a bare service environment) ask the account database.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      IsAbsolute(found->pw_dir)) {
    return found->pw_dir;
  }
  return "";
}

std::string BaseFolder(const char* variable, const char* underHome) {
  const char* fromEnvironment = std::getenv(variable);
  if (IsAbsolute(fromEnvironment)) return fromEnvironment;
  const std::string home = HomeDirectory();
  if (home.empty()) return "";
  return (std::filesystem::path(home) / underHome).string();
}

std::string PlayerFolder(const char* variable, const char* underHome) {
  const std::string base = BaseFolder(variable, underHome);
  if (base.empty()) return "";
  return (std::filesystem::path(base) / kFolderName).string();
}

namespace {

constexpr std::size_t kLongestUserDirsFile = 64 * 1024;

std::size_t SkipBlanks(const std::string& line, std::size_t at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  return at;
}

// The quoted value starting at `at` (the opening quote), unescaped; nothing
// when the closing quote is missing.
std::optional<std::string> QuotedValue(const std::string& line, std::size_t at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string value;
  for (++at; at < line.size(); ++at) {
    if (line[at] == '"') return value;
    if (line[at] == '\\' && at + 1 < line.size()) ++at;
    value += line[at];
  }
  return std::nullopt;
}

// The folder one line names, or nothing when it is not a usable
// XDG_PICTURES_DIR line.
std::optional<std::string> PicturesLine(const std::string& line, const std::string& home) {
  static const std::string kName = "XDG_PICTURES_DIR";
  std::size_t at = SkipBlanks(line, 0);
  if (line.compare(at, kName.size(), kName) != 0) return std::nullopt;
  at = SkipBlanks(line, at + kName.size());
  if (at >= line.size() || line[at] != '=') return std::nullopt;
  const std::optional<std::string> value = QuotedValue(line, SkipBlanks(line, at + 1));
  if (!value) return std::nullopt;
  static const std::string kHome = "$HOME";
  if (value->compare(0, kHome.size(), kHome) == 0) {
    const std::string rest = value->substr(kHome.size());
    if (home.empty() || (!rest.empty() && rest.front() != '/')) return std::nullopt;
    return home + rest;
  }
  if (IsAbsolute(value->c_str())) return value;
  return std::nullopt;
}

std::string ReadUserDirs() {
  const std::string configHome = BaseFolder("XDG_CONFIG_HOME", ".config");
  if (configHome.empty()) return "";
  // Only a regular file is read: a FIFO there must not hang the screenshot
  // key. A longer file is not the desktop's, and names no folder.
  return ReadRegularFile(std::filesystem::path(configHome) / "user-dirs.dirs", kLongestUserDirsFile)
      .bytes;
}

}  // namespace

std::string PicturesFolderFrom(const std::string& userDirs, const std::string& home) {
  std::optional<std::string> folder;
  std::istringstream lines(userDirs);
  std::string line;
  // As when the shell reads the file, the last line that names it counts.
  while (std::getline(lines, line)) {
    if (std::optional<std::string> named = PicturesLine(line, home)) folder = named;
  }
  if (folder) return *folder;
  if (home.empty()) return "";
  return (std::filesystem::path(home) / "Pictures").string();
}

std::string PicturesFolder() {
  return PicturesFolderFrom(ReadUserDirs(), HomeDirectory());
}
