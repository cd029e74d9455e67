// Benchmark surfaces filled with a fixed scramble, so that no copy can be
// skipped or shortened because the pixels repeat.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Platform.h"

inline Surface PatternSurface(int width, int height) {
  Surface surface;
  surface.width = width;
  surface.height = height;
  surface.pixels.resize(size_t(width) * size_t(height));
  for (size_t i = 0; i < surface.pixels.size(); ++i) {
    surface.pixels[i] = uint32_t(i * 2654435761u) & 0x00FFFFFFu;
  }
  return surface;
}
