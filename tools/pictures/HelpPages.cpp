// The help screen, art/help00.bmp, and its four pages, art/help01.bmp to
// art/help04.bmp. All five share one frame: four framed pictures along the
// top that turn to the pages (the current one marked in gilt, since their
// hotspots stay live on every page), a leather spine at the left carrying
// the page's name, the open parchment that the page is written on, and the
// plaque back to the main menu.
#include <numbers>
#include <string>

#include "Brass.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "Frames.h"
#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "InfoScreens.h"
#include "LodgeWall.h"
#include "Panels.h"
#include "Shadow.h"
#include "scenery/help/HelpFieldSketch.h"
#include "scenery/help/HelpMapSketch.h"
#include "scenery/help/HelpShootingSketch.h"
#include "scenery/land/SkiesAndRanges.h"
#include "scenery/scenes/MenuScenes.h"
#include "state/ScreenLayout.h"

namespace {

constexpr Box kSpine{12, 140, 84, 262};
constexpr Box kPage{104, 140, 524, 332};
constexpr double kPageMargin = 16.0;
constexpr Rgb kLeather = HexColour(0x6E2A1C);
constexpr Rgb kGilt = HexColour(0xF2D27A);

struct HelpPage {
  const char* file;
  const char* name;  // on the spine
  int button;        // the page button marked as current; 0 for none
  void (*body)(cairo_t*, Box);
};

constexpr HelpPage kPages[] = {
    {"help00.bmp", "Field Guide", 0, PaintHelpIntroduction},
    {"help01.bmp", "Walking", 1, PaintHelpWalking},
    {"help02.bmp", "Your Dog", 2, PaintHelpDog},
    {"help03.bmp", "Shooting", 3, PaintHelpShooting},
    {"help04.bmp", "Maps & Keys", 4, PaintHelpMapAndKeys},
};

void PaintMapButtonScene(cairo_t* cr, Box box) {
  PaintAreaMapSketch(cr, box, 4.0, true);
}

struct PageButton {
  const char* caption;
  void (*scene)(cairo_t*, Box);
};

constexpr PageButton kButtons[] = {
    {"Walking", PaintFieldRouteSketch},
    {"Your Dog", PaintKennelScene},
    {"Shooting", PaintShootingSketch},
    {"Maps & Keys", PaintMapButtonScene},
};

// The current page's button: a gilt line round its frame with a warm glow.
void MarkCurrentButton(cairo_t* cr, Box frame) {
  PaintGlow(cr, Spot{frame.CentreX(), frame.CentreY()}, frame.width * 0.75, kGilt, 0.35);
  Box ring = InsetBox(frame, -2.5);
  cairo_rectangle(cr, ring.left, ring.top, ring.width, ring.height);
  cairo_set_line_width(cr, 2.0);
  SetColour(cr, kGilt);
  cairo_stroke(cr);
}

// A brass arrow under the current page's button, pointing down at the page.
void PaintPointerBelow(cairo_t* cr, Box frame) {
  double x = frame.CentreX();
  double top = frame.Bottom() + 2;
  auto arrow = [&](cairo_t* target) {
    cairo_move_to(target, x - 9, top);
    cairo_line_to(target, x + 9, top);
    cairo_line_to(target, x, top + 9);
    cairo_close_path(target);
  };
  DrawSoftShadow(
      cr, Box{x - 10, top, 20, 10},
      [&](cairo_t* maskCr) {
        arrow(maskCr);
        cairo_fill(maskCr);
      },
      SoftShadow{1, 1.5, 1, 0.6});
  arrow(cr);
  cairo_pattern_t* brass = MakeBrassGradient(Box{x - 9, top, 18, 9});
  cairo_set_source(cr, brass);
  cairo_fill(cr);
  cairo_pattern_destroy(brass);
}

void PaintPageButtons(cairo_t* cr, int current) {
  for (int index = 1; index <= 4; ++index) {
    Box frame = BoxOf(layout::kHelp[index]);
    const PageButton& button = kButtons[index - 1];
    if (index == current) MarkCurrentButton(cr, frame);
    DrawFramedPicture(cr, frame, button.scene, button.caption);
  }
  if (current > 0) PaintPointerBelow(cr, BoxOf(layout::kHelp[current]));
}

// The page's name runs up the leather spine in gilt capitals.
void PaintSpine(cairo_t* cr, const char* name) {
  Box spine = kSpine;
  DrawBoxShadow(cr, spine, 8, SoftShadow{3, 4, 6, 0.6});
  PaintLeatherPanel(cr, spine, 8, 601, kLeather);
  cairo_save(cr);
  cairo_translate(cr, spine.CentreX(), spine.CentreY());
  cairo_rotate(cr, -std::numbers::pi / 2);
  Lettering title = GiltHeading(22);
  title.tracking = 1.5;
  std::string capitals = Capitals(name);
  DrawLettering(cr, Box{-spine.height / 2, -spine.width / 2, spine.height, spine.width},
                capitals.c_str(), FitLettering(cr, capitals.c_str(), title, spine.height - 50));
  cairo_restore(cr);
}

void PaintOpenPage(cairo_t* cr, const HelpPage& page) {
  DrawBoxShadow(cr, kPage, 6, SoftShadow{4, 5, 7, 0.6});
  PaintParchment(cr, kPage, 6, 602);
  page.body(cr, InsetBox(kPage, kPageMargin));
}

bool MakeHelpPage(const std::filesystem::path& outputDir, const HelpPage& page) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  cairo_t* cr = canvas.cr;
  // No rail: the open page runs down to the bottom of the screen.
  PaintLodgeWall(cr, Box{0, 0, layout::kScreenWidth, layout::kScreenHeight}, layout::kScreenHeight,
                 603);
  PaintPageButtons(cr, page.button);
  PaintSpine(cr, page.name);
  PaintOpenPage(cr, page);
  DrawBackPlaque(cr, layout::kHelp[0], 604);
  FinishMenuPicture(canvas, 605);
  return SaveBmp(canvas, ArtFile(outputDir, page.file));
}

}  // namespace

bool MakeHelpPages(const std::filesystem::path& outputDir) {
  bool made = true;
  for (const HelpPage& page : kPages) made = MakeHelpPage(outputDir, page) && made;
  return made;
}
