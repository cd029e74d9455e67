// A Cairo picture in memory and its saving as the game's 24-bit BMP files.
#pragma once

#include <cairo.h>

#include <filesystem>

struct Canvas {
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width = 0;
  int height = 0;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

// Writes the picture as an uncompressed 24-bit BMP (the game loads nothing
// else); reports the failure on stderr and returns false when it cannot.
bool SaveBmp(Canvas& canvas, const std::filesystem::path& file);
