/*
 * Copies raw 32-bit pixels row by row with no blending, flushing both surfaces first and marking
 * the target dirty after, so Cairo picks up the direct writes.
 */
#include "PixelBlock.h"

#include <algorithm>

#include "Pixels.h"

void CopyPixelBlock(cairo_surface_t* source, Rect from, cairo_surface_t* target, Point to) {
  cairo_surface_flush(source);
  cairo_surface_flush(target);
  for (int y = 0; y < from.height; ++y) {
    const uint32_t* row = PixelRow(source, from.top + y) + from.left;
    std::copy(row, row + from.width, PixelRow(target, to.y + y) + to.x);
  }
  cairo_surface_mark_dirty(target);
}
