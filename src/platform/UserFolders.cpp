#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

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

std::string PlayerFolder(const char* variable, const char* underHome) {
  const char* fromEnvironment = std::getenv(variable);
  if (IsAbsolute(fromEnvironment)) {
    return (std::filesystem::path(fromEnvironment) / kFolderName).string();
  }
  const std::string home = HomeDirectory();
  if (home.empty()) return "";
  return (std::filesystem::path(home) / underHome / kFolderName).string();
}
