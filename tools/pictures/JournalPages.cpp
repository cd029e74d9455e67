// The hunting journal's pages: a ledger page in the game bag's paper on the
// journal's leather cover, titled "Hunting Journal" and ruled in rows on
// which the game writes. art/jrnl0.bmp is a journal of one page;
// art/jrnl1.bmp and art/jrnl2.bmp are the two pages of a longer one, each
// with its number and its bottom right corner turned down, which the
// player clicks to turn to the other page.
#include "BagPaper.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "InfoScreenLook.h"
#include "InfoScreens.h"
#include "LodgeWall.h"
#include "Panels.h"
#include "Shadow.h"
#include "Textures.h"
#include "state/ScreenLayout.h"

namespace {

const Box kPage = BoxOf(layout::kJournalPage);
constexpr Box kCover{4, 2, 632, 476};
constexpr Rgb kCoverLeather = HexColour(0x5C2C18);
// How far along each edge the turned corner reaches.
constexpr double kFold = 46;
constexpr double kRuleReach = 8;    // rules start this far left of the writing
constexpr double kMarginGap = 8.5;  // the red margin this far left of it

enum class PageKind { Only, First, Second };

struct RuledBlock {
  double left;
  double width;
  int firstRow;
  int rows;
};

double RowTop(int row) {
  return layout::kJournalRowsTop + row * layout::kJournalRowPitch;
}

// Each row's rule lies on its last pixel, leaving the row clear above it.
void PaintRows(cairo_t* cr, RuledBlock block) {
  for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
    PaintBagRule(cr, block.left - kRuleReach, block.left + block.width, RowTop(row + 1) - 1, 1.0,
                 0.5);
  }
  PaintBagMargin(cr, block.left - kMarginGap, RowTop(block.firstRow) - 6,
                 RowTop(block.firstRow + block.rows) + 6);
}

void PaintDoubleRule(cairo_t* cr, double left, double right, double y) {
  PaintBagRule(cr, left, right, y, 1.0, 0.7);
  PaintBagRule(cr, left, right, y + 4, 2.0, 0.8);
}

// Page 1 rules its top band across the page for the last hunt, closes it
// with a double rule and rules two columns below it; page 2 is all columns.
void PaintRuling(cairo_t* cr, PageKind kind) {
  const double bandLeft = layout::kJournalBandLeft;
  const double bandRight = bandLeft + layout::kJournalBandWidth;
  PaintDoubleRule(cr, bandLeft - kRuleReach, bandRight, 62);
  int columnRow = 0;
  if (kind != PageKind::Second) {
    PaintRows(cr,
              RuledBlock{bandLeft, double(layout::kJournalBandWidth), 0, layout::kJournalBandRows});
    PaintDoubleRule(cr, bandLeft - kRuleReach, bandRight, RowTop(layout::kJournalBandRows) - 3);
    columnRow = layout::kJournalFirstColumnRow;
  }
  for (int left : layout::kJournalColumnLeft) {
    PaintRows(cr, RuledBlock{double(left), double(layout::kJournalColumnWidth), columnRow,
                             layout::kJournalRows - columnRow});
  }
}

// The page's outline with its bottom right corner cut off along the fold.
void CutPagePath(cairo_t* cr) {
  const double radius = 6;
  cairo_new_path(cr);
  cairo_arc(cr, kPage.left + radius, kPage.top + radius, radius, 3.1416, 1.5 * 3.1416);
  cairo_arc(cr, kPage.Right() - radius, kPage.top + radius, radius, 1.5 * 3.1416, 2 * 3.1416);
  cairo_line_to(cr, kPage.Right(), kPage.Bottom() - kFold);
  cairo_line_to(cr, kPage.Right() - kFold, kPage.Bottom());
  cairo_arc(cr, kPage.left + radius, kPage.Bottom() - radius, radius, 0.5 * 3.1416, 3.1416);
  cairo_close_path(cr);
}

void TrianglePath(cairo_t* cr, Spot a, Spot b, Spot c) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_close_path(cr);
}

// Under the turned corner lies the next page, in the shade of the fold.
void PaintPageBeneath(cairo_t* cr) {
  const Spot foldLow{kPage.Right() - kFold, kPage.Bottom()};
  const Spot foldHigh{kPage.Right(), kPage.Bottom() - kFold};
  const Spot corner{kPage.Right() - 2, kPage.Bottom() - 2};
  Image paper = MakeParchmentTexture(int(kFold), int(kFold), 931);
  TrianglePath(cr, foldLow, foldHigh, corner);
  SetTextureSource(cr, paper, kPage.Right() - kFold, kPage.Bottom() - kFold);
  cairo_fill_preserve(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(
      kPage.Right() - kFold / 2, kPage.Bottom() - kFold / 2, corner.x, corner.y);
  cairo_pattern_add_color_stop_rgba(shade, 0.0, 0.2, 0.1, 0.02, 0.55);
  cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.2, 0.1, 0.02, 0.15);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

// The folded flap: the paper's back, lit along the fold and shaded towards
// its tip, laid on the page with a soft shadow.
void PaintFlap(cairo_t* cr) {
  const Spot foldLow{kPage.Right() - kFold, kPage.Bottom()};
  const Spot foldHigh{kPage.Right(), kPage.Bottom() - kFold};
  const Spot tip{kPage.Right() - kFold + 3, kPage.Bottom() - kFold + 3};
  DrawSoftShadow(
      cr, Box{tip.x - 12, tip.y - 12, kFold + 24, kFold + 24},
      [&](cairo_t* shape) {
        TrianglePath(shape, foldLow, foldHigh, tip);
        cairo_fill(shape);
      },
      SoftShadow{-2, -2, 4, 0.45});
  TrianglePath(cr, foldLow, foldHigh, tip);
  cairo_pattern_t* back = cairo_pattern_create_linear(kPage.Right() - kFold / 2,
                                                      kPage.Bottom() - kFold / 2, tip.x, tip.y);
  cairo_pattern_add_color_stop_rgb(back, 0.0, 0.93, 0.87, 0.72);
  cairo_pattern_add_color_stop_rgb(back, 1.0, 0.78, 0.68, 0.5);
  cairo_set_source(cr, back);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(back);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kBagInk, 0.55);
  cairo_stroke(cr);
}

void PaintPaper(cairo_t* cr, PageKind kind) {
  const bool turned = kind != PageKind::Only;
  DrawBoxShadow(cr, kPage, 6, SoftShadow{3, 4, 6, 0.6});
  if (turned) PaintPageBeneath(cr);
  cairo_save(cr);
  if (turned) {
    CutPagePath(cr);
    cairo_clip(cr);
  }
  PaintBagPaper(cr, kPage, 921);
  cairo_restore(cr);
}

void PaintPageNumber(cairo_t* cr, PageKind kind) {
  if (kind == PageKind::Only) return;
  Lettering number = BagTitleLettering(12);
  number.bold = false;
  number.italic = true;
  DrawLettering(cr, Box{kPage.CentreX() - 40, RowTop(layout::kJournalRows) + 20, 80, 16},
                kind == PageKind::First ? "\u2014 1 \u2014" : "\u2014 2 \u2014", number);
}

bool MakePage(const std::filesystem::path& outputDir, PageKind kind, const char* file) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  cairo_t* cr = canvas.cr;
  PaintLodgeWall(cr, Box{0, 0, layout::kScreenWidth, layout::kScreenHeight}, kInfoRailTop, 901);
  DrawBoxShadow(cr, kCover, 12, SoftShadow{4, 6, 8, 0.65});
  PaintLeatherPanel(cr, kCover, 12, 902, kCoverLeather);
  PaintPaper(cr, kind);
  PaintBagWatermark(cr, Spot{kPage.left + 30, kPage.Bottom() - 8}, 52, 941);
  DrawLettering(cr, Box{kPage.left, 20, kPage.width, 40}, "Hunting Journal", BagTitleLettering(30));
  PaintRuling(cr, kind);
  PaintPageNumber(cr, kind);
  if (kind != PageKind::Only) PaintFlap(cr);
  FinishMenuPicture(canvas, 951);
  return SaveBmp(canvas, ArtFile(outputDir, file));
}

}  // namespace

bool MakeJournalPages(const std::filesystem::path& outputDir) {
  bool made = MakePage(outputDir, PageKind::Only, "jrnl0.bmp");
  made = MakePage(outputDir, PageKind::First, "jrnl1.bmp") && made;
  made = MakePage(outputDir, PageKind::Second, "jrnl2.bmp") && made;
  return made;
}
