/*
 * Turns a soft-edged painting into a hard-edged sprite: PaintSpriteCell paints a transparent cell,
 * AddDarkRim snaps each pixel to inside or outside at half coverage and rings the figure with its
 * neighbours' darkened colour, and StampRimmedSprite writes the image and mask into a sheet. The
 * passes that touch pixels directly flush before reading and mark the written surface dirty after.
 */
#include "RimmedSprites.h"

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

bool IsInside(uint32_t pixel) {
  // Alpha 128 or more counts as inside: an edge pixel 60% covered, alpha 153, is kept.
  return (pixel >> 24u) >= 128u;
}

// Premultiplied colour is exactly the colour laid over black.
uint32_t OverBlack(uint32_t pixel) {
  // A full red pixel at alpha 153 stores red 153, so it becomes opaque dark red.
  return kOpaqueBlack | (pixel & 0x00FFFFFFu);
}

// The mean colour of the inside neighbours of (x, y), darkened; fully
// transparent when none of the eight neighbours is inside.
uint32_t RimColour(const std::vector<uint32_t>& pixels, int width, int height, int x, int y,
                   double darkness) {
  double red = 0.0, green = 0.0, blue = 0.0;
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
      uint32_t neighbour = pixels[ny * width + nx];
      if (!IsInside(neighbour)) continue;
      red += (neighbour >> 16u) & 0xFFu;
      green += (neighbour >> 8u) & 0xFFu;
      blue += neighbour & 0xFFu;
      ++count;
    }
  }
  if (count == 0) return 0;
  // One factor both averages and darkens: inside neighbours with red 200 and 100 at darkness 0.5
  // give red 75.
  double scale = (1.0 - darkness) / count;
  return kOpaqueBlack | (uint32_t(red * scale) << 16u) | (uint32_t(green * scale) << 8u) |
         uint32_t(blue * scale);
}

}  // namespace

Image PaintSpriteCell(int width, int height, const std::function<void(cairo_t*)>& painter) {
  Image cell(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cr = cairo_create(cell.get());
  painter(cr);
  cairo_destroy(cr);
  cairo_surface_flush(cell.get());
  return cell;
}

void AddDarkRim(cairo_surface_t* cell, double darkness) {
  cairo_surface_flush(cell);
  int width = cairo_image_surface_get_width(cell);
  int height = cairo_image_surface_get_height(cell);
  // Reading from a copy keeps rim colours based on the original figure; rim pixels written in
  // place would count as inside, and the rim would spread across the cell.
  std::vector<uint32_t> before(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = PixelRow(cell, y);
    for (int x = 0; x < width; ++x) before[y * width + x] = row[x];
  }
  for (int y = 0; y < height; ++y) {
    uint32_t* row = PixelRow(cell, y);
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = before[y * width + x];
      row[x] =
          IsInside(pixel) ? OverBlack(pixel) : RimColour(before, width, height, x, y, darkness);
    }
  }
  cairo_surface_mark_dirty(cell);
}

void StampRimmedSprite(cairo_surface_t* sheet, cairo_surface_t* cell, int imageX, int imageY,
                       int maskX, int maskY) {
  constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
  cairo_surface_flush(cell);
  cairo_surface_flush(sheet);
  int width = cairo_image_surface_get_width(cell);
  int height = cairo_image_surface_get_height(cell);
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = PixelRow(cell, y);
    uint32_t* image = PixelRow(sheet, imageY + y) + imageX;
    uint32_t* mask = PixelRow(sheet, maskY + y) + maskX;
    for (int x = 0; x < width; ++x) {
      bool inside = IsInside(source[x]);
      // Outside, the black image and white mask leave the ground unchanged under AND then OR;
      // inside, the black mask clears the ground for the colour.
      image[x] = inside ? OverBlack(source[x]) : kOpaqueBlack;
      mask[x] = inside ? kOpaqueBlack : kOpaqueWhite;
    }
  }
  cairo_surface_mark_dirty(sheet);
}
