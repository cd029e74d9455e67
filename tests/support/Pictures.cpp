/*
 * Reads BMP files through the game's own loader into Picture values. It also reads the file's bit
 * count straight from the header bytes, because the loaded surface does not keep it. BuiltPicture
 * finds a file by its path below the build folder. RgbOf and PrintTo split 0x00RRGGBB pixels into
 * channels and print them.
 */
#include "support/Pictures.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/Platform.h"
#include "support/HeadlessTest.h"

namespace {

// The bit count from the file's info header, which follows its 14-byte file
// header (the 40-byte kind or a later one, as SDL writes them).
int BitsPerPixel(const std::vector<char>& bytes) {
  // 14 bytes of file header, then 4 of info header size, 4 of width, 4 of height and 2 of planes,
  // so the bit count sits at offset 28.
  constexpr size_t kBitCountAt = 28;
  if (bytes.size() < kBitCountAt + 2) return 0;
  // The bytes are little-endian, and the uint8_t casts keep a high byte stored in char from
  // sign-extending.
  return uint8_t(bytes[kBitCountAt]) | uint8_t(bytes[kBitCountAt + 1]) << 8;
}

}  // namespace

std::vector<uint32_t> Picture::Area(int left, int top, int areaWidth, int areaHeight) const {
  std::vector<uint32_t> area;
  area.reserve(size_t(areaWidth) * size_t(areaHeight));
  for (int y = top; y < top + areaHeight; ++y)
    for (int x = left; x < left + areaWidth; ++x) area.push_back(At(x, y));
  return area;
}

std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file is read into memory, both for the loader and for the header read.
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  Surface surface;
  if (!LoadPictureFromMemory(surface, bytes.data(), bytes.size())) return std::nullopt;
  return Picture{surface.pictureWidth, surface.pictureHeight, BitsPerPixel(bytes),
                 std::move(surface.picture)};
}

std::optional<Picture> BuiltPicture(const std::string& relativePath) {
  return ReadPicture(BuildDirectory() / relativePath);
}

Rgb RgbOf(uint32_t pixel) {
  // For example, 0xFF8000 gives (255, 128, 0).
  return Rgb{int((pixel >> 16u) & 0xFFu), int((pixel >> 8u) & 0xFFu), int(pixel & 0xFFu)};
}

void PrintTo(const Rgb& colour, std::ostream* out) {
  *out << "(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}
