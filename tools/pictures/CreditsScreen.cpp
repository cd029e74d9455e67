// The credits screen, art/if06.bmp: a tooled leather panel, like the main
// menu's title, naming who made the game and how, with the gilt thistle
// below; the back plaque stands on the wainscot.
#include <utility>

#include "Brass.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "InfoScreenLook.h"
#include "InfoScreens.h"
#include "LodgeWall.h"
#include "Panels.h"
#include "Shadow.h"
#include "scenery/common/GiltTooling.h"
#include "state/ScreenLayout.h"

namespace {

// Every lettering box takes its left edge and width from this panel, but the heights in
// PaintCredits (44, 96, 128, 142) are fixed screen rows, not offsets from its top, so moving the
// top or changing the height needs them moved too.
constexpr Box kPanel{110, 18, 420, 366};
constexpr Rgb kLeather = HexColour(0x6E2A1C);

// One credit line: size is both the lettering size and, plus 6, the height of its box, and
// gapBefore is extra space added above it.
struct CreditLine {
  const char* text;
  double size;
  bool italic;
  double gapBefore;
};

constexpr CreditLine kLines[] = {
    {"Made by the Thistlebrook team", 17, false, 0},
    {"Every picture drawn and every sound made", 13.5, true, 16},
    {"by the game's own content generator", 13.5, true, 0},
    {"Lettering in the DejaVu fonts", 13.5, true, 12},
    {"Built with SDL2 and Cairo", 13.5, true, 12},
};

void PaintCredits(cairo_t* cr, Box panel) {
  DrawLettering(cr, Box{panel.left, 44, panel.width, 50}, "Thistlebrook", GiltHeading(42));
  DrawLettering(cr, Box{panel.left, 96, panel.width, 22}, "Upland Bird Hunting",
                LeatherLabel(16, true));
  PaintGiltRule(cr, Spot{panel.CentreX(), 128}, 130);
  // The lines stack downwards from here: 142 + 23 ends the first at 165, then 181 to 200.5, 200.5
  // to 220, 232 to 251.5 and 263.5 to 283.
  double y = 142;
  for (const CreditLine& line : kLines) {
    y += line.gapBefore;
    Lettering style = LeatherLabel(line.size, line.italic);
    // Each line is fitted to a width of 370 pixels, 50 less than the panel, with the line's own
    // size and slant as the starting style.
    DrawLettering(cr, Box{panel.left, y, panel.width, line.size + 6}, line.text,
                  FitLettering(cr, line.text, style, panel.width - 50));
    y += line.size + 6;
  }
}

void PaintPanel(cairo_t* cr) {
  Box panel = kPanel;
  // The shadow goes down first so the leather panel covers all of it but the offset edge.
  DrawBoxShadow(cr, panel, 10, SoftShadow{4, 6, 8, 0.65});
  PaintLeatherPanel(cr, panel, 10, 801, kLeather);
  // The pairs give the left edge a direction of 1 and the right edge -1, and the last argument is
  // 1 at the top and -1 at the bottom, so the four calls reach all four corners.
  for (auto [x, directionX] : {std::pair{panel.left, 1}, std::pair{panel.Right(), -1}}) {
    DrawCornerGuard(cr, x, panel.top, 26, directionX, 1);
    DrawCornerGuard(cr, x, panel.Bottom(), 26, directionX, -1);
  }
  PaintCredits(cr, panel);
  PaintGiltThistle(cr, Spot{panel.CentreX() + 3, panel.Bottom() - 22}, 76, 811);
}

}  // namespace

// Wall, panel, back plaque, then the finishing pass, in that order, each painted over the last;
// the result is whether the file was saved.
bool MakeCreditsScreen(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  cairo_t* cr = canvas.cr;
  PaintLodgeWall(cr, Box{0, 0, layout::kScreenWidth, layout::kScreenHeight}, kInfoRailTop, 802);
  PaintPanel(cr);
  DrawBackPlaque(cr, layout::kCreditsBack, 803);
  FinishMenuPicture(canvas, 804);
  return SaveBmp(canvas, ArtFile(outputDir, "if06.bmp"));
}
