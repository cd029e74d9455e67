// The gun safety page, art/10c.bmp: a framed notice on parchment hung on the
// lodge wall, the rules of safe gun handling numbered in red, a double gun
// laid open under the heading. The Back plaque stands on the wainscot.
#include <string>
#include <vector>

#include "Buttons.h"
#include "ContentFiles.h"
#include "GunAndKennelScreens.h"
#include "Panels.h"
#include "Shadow.h"
#include "state/ScreenLayout.h"

namespace gunkennel {

namespace {

// The notice ends at 10 + 386 = 396, so it hangs 8 pixels above the rail.
constexpr double kRailTop = 404.0;
constexpr Box kNotice{64, 10, 552, 386};
// Insetting the notice by 12 gives the parchment page: 528 by 362, starting at 76,22.
constexpr double kFrameWidth = 12.0;
constexpr double kRuleSize = 12.5;
// Each wrapped line moves down by kLineHeight, and each rule adds kRuleGap below its last line.
// kNumberWidth is the column that holds the numerals.
constexpr double kLineHeight = 16.5;
constexpr double kRuleGap = 5.5;
constexpr double kNumberWidth = 26.0;

// Ten rules, matching the "Ten rules" subtitle drawn in PaintHeading. The seventh rule is two
// literals joined into one string.
constexpr const char* kRules[] = {
    "Treat every gun as if it were loaded.",
    "Never point the muzzle at anything you do not intend to shoot.",
    "Keep your finger off the trigger until you are ready to fire.",
    "Be sure of your target and of what lies beyond it.",
    "Carry your gun with the safety on and the muzzle under control.",
    "Unload before you cross a fence, climb a bank or jump a ditch.",
    "Keep to your zone of fire: never swing on a low bird towards "
    "another hunter or a dog.",
    "Wear blaze orange, and protect your eyes and ears.",
    "Check that the barrel is clear; load only the right shells.",
    "Unload when you stop hunting; guns and drink never mix.",
};

Lettering RuleLettering() {
  Lettering rule = InkLettering(kRuleSize);
  rule.family = "DejaVu Serif";
  return rule;
}

// Splits the text into lines no wider than `width`, breaking between words.
std::vector<std::string> WrapWords(cairo_t* cr, const std::string& text, const Lettering& style,
                                   double width) {
  // A word is added to the current line unless the longer line would exceed `width`. An empty line
  // always takes its first word, so a single word wider than `width` still gets a line of its own.
  // Empty text yields no lines.
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && LetteringWidth(cr, longer.c_str(), style) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    // This skips the space just found. After the last word, start becomes text.size() + 1, which
    // ends the loop.
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// DrawLettering centres its text; a box exactly as wide as the ink sets it
// flush left at `left`.
void DrawFlushLeft(cairo_t* cr, double left, double top, const std::string& text,
                   const Lettering& style) {
  double width = LetteringWidth(cr, text.c_str(), style);
  DrawLettering(cr, Box{left, top, width, kLineHeight}, text.c_str(), style);
}

// Returns the top of the next rule. For example, a rule that wraps to two lines starting at top
// 100 returns 100 + 2 × 16.5 + 5.5 = 138.5.
double PaintRule(cairo_t* cr, int number, const char* rule, double left, double top, double width) {
  Lettering numeral = RuleLettering();
  numeral.bold = true;
  numeral.colour = HexColour(0x8A1A10);
  std::string label = std::to_string(number) + ".";
  double numeralWidth = LetteringWidth(cr, label.c_str(), numeral);
  // The numeral is set flush right, with its right edge 6 pixels short of the text column.
  DrawLettering(cr, Box{left + kNumberWidth - 6 - numeralWidth, top, numeralWidth, kLineHeight},
                label.c_str(), numeral);
  Lettering words = RuleLettering();
  // The wrap width leaves out the numeral column, and every wrapped line starts at the same
  // indent.
  for (const std::string& line : WrapWords(cr, rule, words, width - kNumberWidth)) {
    DrawFlushLeft(cr, left + kNumberWidth, top, line, words);
    top += kLineHeight;
  }
  return top + kRuleGap;
}

void PaintHeading(cairo_t* cr, Box page) {
  Lettering title = InkLettering(30);
  title.bold = true;
  title.colour = HexColour(0x6A140C);
  title.shadowAlpha = 0.35;
  DrawLettering(cr, Box{page.left, page.top + 12, page.width, 36}, "Gun Safety", title);
  Lettering subtitle = InkLettering(13);
  subtitle.italic = true;
  DrawLettering(cr, Box{page.left, page.top + 44, page.width, 18},
                "Ten rules for every day in the field", subtitle);
  // The 240 by 20 gun is centred at page.top + 64 and ends at + 84. PaintRules starts the rules 10
  // pixels lower, at + 94.
  Box gun{page.CentreX() - 120, page.top + 64, 240, 20};
  PaintGunWithShadow(cr, 6, gun, SoftShadow{1.5, 2, 2, 0.45});
}

void PaintRules(cairo_t* cr, Box page) {
  // 30-pixel margins on both sides, with rules numbered from 1 in array order.
  double left = page.left + 30;
  double width = page.width - 60;
  double top = page.top + 94;
  int number = 1;
  for (const char* rule : kRules) top = PaintRule(cr, number++, rule, left, top, width);
}

void PaintSignature(cairo_t* cr, Box page) {
  Lettering signature = InkLettering(12);
  signature.italic = true;
  const char* text = "\u2014 The Thistlebrook Lodge";
  // A box exactly as wide as the measured text sets the signature flush right, 30 pixels in from
  // the page's right edge.
  double width = LetteringWidth(cr, text, signature);
  DrawLettering(cr, Box{page.Right() - 30 - width, page.Bottom() - 22, width, 16}, text, signature);
}

// The frame is painted after the parchment so it covers the page's edge, and the texts go on last.
// The fixed seeds make every run give the same picture.
void PaintNotice(cairo_t* cr) {
  Box notice = kNotice;
  Box page = InsetBox(notice, kFrameWidth);
  DrawBoxShadow(cr, notice, 0, SoftShadow{4, 6, 8, 0.7});
  PaintParchment(cr, page, 0, 1011);
  PaintWalnutFrame(cr, notice, page, 1012);
  PaintHeading(cr, page);
  PaintRules(cr, page);
  PaintSignature(cr, page);
}

}  // namespace

bool MakeGunSafetyPage(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  PaintLodgeWall(canvas.cr, kRailTop, 1001);
  PaintNotice(canvas.cr);
  DrawPlaqueButton(canvas.cr, BoxOf(layout::kGunSafetyBack), "Back", 1021);
  FinishPicture(canvas, 1031);
  // FinishPicture runs before saving, and the result is SaveBmp's.
  return SaveBmp(canvas, ArtFile(outputDir, "10c.bmp"));
}

}  // namespace gunkennel
