// Anti-aliased text for tooltips, label captions and message boxes, in DejaVu
// Sans (or DejaVu Serif, the menus' lettering). The platform layer's own: the
// game draws no text through it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

void OpenText();
void CloseText();

struct TextStyle {
  int pixelSize = 12;
  bool bold = false;
  Color color;
  bool serif = false;
};

// The size the text takes when drawn.
Point MeasureText(const std::string& text, const TextStyle& style);

// Blends the text onto a 0x00RRGGBB pixel buffer with (x, y) its top-left
// corner; clipped to the buffer.
void DrawTextOnPixels(uint32_t* pixels, int width, int height, int x, int y,
                      const std::string& text, const TextStyle& style);
