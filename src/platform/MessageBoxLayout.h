// Where everything of the game's own message box goes: the panel centred on
// the screen, its caption, the parchment sheet with the icon and the text, and
// the buttons. Pure arithmetic on sizes, so it is the same in every
// presentation; the text is wrapped by a measuring function given to it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/PlatformTypes.h"

struct MessageBoxButton {
  Rect rect;
  MessageAnswer answer = MessageAnswer::Ok;
  const char* label = "";
};

struct MessageBoxLayout {
  Rect box;      // the whole panel, in screen pixels
  Rect caption;  // the strip along the top that holds the program's title
  Rect sheet;    // the parchment that holds the icon and the text
  Rect icon;     // empty when the box has no icon
  Rect text;     // the wrapped lines, top-left aligned
  int buttonCount = 0;
  std::array<MessageBoxButton, 2> buttons{};
};

// The widest a line of text may be in a box with this icon.
int MessageTextWidthLimit(MessageIcon icon);

// The layout for text of the given size (its widest line and all its lines'
// height), centred on a screen of the given size.
MessageBoxLayout LayOutMessageBox(Point screenSize, Point textSize, MessageButtons buttons,
                                  MessageIcon icon);

// The index of the button under a point in screen pixels, or -1.
int MessageButtonAt(const MessageBoxLayout& layout, Point screen);

// Splits the text into the lines of the box: every line break of the text
// (CR LF, LF or CR) starts a new line, and a line wider than `widthLimit` is
// wrapped between words, or inside a word that is too wide by itself.
// `measure` gives the drawn width of a piece of text.
using TextMeasure = std::function<int(const std::string&)>;
std::vector<std::string> WrapMessageText(const std::string& text, int widthLimit,
                                         const TextMeasure& measure);
