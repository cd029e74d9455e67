// The BMP pictures the build writes, read through the game's own loader into
// plain pixels for the tests to measure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  // As the file stores its pixels: the game loads nothing but 24.
  int bitsPerPixel = 0;
  // 0x00RRGGBB, row by row from the top.
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  // The colours of a rectangle, row by row.
  std::vector<uint32_t> Area(int left, int top, int areaWidth, int areaHeight) const;
};

// The picture in `file`, or nothing when the game could not load it.
std::optional<Picture> ReadPicture(const std::filesystem::path& file);

// A picture the build wrote, by its path below the build folder, such as
// "art/hs01.bmp".
std::optional<Picture> BuiltPicture(const std::string& relativePath);

// A pixel's three channels, 0..255 each.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

Rgb RgbOf(uint32_t pixel);
void PrintTo(const Rgb& colour, std::ostream* out);
