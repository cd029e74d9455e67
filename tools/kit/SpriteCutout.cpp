#include "SpriteCutout.h"

#include <algorithm>
#include <cstdint>

#include "Pixels.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A 4 x 4 ordered dither: thresholds spread evenly over the square, so a
// stipple of any density is as even as it can be.
double DitherThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

// The painted colour as it shows over black (the sprite's own darkening at
// its rim), kept off pure black so that no visible pixel vanishes.
uint32_t ShownColour(uint32_t painted) {
  uint32_t red = std::max<uint32_t>((painted >> 16u) & 0xFFu, 1u);
  uint32_t green = std::max<uint32_t>((painted >> 8u) & 0xFFu, 1u);
  uint32_t blue = std::max<uint32_t>(painted & 0xFFu, 1u);
  return kBlack | (red << 16u) | (green << 8u) | blue;
}

}  // namespace

void CutOutSprite(cairo_surface_t* sheet, cairo_surface_t* body, cairo_surface_t* shadow,
                  const SpriteShadowStyle& style, int left, int imageTop, int maskTop) {
  cairo_surface_flush(sheet);
  cairo_surface_flush(body);
  if (shadow) cairo_surface_flush(shadow);
  int width = cairo_image_surface_get_width(body);
  int height = cairo_image_surface_get_height(body);
  uint32_t shade = PackPixel(style.colour);
  for (int y = 0; y < height; ++y) {
    const uint32_t* painted = PixelRow(body, y);
    const uint8_t* cast =
        shadow ? cairo_image_surface_get_data(shadow) + y * cairo_image_surface_get_stride(shadow)
               : nullptr;
    uint32_t* image = PixelRow(sheet, imageTop + y) + left;
    uint32_t* mask = PixelRow(sheet, maskTop + y) + left;
    for (int x = 0; x < width; ++x) {
      double alpha = ((painted[x] >> 24u) & 0xFFu) / 255.0;
      double shadowAlpha = cast ? cast[x] / 255.0 : 0.0;
      if (alpha >= 0.5) {
        image[x] = ShownColour(painted[x]);
        mask[x] = kBlack;
      } else if (shadowAlpha * style.density > DitherThreshold(left + x, y)) {
        image[x] = shade | kBlack;
        mask[x] = kBlack;
      } else {
        image[x] = kBlack;
        mask[x] = kWhite;
      }
    }
  }
  cairo_surface_mark_dirty(sheet);
}
