// The BMP pictures the build writes, read through the game's own loader into
// plain pixels for the tests to measure.
#pragma once

#include <gtest/gtest.h>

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

// A built picture that a test checks, and what its failures call it.
struct BuiltFile {
  std::string name;  // such as "species 3"
  std::string path;  // below the build folder, such as "art/bs3.bmp"
};

// Runs `check(name, picture)` on each file's picture in turn. A picture that
// cannot be read or is not `width` x `height` fails without keeping the others
// from being checked, and so does a fatal failure inside `check`.
template <typename Check>
void ForEachBuiltPicture(const std::vector<BuiltFile>& files, int width, int height, Check check) {
  for (const BuiltFile& file : files) {
    const std::optional<Picture> picture = BuiltPicture(file.path);
    if (!picture || picture->width != width || picture->height != height) {
      ADD_FAILURE() << file.name << ": " << file.path << " cannot be read or is not " << width
                    << "x" << height;
      continue;
    }
    check(file.name, *picture);
  }
}

// A pixel's three channels, 0..255 each.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

Rgb RgbOf(uint32_t pixel);
void PrintTo(const Rgb& colour, std::ostream* out);
