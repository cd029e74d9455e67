#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/RegularFiles.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// A folder holds the game's data when it holds the first picture shown.
constexpr const char* kDataMark = "art/logo1.bmp";
// A folder with the first map was meant to hold the data, pictures and all.
constexpr const char* kOtherDataMark = "field1.map";

#ifndef THISTLEBROOK_DATA_DIR
#define THISTLEBROOK_DATA_DIR "/usr/local/share/thistlebrook"
#endif

// An absolute, lexically clean path without a trailing separator, so that the
// folders tried read well in a message and compare equal when they are.
std::string CleanFolder(const std::string& folder) {
  fs::path clean = fs::absolute(fs::path(folder)).lexically_normal();
  if (!clean.has_filename() && clean.has_relative_path()) clean = clean.parent_path();
  return clean.string();
}

bool HoldsData(const std::string& folder) {
  std::error_code error;
  return fs::is_regular_file(fs::path(folder) / kDataMark, error);
}

std::string ExecutableDirectory() {
  std::string directory;
  if (char* basePath = SDL_GetBasePath()) {
    directory = basePath;
    SDL_free(basePath);
  }
  return directory;
}

DataSearch SearchOfThisRun() {
  DataSearch search;
  if (const char* fromEnvironment = std::getenv("THISTLEBROOK_PROGRAM_DIR")) {
    search.programOverride = fromEnvironment;
  }
  search.programDirectory = ExecutableDirectory();
  search.installedDirectory = THISTLEBROOK_DATA_DIR;
  search.playerDirectory = PlayerFolder("XDG_DATA_HOME", ".local/share");
  return search;
}

std::optional<DataFolders>& StoredFolders() {
  static std::optional<DataFolders> folders;
  return folders;
}

const DataFolders& Folders() {
  std::optional<DataFolders>& folders = StoredFolders();
  if (!folders) folders = FindDataFolders(SearchOfThisRun());
  return *folders;
}

}  // namespace

DataFolders FindDataFolders(const DataSearch& search) {
  DataFolders found;
  auto tryFolder = [&found](const std::string& folder) {
    if (folder.empty()) return false;
    const std::string clean = CleanFolder(folder);
    if (std::find(found.tried.begin(), found.tried.end(), clean) != found.tried.end()) return false;
    found.tried.push_back(clean);
    if (!HoldsData(clean)) return false;
    found.data = clean;
    return true;
  };
  // A program run from its own folder keeps the player's files there too.
  if (!search.programOverride.empty()) {
    if (tryFolder(search.programOverride)) found.saves = found.data;
    return found;
  }
  if (tryFolder(search.programDirectory)) {
    found.saves = found.data;
    return found;
  }
  // An installed tree keeps its data in share/thistlebrook beside the
  // program's folder, and the player's files in the player's own folder.
  const std::string besideProgram =
      search.programDirectory.empty()
          ? ""
          : (fs::path(search.programDirectory) / ".." / "share" / "thistlebrook").string();
  if (tryFolder(besideProgram) || tryFolder(search.installedDirectory)) {
    found.saves = search.playerDirectory;
  }
  return found;
}

const std::string& DataDirectory() {
  return Folders().data;
}

const std::vector<std::string>& DataDirectoriesTried() {
  return Folders().tried;
}

std::string DataPath(const std::string& relativeName) {
  return (fs::path(DataDirectory()) / relativeName).string();
}

std::optional<std::string> ReadDataFile(const std::string& relativeName, size_t limit) {
  if (DataDirectory().empty()) return std::nullopt;
  SaveFileContents contents = ReadRegularFile(DataPath(relativeName), limit);
  if (contents.status != SaveFileStatus::Read) return std::nullopt;
  return std::move(contents.bytes);
}

std::string MissingPicturesNote(const std::string& folder) {
  const fs::path root(folder);
  std::error_code error;
  const bool holdsOtherData =
      fs::is_directory(root / "audio", error) || fs::exists(root / kOtherDataMark, error);
  if (!holdsOtherData || HoldsData(folder)) return "";
  const fs::path pictures = root / "art";
  if (!fs::is_directory(pictures, error)) {
    return "The pictures folder " + pictures.string() + " is missing.";
  }
  return "The pictures folder " + pictures.string() + " has no " +
         fs::path(kDataMark).filename().string() + ".";
}

const std::string& SaveDirectory() {
  return Folders().saves;
}

void SetProgramDirectory(const std::string& directory) {
  UseDataFolders(DataFolders{directory, directory, {directory}});
}

void UseDataFolders(const DataFolders& folders) {
  StoredFolders() = folders;
}
