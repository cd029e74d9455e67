// Small value types shared by the whole platform layer and the game.
#pragma once

#include <cstdint>

struct Point {
  int x = 0;
  int y = 0;
};

// A rectangle given by its left-top corner and its size. The left and top
// edges are inside, the right and bottom edges outside.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

struct Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// Pixels are stored as 0x00RRGGBB.
inline uint32_t PackColor(Color color) {
  return (uint32_t{color.red} << 16) | (uint32_t{color.green} << 8) | uint32_t{color.blue};
}

// Left and top edges inside, right and bottom edges outside.
inline bool PointInRect(Rect rect, Point point) {
  return point.x >= rect.left && point.x < rect.Right() && point.y >= rect.top &&
         point.y < rect.Bottom();
}

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline Rect IntersectRects(Rect a, Rect b) {
  int left = a.left > b.left ? a.left : b.left;
  int top = a.top > b.top ? a.top : b.top;
  int right = a.Right() < b.Right() ? a.Right() : b.Right();
  int bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
  if (right <= left || bottom <= top) return Rect{left, top, 0, 0};
  return Rect{left, top, right - left, bottom - top};
}
