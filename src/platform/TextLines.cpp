// Lines of text the game writes on its own pages, through the layer's fonts.
#include <algorithm>
#include <cstdint>

#include "platform/Platform.h"
#include "platform/Text.h"

namespace {

TextStyle StyleOf(const TextLook& look) {
  TextStyle style;
  style.pixelSize = look.size;
  style.bold = look.bold;
  style.color = look.color;
  style.serif = look.serif;
  return style;
}

// Rows that really exist in the buffer, in case its size and length disagree.
int UsableRows(const std::vector<uint32_t>& pixels, int width, int height) {
  // A width of 10 and a height of 5 over 30 values gives 3 rows. Zero or negative sizes give 0.
  if (width <= 0 || height <= 0) return 0;
  return int(std::min<size_t>(size_t(height), pixels.size() / size_t(width)));
}

void DrawInto(std::vector<uint32_t>& pixels, int width, int height, Point topLeft,
              const std::string& text, const TextStyle& style) {
  const int rows = UsableRows(pixels, width, height);
  if (rows == 0) return;
  DrawTextOnPixels(pixels.data(), width, rows, topLeft.x, topLeft.y, text, style);
}

}  // namespace

// The text goes onto both the pixels and the stored picture, so repainting from the picture keeps
// it. An empty picture has no usable rows and is skipped.
void DrawTextLine(Surface& surface, Point topLeft, const std::string& text, const TextLook& look) {
  if (text.empty()) return;
  const TextStyle style = StyleOf(look);
  DrawInto(surface.pixels, surface.width, surface.height, topLeft, text, style);
  DrawInto(surface.picture, surface.pictureWidth, surface.pictureHeight, topLeft, text, style);
  surface.dirty = true;
}

int TextLineWidth(const std::string& text, const TextLook& look) {
  return MeasureText(text, StyleOf(look)).x;
}

// Later clears or repaints then show this drawing. It does nothing when the pixel count disagrees
// with width * height.
void StoreDrawingAsPicture(Surface& surface) {
  const size_t count = size_t(std::max(surface.width, 0)) * size_t(std::max(surface.height, 0));
  if (surface.pixels.size() != count) return;
  surface.picture = surface.pixels;
  surface.pictureWidth = surface.width;
  surface.pictureHeight = surface.height;
}
