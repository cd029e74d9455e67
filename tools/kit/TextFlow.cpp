/*
 * Parses the text into paragraphs of words, each word made of plain or bold runs. Each paragraph
 * is then laid out greedily, word by word, using Cairo advances. Drawing and measuring run the
 * same Flow pass, and draw false only skips the painting, so a measured height matches the drawn
 * one. The face is reselected for every run, and Flow brackets everything in cairo_save and
 * cairo_restore so the caller's font and source come back unchanged.
 */
#include "TextFlow.h"

#include <string>
#include <vector>

namespace {

enum class ParagraphKind { Plain, Bullet, Heading };

struct Run {
  std::string text;
  bool bold = false;
};

// A word may change face in the middle ("*Stay*:"), so it is a list of runs.
struct Word {
  std::vector<Run> runs;
};

struct Paragraph {
  ParagraphKind kind = ParagraphKind::Plain;
  std::vector<Word> words;
};

// Strips the marker from the line in place, so it never becomes a word. Only one marker is
// recognised: "- # x" is a bullet whose first word is "#".
ParagraphKind KindOf(std::string& line) {
  if (line.rfind("- ", 0) == 0) {
    line.erase(0, 2);
    return ParagraphKind::Bullet;
  }
  if (line.rfind("# ", 0) == 0) {
    line.erase(0, 2);
    return ParagraphKind::Heading;
  }
  return ParagraphKind::Plain;
}

// Splits on spaces; the bold switch carries over from word to word.
std::vector<Word> SplitWords(const std::string& line, bool& bold) {
  std::vector<Word> words;
  Word word;
  Run run{"", bold};
  auto endRun = [&] {
    if (!run.text.empty()) word.runs.push_back(run);
    run = Run{"", bold};
  };
  for (char letter : line) {
    // An asterisk closes the current run and flips the face. "*Stay*:" becomes one word with a
    // bold "Stay" run and a plain ":" run. Empty runs are dropped, so "**" leaves nothing.
    if (letter == '*') {
      endRun();
      bold = !bold;
      run.bold = bold;
    } else if (letter == ' ') {
      // Repeated spaces create no empty words, because a word is only kept once it has runs.
      endRun();
      if (!word.runs.empty()) words.push_back(word);
      word = Word{};
    } else {
      run.text += letter;
    }
  }
  endRun();
  if (!word.runs.empty()) words.push_back(word);
  return words;
}

std::vector<Paragraph> ParseParagraphs(const char* text) {
  std::vector<Paragraph> paragraphs;
  std::string all(text);
  size_t start = 0;
  // Using <= also handles the text after the last '\n'. For "a\n" the lines are "a" and "", and
  // the empty one yields no paragraph. Blank lines therefore add no extra gap.
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(start, end - start);
    Paragraph paragraph;
    paragraph.kind = KindOf(line);
    // Bold restarts off for each paragraph, so an unclosed asterisk does not carry into the next
    // one.
    bool bold = false;
    paragraph.words = SplitWords(line, bold);
    if (!paragraph.words.empty()) paragraphs.push_back(paragraph);
    start = end + 1;
  }
  return paragraphs;
}

void SelectFace(cairo_t* cr, const TextFlowStyle& style, bool bold, double size) {
  cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Advance(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// How one kind of paragraph is set: its face size, line spacing, weight and
// where its lines start.
struct Setting {
  double size;
  double lineHeight;
  bool allBold;
  double indent;
};

Setting SettingFor(ParagraphKind kind, const TextFlowStyle& style) {
  switch (kind) {
    case ParagraphKind::Heading:
      // Headings get 1.3 times their size as line height: size 15 gives 19.5.
      return Setting{style.headingSize, style.headingSize * 1.3, true, 0.0};
    case ParagraphKind::Bullet:
      return Setting{style.size, style.lineHeight, false, style.bulletIndent};
    case ParagraphKind::Plain:
      break;
  }
  return Setting{style.size, style.lineHeight, false, 0.0};
}

double WordWidth(cairo_t* cr, const Word& word, const TextFlowStyle& style,
                 const Setting& setting) {
  double width = 0;
  for (const Run& run : word.runs) {
    SelectFace(cr, style, run.bold || setting.allBold, setting.size);
    width += Advance(cr, run.text);
  }
  return width;
}

void DrawWord(cairo_t* cr, const Word& word, double x, double baseline, const TextFlowStyle& style,
              const Setting& setting) {
  for (const Run& run : word.runs) {
    bool bold = run.bold || setting.allBold;
    SelectFace(cr, style, bold, setting.size);
    SetColour(cr, bold ? style.boldColour : style.colour);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, run.text.c_str());
    x += Advance(cr, run.text);
  }
}

// A small diamond in front of the item's first line.
void DrawBullet(cairo_t* cr, double x, double middle, const TextFlowStyle& style) {
  double half = style.size * 0.2;
  cairo_move_to(cr, x, middle - half);
  cairo_line_to(cr, x + half, middle);
  cairo_line_to(cr, x, middle + half);
  cairo_line_to(cr, x - half, middle);
  cairo_close_path(cr);
  SetColour(cr, style.boldColour);
  cairo_fill(cr);
}

// Sets one paragraph from `top`; returns the y below its last line.
double FlowParagraph(cairo_t* cr, const Paragraph& paragraph, Box box, double top,
                     const TextFlowStyle& style, bool draw) {
  Setting setting = SettingFor(paragraph.kind, style);
  SelectFace(cr, style, false, setting.size);
  double space = Advance(cr, " ");
  double left = box.left + setting.indent;
  // The first baseline sits 0.78 of a line below top: 12.48 for a line height of 16.
  double baseline = top + setting.lineHeight * 0.78;
  if (draw && paragraph.kind == ParagraphKind::Bullet)
    DrawBullet(cr, box.left + setting.indent * 0.4, baseline - setting.size * 0.35, style);
  double x = left;
  for (const Word& word : paragraph.words) {
    double width = WordWidth(cr, word, style, setting);
    // The x > left test places a word wider than the box alone on its line, where it overflows
    // instead of wrapping forever.
    if (x > left && x + width > box.Right()) {
      x = left;
      baseline += setting.lineHeight;
    }
    if (draw) DrawWord(cr, word, x, baseline, style, setting);
    x += width + space;
  }
  // Undoes the 0.78 offset to get the top of the last line, then adds one line. A one-line plain
  // paragraph set from 0 returns 16.
  return baseline - setting.lineHeight * 0.78 + setting.lineHeight;
}

double Flow(cairo_t* cr, Box box, const char* text, const TextFlowStyle& style, bool draw) {
  cairo_save(cr);
  double y = box.top;
  bool first = true;
  for (const Paragraph& paragraph : ParseParagraphs(text)) {
    // The gap goes only between paragraphs, never before the first or after the last.
    if (!first) y += style.paragraphGap;
    y = FlowParagraph(cr, paragraph, box, y, style, draw);
    first = false;
  }
  cairo_restore(cr);
  return y;
}

}  // namespace

double DrawTextFlow(cairo_t* cr, Box box, const char* text, const TextFlowStyle& style) {
  return Flow(cr, box, text, style, true);
}

double MeasureTextFlow(cairo_t* cr, double width, const char* text, const TextFlowStyle& style) {
  // The box starts at y 0, so the y returned is the height itself. The box's height is never read.
  return Flow(cr, Box{0, 0, width, 0}, text, style, false);
}
