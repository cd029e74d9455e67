#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/FileStreams.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// Fills the pixels from the stored picture: its top-left part where the
// surface is smaller, the background where the surface reaches past it.
void ShowPicture(Surface& surface) {
  surface.width = std::max(surface.width, 0);
  surface.height = std::max(surface.height, 0);
  surface.pixels.assign(size_t(surface.width) * size_t(surface.height), surface.background);
  const int columns = std::min(surface.width, surface.pictureWidth);
  const int rows = std::min(surface.height, surface.pictureHeight);
  for (int y = 0; y < rows; ++y) {
    const uint32_t* from = surface.picture.data() + size_t(y) * size_t(surface.pictureWidth);
    std::copy(from, from + columns, surface.pixels.begin() + size_t(y) * size_t(surface.width));
  }
  surface.dirty = true;
}

// Takes a picture in, resizing the surface to it when the surface follows its
// picture's size, and shows it.
void TakePicture(Surface& surface, int width, int height, std::vector<uint32_t> pixels) {
  surface.picture = std::move(pixels);
  surface.pictureWidth = width;
  surface.pictureHeight = height;
  if (surface.takesPictureSize) {
    ResizeSurface(surface, width, height);
  } else {
    ShowPicture(surface);
  }
}

// Reads a converted 32-bit surface row by row (rows may be padded), keeping
// only the colour bytes.
std::vector<uint32_t> ReadPixels(SDL_Surface* image) {
  std::vector<uint32_t> pixels(size_t(image->w) * size_t(image->h));
  const auto* bytes = static_cast<const unsigned char*>(image->pixels);
  for (int y = 0; y < image->h; ++y) {
    uint32_t* row = pixels.data() + size_t(y) * size_t(image->w);
    std::memcpy(row, bytes + size_t(y) * size_t(image->pitch), size_t(image->w) * 4);
    for (int x = 0; x < image->w; ++x) row[x] &= 0x00FFFFFFu;
  }
  return pixels;
}

// The game's largest picture has under two million pixels; a header that
// declares far more is damaged or hostile, and the decoder would allocate it
// all before finding the file short.
constexpr int64_t kMostPicturePixels = 4096 * 4096;

// Reads the size a BMP header declares and rewinds; false when it is larger
// than any picture of the game or cannot be read.
bool DeclaredSizeFits(SDL_RWops* source) {
  constexpr int kFileHeaderBytes = 14;
  constexpr uint32_t kCoreHeaderBytes = 12;
  const Sint64 start = SDL_RWtell(source);
  if (SDL_RWseek(source, kFileHeaderBytes, RW_SEEK_CUR) < 0) return false;
  const uint32_t headerBytes = SDL_ReadLE32(source);
  int64_t width = 0;
  int64_t height = 0;
  if (headerBytes == kCoreHeaderBytes) {
    width = SDL_ReadLE16(source);
    height = SDL_ReadLE16(source);
  } else {
    width = int32_t(SDL_ReadLE32(source));
    height = int32_t(SDL_ReadLE32(source));
  }
  if (SDL_RWseek(source, start, RW_SEEK_SET) < 0) return false;
  if (width < 0) width = -width;
  if (height < 0) height = -height;
  return width * height <= kMostPicturePixels;
}

// Decodes a BMP into 0x00RRGGBB pixels; false when it cannot be read.
bool DecodePicture(SDL_RWops* source, int& width, int& height, std::vector<uint32_t>& pixels) {
  if (source == nullptr) return false;
  if (!DeclaredSizeFits(source)) {
    SDL_RWclose(source);
    return false;
  }
  SDL_Surface* loaded = SDL_LoadBMP_RW(source, 1);
  if (loaded == nullptr) return false;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) return false;
  bool locked = SDL_LockSurface(converted) == 0;
  if (locked) {
    width = converted->w;
    height = converted->h;
    pixels = ReadPixels(converted);
    SDL_UnlockSurface(converted);
  }
  SDL_FreeSurface(converted);
  return locked;
}

// What the player is told of a picture that cannot be shown: the picture,
// the folder it was looked for in, and that the game goes on without it.
std::string PictureNotLoadedMessage(const std::string& relativePath, bool found) {
  const std::filesystem::path path(DataPath(relativePath));
  const std::filesystem::path folder = path.parent_path();
  const char* const goesOn =
      " The game goes on without it; reinstalling the game puts its pictures back.";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return "Thistlebrook cannot find its pictures folder, " + folder.string() + "." + goesOn;
  }
  if (!found) {
    return "Thistlebrook cannot find the picture " + path.filename().string() +
           " in its pictures folder, " + folder.string() + "." + goesOn;
  }
  return "Thistlebrook cannot show the picture " + path.string() +
         ": it is not a picture it can read." + goesOn;
}

// A missing picture would otherwise be a black screen with no word why. The
// first in a run is told; the rest are most likely missing alike.
void ReportPictureNotLoaded(const std::string& relativePath, bool found) {
  bool& reported = Internals().pictureFailureReported;
  if (reported) return;
  reported = true;
  ShowMessage(PictureNotLoadedMessage(relativePath, found), MessageButtons::Ok,
              MessageIcon::Exclamation);
}

}  // namespace

void ResizeSurface(Surface& surface, int width, int height) {
  surface.width = width;
  surface.height = height;
  ShowPicture(surface);
}

bool LoadPicture(Surface& surface, const std::string& relativePath) {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  SaveFileStatus status = SaveFileStatus::Read;
  SDL_RWops* file = OpenFileStream(DataPath(relativePath), &status);
  if (!DecodePicture(file, width, height, pixels)) {
    ReportPictureNotLoaded(relativePath, status != SaveFileStatus::Missing);
    return false;
  }
  TakePicture(surface, width, height, std::move(pixels));
  return true;
}

bool LoadPictureFromMemory(Surface& surface, const void* bytes, size_t size) {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  if (size > size_t(INT32_MAX)) return false;
  if (!DecodePicture(SDL_RWFromConstMem(bytes, int(size)), width, height, pixels)) return false;
  TakePicture(surface, width, height, std::move(pixels));
  return true;
}

void SetPicture(Surface& surface, int width, int height, const std::vector<uint32_t>& pixels) {
  if (width < 0 || height < 0 || pixels.size() != size_t(width) * size_t(height)) return;
  TakePicture(surface, width, height, pixels);
}

void ClearPicture(Surface& surface) {
  surface.picture.clear();
  surface.pictureWidth = 0;
  surface.pictureHeight = 0;
  ShowPicture(surface);
}

void ClearSurface(Surface& surface) {
  ShowPicture(surface);
}

uint32_t PixelAt(const Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return 0;
  const size_t index = size_t(y) * size_t(surface.width) + size_t(x);
  return index < surface.pixels.size() ? surface.pixels[index] : 0;
}
