#include "platform/MessageBoxLayout.h"

#include <algorithm>

namespace {

// The panel never takes more than about three quarters of the 640-pixel
// scene, and never so little that its caption and two buttons crowd.
constexpr int kWidestBox = 460;
constexpr int kNarrowestBox = 280;
// The leather shows this much around the parchment at the sides; the
// caption strip above it and the button row below it are taller.
constexpr int kSideBorder = 14;
constexpr int kCaptionHeight = 34;
constexpr int kButtonRowHeight = 52;
constexpr int kSheetPadding = 14;
constexpr int kIconSize = 36;
constexpr int kIconGap = 14;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 16;
constexpr int kButtonTopMargin = 12;

int IconSpace(MessageIcon icon) {
  return icon == MessageIcon::None ? 0 : kIconSize + kIconGap;
}

// Non-negative halves only, so integer division is the floor.
int CentredStart(int outerStart, int outerSize, int innerSize) {
  return outerStart + std::max(outerSize - innerSize, 0) / 2;
}

void PlaceButtons(MessageBoxLayout& layout, MessageButtons buttons) {
  if (buttons == MessageButtons::YesNo) {
    layout.buttonCount = 2;
    layout.buttons[0].answer = MessageAnswer::Yes;
    layout.buttons[0].label = "Yes";
    layout.buttons[1].answer = MessageAnswer::No;
    layout.buttons[1].label = "No";
  } else {
    layout.buttonCount = 1;
    layout.buttons[0].answer = MessageAnswer::Ok;
    layout.buttons[0].label = "OK";
  }
  const int rowWidth = layout.buttonCount * kButtonWidth + (layout.buttonCount - 1) * kButtonGap;
  const int left = CentredStart(layout.box.left, layout.box.width, rowWidth);
  const int top = layout.sheet.Bottom() + kButtonTopMargin;
  for (int i = 0; i < layout.buttonCount; ++i) {
    layout.buttons[size_t(i)].rect =
        Rect{left + i * (kButtonWidth + kButtonGap), top, kButtonWidth, kButtonHeight};
  }
}

// The icon sits at the sheet's top left; text shorter than the icon is
// centred on it, and a narrow text block is centred in the space beside it.
void PlaceSheetContent(MessageBoxLayout& layout, Point textSize, MessageIcon icon) {
  const Rect& sheet = layout.sheet;
  const int contentTop = sheet.top + kSheetPadding;
  int textLeft = sheet.left + kSheetPadding;
  int textTop = contentTop;
  if (icon != MessageIcon::None) {
    layout.icon = Rect{textLeft, contentTop, kIconSize, kIconSize};
    textLeft += kIconSize + kIconGap;
    if (textSize.y < kIconSize) textTop = CentredStart(contentTop, kIconSize, textSize.y);
  }
  const int textSpace = sheet.Right() - kSheetPadding - textLeft;
  layout.text =
      Rect{CentredStart(textLeft, textSpace, textSize.x), textTop, textSize.x, textSize.y};
}

}  // namespace

int MessageTextWidthLimit(MessageIcon icon) {
  return kWidestBox - 2 * kSideBorder - 2 * kSheetPadding - IconSpace(icon);
}

MessageBoxLayout LayOutMessageBox(Point screenSize, Point textSize, MessageButtons buttons,
                                  MessageIcon icon) {
  const int iconHeight = icon == MessageIcon::None ? 0 : kIconSize;
  const int contentWidth = IconSpace(icon) + textSize.x;
  const int contentHeight = std::max(textSize.y, iconHeight);
  const int width =
      std::clamp(contentWidth + 2 * (kSideBorder + kSheetPadding), kNarrowestBox, kWidestBox);
  const int sheetHeight = contentHeight + 2 * kSheetPadding;
  const int height = kCaptionHeight + sheetHeight + kButtonRowHeight;

  MessageBoxLayout layout;
  layout.box = Rect{CentredStart(0, screenSize.x, width), CentredStart(0, screenSize.y, height),
                    width, height};
  layout.caption = Rect{layout.box.left, layout.box.top, width, kCaptionHeight};
  layout.sheet = Rect{layout.box.left + kSideBorder, layout.caption.Bottom(),
                      width - 2 * kSideBorder, sheetHeight};
  PlaceSheetContent(layout, textSize, icon);
  PlaceButtons(layout, buttons);
  return layout;
}

int MessageButtonAt(const MessageBoxLayout& layout, Point screen) {
  for (int i = 0; i < layout.buttonCount; ++i) {
    if (PointInRect(layout.buttons[size_t(i)].rect, screen)) return i;
  }
  return -1;
}

namespace {

// The text's own lines, whatever line ends it uses.
std::vector<std::string> SplitAtLineBreaks(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// The longest start of `word` that fits, cut between whole UTF-8 characters;
// at least one character, so that wrapping always goes forward.
size_t FittingPrefix(const std::string& word, int widthLimit, const TextMeasure& measure) {
  size_t fitting = 0;
  for (size_t end = 1; end <= word.size(); ++end) {
    const bool characterEnds =
        end == word.size() || (static_cast<unsigned char>(word[end]) & 0xC0) != 0x80;
    if (!characterEnds) continue;
    if (fitting > 0 && measure(word.substr(0, end)) > widthLimit) break;
    fitting = end;
  }
  return fitting;
}

// Places one word: on the current line if it fits there, else on new lines,
// cut into pieces while it is wider than a line by itself.
void AddWord(std::vector<std::string>& lines, std::string& line, std::string word,
             const std::string& gap, int widthLimit, const TextMeasure& measure) {
  if (!line.empty() && measure(line + gap + word) <= widthLimit) {
    line += gap + word;
    return;
  }
  if (!line.empty()) lines.push_back(line);
  while (measure(word) > widthLimit) {
    const size_t cut = FittingPrefix(word, widthLimit, measure);
    if (cut >= word.size()) break;
    lines.push_back(word.substr(0, cut));
    word.erase(0, cut);
  }
  line = word;
}

// Wraps one of the text's lines. Spaces inside a line are kept as written
// (the texts use double spaces after a full stop, and some start with a
// space); the spaces where a line is broken, and at its end, are dropped.
void WrapLine(const std::string& text, int widthLimit, const TextMeasure& measure,
              std::vector<std::string>& lines) {
  if (measure(text) <= widthLimit) {
    lines.push_back(text);
    return;
  }
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    const size_t wordStart = std::min(text.find_first_not_of(' ', i), text.size());
    if (wordStart == text.size()) break;
    const size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    const std::string gap = text.substr(i, wordStart - i);
    const std::string word = text.substr(wordStart, wordEnd - wordStart);
    if (i == 0) {
      AddWord(lines, line, gap + word, "", widthLimit, measure);
    } else {
      AddWord(lines, line, word, gap, widthLimit, measure);
    }
    i = wordEnd;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapMessageText(const std::string& text, int widthLimit,
                                         const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (const std::string& own : SplitAtLineBreaks(text)) WrapLine(own, widthLimit, measure, lines);
  return lines;
}
