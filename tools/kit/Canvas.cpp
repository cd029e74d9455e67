#include "Canvas.h"

#include <SDL.h>

#include <cstdio>

Canvas::Canvas(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(surface)) {}

Canvas::~Canvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

bool SaveBmp(Canvas& canvas, const std::filesystem::path& file) {
  cairo_surface_flush(canvas.surface);
  // Cairo's ARGB32 is SDL's ARGB8888 in native byte order: wrap it, then
  // drop the alpha byte, because a 32-bit BMP is not what the game expects.
  SDL_Surface* wrapped = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(canvas.surface), canvas.width, canvas.height, 32,
      cairo_image_surface_get_stride(canvas.surface), SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* packed =
      wrapped ? SDL_ConvertSurfaceFormat(wrapped, SDL_PIXELFORMAT_BGR24, 0) : nullptr;
  bool saved = packed && SDL_SaveBMP(packed, file.string().c_str()) == 0;
  if (!saved) std::fprintf(stderr, "cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
  SDL_FreeSurface(packed);
  SDL_FreeSurface(wrapped);
  return saved;
}
