/*
 * Rescales the bird sheet with a separable area filter: AxisTaps works out, for one axis, which
 * source pixels each new pixel overlaps and by how much, ScaleAcross uses the horizontal taps to
 * filter every source row into unrounded float channels, and AreaScale combines those rows with
 * the vertical taps and packs the sums back into 0xRRGGBB pixels. ScaleBirdSheet runs this over
 * the sheet's fixed region, sharpens the scaled masks into pure black or white with the image
 * zeroed under white, then copies the result into the surface's top-left corner and marks it
 * dirty.
 */
#include "shooting/SheetScaling.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "state/Numbers.h"

namespace {

// The source pixels that one new pixel covers along an axis, and how much of
// it each covers; the weights of one new pixel sum to 1.
struct Taps {
  std::vector<int> first;   // first source index of each new pixel
  std::vector<int> count;   // source pixels it covers
  std::vector<int> offset;  // where its weights start in `weights`
  std::vector<float> weights;
};

Taps AxisTaps(int size, int newSize) {
  Taps taps;
  const double step = double(size) / double(newSize);
  for (int d = 0; d < newSize; ++d) {
    const double from = d * step;
    const double to = (d + 1) * step;
    // The clamps keep indices inside the source when rounding pushes an edge past it, and they
    // keep last at or above first, so every new pixel covers at least one source pixel.
    const int first = std::clamp(int(std::floor(from)), 0, size - 1);
    const int last = std::clamp(int(std::ceil(to)) - 1, first, size - 1);
    taps.first.push_back(first);
    taps.count.push_back(last - first + 1);
    taps.offset.push_back(int(taps.weights.size()));
    for (int s = first; s <= last; ++s) {
      const double overlap = std::min(to, double(s + 1)) - std::max(from, double(s));
      // A tap whose overlap comes out negative after the clamps gets weight 0 instead of a
      // negative weight.
      taps.weights.push_back(float(std::max(overlap, 0.0) / step));
    }
  }
  return taps;
}

// Only the low three bytes of a pixel are read, and Pack writes the top byte as 0.
constexpr int kChannels = 3;

float Channel(uint32_t pixel, int channel) {
  // Channel 0 is bits 16..23 and channel 2 is bits 0..7, so 0x00FF8000 reads as 255, 128, 0.
  return float((pixel >> (8 * (kChannels - 1 - channel))) & 0xFFu);
}

uint32_t Pack(const float* channels) {
  uint32_t pixel = 0;
  for (int c = 0; c < kChannels; ++c) {
    // The clamp matters because SharpenMasks divides by coverage, which can push a channel past
    // 255.
    const long value = std::clamp(std::lrint(channels[c]), 0L, 255L);
    pixel = (pixel << 8) | uint32_t(value);
  }
  return pixel;
}

// Each source row filtered across to the new width, as separate channels.
std::vector<float> ScaleAcross(const uint32_t* pixels, int height, int stride, int newWidth,
                               const Taps& taps) {
  // Kept as floats so the vertical pass sums exact values rather than bytes that were already
  // rounded.
  std::vector<float> rows(size_t(height) * size_t(newWidth) * kChannels, 0.0f);
  for (int y = 0; y < height; ++y) {
    const uint32_t* from = pixels + size_t(y) * size_t(stride);
    float* to = rows.data() + size_t(y) * size_t(newWidth) * kChannels;
    for (int x = 0; x < newWidth; ++x) {
      // The weights of all new pixels share one array, and offset[x] marks where column x's
      // weights begin.
      const float* weights = taps.weights.data() + taps.offset[size_t(x)];
      const uint32_t* source = from + taps.first[size_t(x)];
      float sums[kChannels] = {0, 0, 0};
      for (int t = 0; t < taps.count[size_t(x)]; ++t) {
        for (int c = 0; c < kChannels; ++c) sums[c] += weights[t] * Channel(source[t], c);
      }
      std::copy(sums, sums + kChannels, to + size_t(x) * kChannels);
    }
  }
  return rows;
}

// Treats the mask below each image pixel as the bird's coverage of that
// pixel: half covered or more draws the bird, in its own colour (the filter
// mixed it with the black around the bird), anything less draws background.
void SharpenMasks(std::vector<uint32_t>& scaled, int width, int imageRows) {
  // Only the top imageRows rows hold images, and the mask of pixel (x, y) lies imageRows rows
  // lower, mirroring the sheet's layout.
  for (size_t y = 0; y < size_t(imageRows); ++y) {
    for (size_t x = 0; x < size_t(width); ++x) {
      uint32_t& image = scaled[y * size_t(width) + x];
      uint32_t& mask = scaled[(y + size_t(imageRows)) * size_t(width) + x];
      const float white = (Channel(mask, 0) + Channel(mask, 1) + Channel(mask, 2)) / 3.0f;
      // A black mask means fully covered, so a grey mask of 0x404040 gives white 64 and coverage
      // 0.749.
      const float coverage = 1.0f - white / 255.0f;
      if (coverage < 0.5f) {
        // A white mask over a black image makes the AND step keep the background and the OR step
        // add nothing.
        mask = 0x00FFFFFFu;
        image = 0;
        continue;
      }
      float colour[kChannels];
      // Dividing by coverage undoes the mixing with black, so a channel of 90 at coverage 0.75
      // becomes 120.
      for (int c = 0; c < kChannels; ++c) colour[c] = Channel(image, c) / coverage;
      mask = 0;
      image = Pack(colour);
    }
  }
}

}  // namespace

std::vector<uint32_t> AreaScale(const uint32_t* pixels, int width, int height, int stride,
                                int newWidth, int newHeight) {
  // An empty result tells ScaleBirdSheet to leave the sheet unchanged.
  if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0) return {};
  const Taps across = AxisTaps(width, newWidth);
  const Taps down = AxisTaps(height, newHeight);
  const std::vector<float> rows = ScaleAcross(pixels, height, stride, newWidth, across);
  const size_t rowLength = size_t(newWidth) * kChannels;
  std::vector<uint32_t> scaled(size_t(newWidth) * size_t(newHeight));
  std::vector<float> sums(rowLength);
  // This is the vertical pass: each output row is the weighted sum of the filtered source rows it
  // covers, built one channel value at a time before being packed.
  for (int y = 0; y < newHeight; ++y) {
    std::fill(sums.begin(), sums.end(), 0.0f);
    for (int t = 0; t < down.count[size_t(y)]; ++t) {
      const float weight = down.weights[size_t(down.offset[size_t(y)] + t)];
      const float* row = rows.data() + size_t(down.first[size_t(y)] + t) * rowLength;
      for (size_t i = 0; i < rowLength; ++i) sums[i] += weight * row[i];
    }
    uint32_t* to = scaled.data() + size_t(y) * size_t(newWidth);
    for (int x = 0; x < newWidth; ++x) to[x] = Pack(sums.data() + size_t(x) * kChannels);
  }
  return scaled;
}

void ScaleBirdSheet(Surface& sheet, int birdSize) {
  // Only the fixed 1152x1024 region is scaled; a smaller surface is scaled at whatever size it
  // has.
  const int width = std::min(sheet.width, kBirdSheetWidth);
  const int height = std::min(sheet.height, kBirdSheetHeight);
  if (width <= 0 || height <= 0 || birdSize <= 0) return;
  // If the pixel buffer is shorter than the surface claims, nothing is done.
  if (sheet.pixels.size() < size_t(sheet.width) * size_t(sheet.height)) return;
  // For example, a birdSize of 48 gives a scale of 0.75 and turns the 1152x1024 region into
  // 864x768.
  const float scale = float(birdSize) / float(kBirdCell);
  const int newWidth = RoundHalfEven(double(width) * scale);
  const int newHeight = RoundHalfEven(double(height) * scale);
  std::vector<uint32_t> scaled =
      AreaScale(sheet.pixels.data(), width, height, sheet.width, newWidth, newHeight);
  if (scaled.empty()) return;
  // Masks are sharpened only when the full sheet height was scaled, because only then does the
  // mask half start at exactly newHeight / 2 (384 rows at the 0.75 example).
  if (height == kBirdSheetHeight) SharpenMasks(scaled, newWidth, newHeight / 2);
  // When the sheet is enlarged, the parts that fall outside the surface are dropped; when it is
  // shrunk, the surface beyond the result keeps its old pixels.
  const int columns = std::min(newWidth, sheet.width);
  const int rows = std::min(newHeight, sheet.height);
  for (int y = 0; y < rows; ++y) {
    const uint32_t* from = scaled.data() + size_t(y) * size_t(newWidth);
    std::copy(from, from + columns, sheet.pixels.begin() + size_t(y) * size_t(sheet.width));
  }
  sheet.dirty = true;
}
