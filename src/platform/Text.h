// Anti-aliased text for tooltips, label captions, message boxes and the lines
// the game writes on its pages (DrawTextLine), in DejaVu Sans (or DejaVu
// Serif, the menus' lettering). A face that cannot be opened draws nothing and
// measures nothing, so a machine without the fonts runs text-less.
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
