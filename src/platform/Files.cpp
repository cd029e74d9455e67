#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

std::string& StoredDirectory() {
  static std::string directory;
  return directory;
}

std::string FindProgramDirectory() {
  if (const char* fromEnvironment = std::getenv("THISTLEBROOK_PROGRAM_DIR")) {
    return fromEnvironment;
  }
  std::string directory = ".";
  if (char* basePath = SDL_GetBasePath()) {
    directory = basePath;
    SDL_free(basePath);
  }
  return directory;
}

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

const std::string& ProgramDirectory() {
  std::string& directory = StoredDirectory();
  if (directory.empty()) directory = FindProgramDirectory();
  return directory;
}

void SetProgramDirectory(const std::string& directory) {
  StoredDirectory() = directory;
}

std::string ProgramPath(const std::string& relativeName) {
  return (std::filesystem::path(ProgramDirectory()) / relativeName).string();
}

bool ProgramFileExists(const std::string& name) {
  std::error_code error;
  const std::string wanted = Lowercase(name);
  for (const auto& entry : std::filesystem::directory_iterator(ProgramDirectory(), error)) {
    if (Lowercase(entry.path().filename().string()) == wanted) return true;
  }
  return false;
}
