// The game's own mouse pointers, drawn in code as 32x32 colour cursors.
#pragma once

#include <array>
#include <cstdint>

#include "platform/PlatformTypes.h"

// How many pointers there are: one cursor is made for each.
constexpr int kPointerCount = static_cast<int>(Pointer::UpArrow) + 1;

constexpr int kPointerSize = 32;

struct PointerArt {
  int hotX = 0;
  int hotY = 0;
  // Row by row, 0xAARRGGBB; alpha is 0 (transparent) or 255 (opaque).
  std::array<uint32_t, kPointerSize * kPointerSize> pixels{};
};

// The picture and hot spot of a pointer; built on first use and kept.
const PointerArt& GetPointerArt(Pointer pointer);
