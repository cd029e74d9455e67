// Screenshots: the scene as the player sees it, saved as a PNG in the
// player's pictures folder.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/UserFolders.h"
#include "platform/WindowInternal.h"

namespace fs = std::filesystem;

namespace {

// More screenshots than this in one second are not worth another name.
constexpr int kMostNamesTried = 999;

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

void Report(const std::string& folder, const std::string& reason) {
  std::fprintf(stderr, "thistlebrook: cannot save the screenshot in %s: %s\n", folder.c_str(),
               reason.c_str());
}

// "thistlebrook-2026-12-14-153012" from the local time now.
std::string NameStem() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stem[64];
  std::strftime(stem, sizeof stem, "thistlebrook-%Y-%m-%d-%H%M%S", &local);
  return stem;
}

struct ReservedFile {
  std::string path;
  int descriptor = -1;
};

// Creates the first free name of stem.png, stem-2.png, ... and opens it. The
// name is taken in the same step as it is found free, so no file is ever
// overwritten, not even one made a moment ago by another program.
std::optional<ReservedFile> ReserveName(const fs::path& folder, const std::string& stem) {
  for (int number = 1; number <= kMostNamesTried; ++number) {
    // Appended piece by piece: GCC 12 warns falsely about "-" + a string at -O3.
    std::string name = stem;
    if (number > 1) name.append("-").append(std::to_string(number));
    name.append(".png");
    const std::string path = (folder / name).string();
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor >= 0) return ReservedFile{path, descriptor};
    if (errno != EEXIST) {
      Report(folder.string(), std::strerror(errno));
      return std::nullopt;
    }
  }
  Report(folder.string(), "every name for this second is taken");
  return std::nullopt;
}

// Writes the PNG into the reserved file and closes it; false when any part
// of that failed.
bool WritePng(const SceneImage& scene, int descriptor) {
  FILE* stream = fdopen(descriptor, "wb");
  if (!stream) {
    close(descriptor);
    return false;
  }
  SDL_RWops* output = SDL_RWFromFP(stream, SDL_TRUE);
  if (!output) {
    std::fclose(stream);
    return false;
  }
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(scene.pixels.data()), scene.width,
                                         scene.height, 32, scene.width * 4, SDL_PIXELFORMAT_RGB888);
  const bool written = image && IMG_SavePNG_RW(image, output, 0) == 0;
  if (image) SDL_FreeSurface(image);
  // Closing flushes the last of the file: a full disk shows only there.
  const bool closed = SDL_RWclose(output) == 0;
  return written && closed;
}

bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && fs::is_directory(folder, error)) return true;
  Report(folder.string(), error ? error.message() : "it is not a folder");
  return false;
}

}  // namespace

void SetScreenshotFolderOverride(const std::string& folder) {
  FolderOverride() = folder;
}

std::string ScreenshotFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  const std::string pictures = PicturesFolder();
  if (pictures.empty()) return "";
  return (fs::path(pictures) / "Thistlebrook").string();
}

std::string SaveScreenshot() {
  const std::optional<SceneImage> scene = ComposeScene();
  const std::string folder = ScreenshotFolder();
  if (!scene || folder.empty()) {
    Report(folder.empty() ? "the pictures folder" : folder,
           scene ? "no home folder is known" : "no scene is shown");
    return "";
  }
  if (!MakeFolder(folder)) return "";
  const std::optional<ReservedFile> file = ReserveName(folder, NameStem());
  if (!file) return "";
  if (WritePng(*scene, file->descriptor)) return file->path;
  Report(folder, IMG_GetError());
  std::remove(file->path.c_str());
  return "";
}
