// Per-pixel painting for what paths cannot do well: noise textures, grain,
// and tinting a finished picture.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Rgb.h"

struct ImageRelease {
  void operator()(cairo_surface_t* image) const { cairo_surface_destroy(image); }
};

// An image surface that releases itself.
using Image = std::unique_ptr<cairo_surface_t, ImageRelease>;

inline uint8_t ChannelByte(double value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5);
}

// Cairo stores premultiplied ARGB in native 32-bit words.
inline uint32_t PackPixel(Rgb colour, double alpha = 1.0) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  return (uint32_t{ChannelByte(alpha)} << 24u) |
         (uint32_t{ChannelByte(colour.red * alpha)} << 16u) |
         (uint32_t{ChannelByte(colour.green * alpha)} << 8u) |
         uint32_t{ChannelByte(colour.blue * alpha)};
}

// Only meaningful for opaque pixels, which is all the finishing passes see.
inline Rgb UnpackPixel(uint32_t pixel) {
  return Rgb{((pixel >> 16u) & 0xFFu) / 255.0, ((pixel >> 8u) & 0xFFu) / 255.0,
             (pixel & 0xFFu) / 255.0};
}

inline uint32_t* PixelRow(cairo_surface_t* image, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image) +
                                     y * cairo_image_surface_get_stride(image));
}

// A new opaque image of the given size, pixel (x, y) coloured shade(x, y).
template <typename Shade>
Image MakePixelImage(int width, int height, Shade shade) {
  Image image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_surface_flush(image.get());
  for (int y = 0; y < height; ++y) {
    uint32_t* row = PixelRow(image.get(), y);
    for (int x = 0; x < width; ++x) row[x] = PackPixel(shade(x, y));
  }
  cairo_surface_mark_dirty(image.get());
  return image;
}

struct PixelPaint {
  Rgb colour;
  double alpha = 1.0;
};

// The same with transparency: shade(x, y) gives a PixelPaint.
template <typename Shade>
Image MakeTranslucentImage(int width, int height, Shade shade) {
  Image image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_surface_flush(image.get());
  for (int y = 0; y < height; ++y) {
    uint32_t* row = PixelRow(image.get(), y);
    for (int x = 0; x < width; ++x) {
      PixelPaint paint = shade(x, y);
      row[x] = PackPixel(paint.colour, paint.alpha);
    }
  }
  cairo_surface_mark_dirty(image.get());
  return image;
}

// Replaces each opaque pixel of an image by recolour(x, y, colour).
template <typename Recolour>
void RecolourPixels(cairo_surface_t* image, Recolour recolour) {
  cairo_surface_flush(image);
  int width = cairo_image_surface_get_width(image);
  int height = cairo_image_surface_get_height(image);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = PixelRow(image, y);
    for (int x = 0; x < width; ++x) row[x] = PackPixel(recolour(x, y, UnpackPixel(row[x])));
  }
  cairo_surface_mark_dirty(image);
}
