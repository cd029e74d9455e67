/*
 * Blurs a Cairo image surface in place. BlurImage chooses 1 or 4 bytes per pixel from the surface
 * format and blurs each byte channel separately. For each channel, BlurChannel runs three rounds
 * of a horizontal pass over every row followed by a vertical pass over every column. BoxPass
 * replaces each sample with the rounded mean of 2r + 1 neighbours, counting anything past the
 * edges as zero.
 */
#include "Blur.h"

#include <cstdint>
#include <vector>

namespace {

// One running-sum box pass over `count` samples spaced `step` bytes apart,
// with the edges treated as transparent.
void BoxPass(uint8_t* first, int count, int step, int radius, std::vector<int>& scratch) {
  // Works from a copy, so the running sum reads the original values while the results overwrite
  // the data in place.
  scratch.assign(count, 0);
  for (int i = 0; i < count; ++i) scratch[i] = first[i * step];
  int window = 2 * radius + 1;
  int sum = 0;
  // The window is preloaded with the first `radius` samples. Each step then adds the sample
  // `radius` ahead and drops the one `radius + 1` behind. The divisor is always the full window,
  // so values fade near the edges. With radius 2 the window is 5, and a sum of 12 gives (12 + 2) /
  // 5 = 2.
  for (int i = 0; i < radius && i < count; ++i) sum += scratch[i];
  for (int i = 0; i < count; ++i) {
    if (i + radius < count) sum += scratch[i + radius];
    if (i - radius - 1 >= 0) sum -= scratch[i - radius - 1];
    first[i * step] = static_cast<uint8_t>((sum + window / 2) / window);
  }
}

void BlurChannel(uint8_t* data, int width, int height, int stride, int pixelBytes, int channel,
                 int radius) {
  std::vector<int> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y)
      BoxPass(data + y * stride + channel, width, pixelBytes, radius, scratch);
    for (int x = 0; x < width; ++x)
      BoxPass(data + x * pixelBytes + channel, height, stride, radius, scratch);
  }
}

}  // namespace

void BlurImage(cairo_surface_t* image, int radius) {
  if (radius < 1) return;
  // Pending drawing must be flushed before the raw bytes are read, and Cairo must be told
  // afterwards that they changed.
  cairo_surface_flush(image);
  // Each box pass uses half the requested radius, but never less than 1: radius 5 gives 2, and
  // radius 1 gives 1.
  int boxRadius = radius / 2 > 0 ? radius / 2 : 1;
  bool alphaOnly = cairo_image_surface_get_format(image) == CAIRO_FORMAT_A8;
  int pixelBytes = alphaOnly ? 1 : 4;
  uint8_t* data = cairo_image_surface_get_data(image);
  int width = cairo_image_surface_get_width(image);
  int height = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  for (int channel = 0; channel < pixelBytes; ++channel)
    BlurChannel(data, width, height, stride, pixelBytes, channel, boxRadius);
  cairo_surface_mark_dirty(image);
}
