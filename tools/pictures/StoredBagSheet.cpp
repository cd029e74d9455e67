#include "StoredBagSheet.h"

#include "Lettering.h"
#include "Pixels.h"
#include "Rgb.h"
#include "Textures.h"
#include "scenery/land/Thistle.h"
#include "state/SheetLayout.h"

namespace {

constexpr double kFieldSize = sheet::kFieldShownSize;
constexpr Box kSheet{26, 18, 428, 428};
// The game writes row k's name at y 102 + 70k and hangs its birds from
// y 117 + 70k; the rules fall just below the birds.
constexpr double kFirstRule = 97;
constexpr double kRowPitch = 70;
constexpr int kRows = 4;
constexpr double kRuleLeft = 46;
constexpr double kRuleRight = 434;
constexpr Rgb kInk = HexColour(0x5A3814);
constexpr Rgb kFadedInk = HexColour(0x9A7A4C);
constexpr Rgb kMarginRed = HexColour(0x9A2A18);

void PaintRule(cairo_t* cr, double y, double width, double alpha) {
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, kRuleLeft, y + 0.5);
  cairo_line_to(cr, kRuleRight, y + 0.5);
  SetColour(cr, kInk, alpha);
  cairo_stroke(cr);
}

Lettering TitleLettering() {
  Lettering title;
  title.family = "DejaVu Serif";
  title.bold = true;
  title.size = 30;
  title.colour = kInk;
  title.shadowColour = HexColour(0xFFF8E0);
  title.shadowAlpha = 0.6;
  title.shadowOffset = 1.2;
  return title;
}

// Darkens the page towards each edge; the four bands overlap at the
// corners, which age the most.
void PaintAgedEdges(cairo_t* cr, Box page, double depth) {
  struct Band {
    double fromX, fromY, toX, toY;
  };
  const Band bands[] = {
      {page.left, 0, page.left + depth, 0},
      {page.Right(), 0, page.Right() - depth, 0},
      {0, page.top, 0, page.top + depth},
      {0, page.Bottom(), 0, page.Bottom() - depth},
  };
  cairo_save(cr);
  RoundedBoxPath(cr, page, 6);
  cairo_clip(cr);
  for (const Band& band : bands) {
    cairo_pattern_t* shade =
        cairo_pattern_create_linear(band.fromX, band.fromY, band.toX, band.toY);
    cairo_pattern_add_color_stop_rgba(shade, 0.0, 0.35, 0.2, 0.05, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 0.3, 0.35, 0.2, 0.05, 0.15);
    cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.35, 0.2, 0.05, 0.0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
  }
  cairo_restore(cr);
}

void PaintPaper(cairo_t* cr, Box page) {
  Image paper =
      MakeParchmentTexture(static_cast<int>(page.width), static_cast<int>(page.height), 721);
  cairo_save(cr);
  RoundedBoxPath(cr, page, 6);
  SetTextureSource(cr, paper, page.left, page.top);
  cairo_fill(cr);
  cairo_restore(cr);
  PaintAgedEdges(cr, page, 36);
}

// A ledger's double margin line, left of where the names begin.
void PaintMargin(cairo_t* cr) {
  cairo_set_line_width(cr, 1.0);
  for (double x : {86.5, 89.5}) {
    cairo_move_to(cr, x, kFirstRule - 8);
    cairo_line_to(cr, x, kFirstRule + kRows * kRowPitch + 8);
  }
  SetColour(cr, kMarginRed, 0.45);
  cairo_stroke(cr);
}

// A faded thistle in the page's corner, as printed on the lodge's stationery.
void PaintWatermark(cairo_t* cr) {
  ThistleColours faded{kFadedInk, kFadedInk, kFadedInk, kFadedInk, kFadedInk};
  cairo_push_group(cr);
  PaintThistle(cr, Spot{420, 438}, 52, 0.05, faded, 731);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.35);
}

}  // namespace

void PaintBagSheet(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kFieldSize, kFieldSize);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  PaintPaper(cr, kSheet);
  PaintWatermark(cr);
  PaintMargin(cr);
  DrawLettering(cr, Box{kSheet.left, 34, kSheet.width, 44}, "Game Bag", TitleLettering());
  PaintRule(cr, kFirstRule - 4, 1.0, 0.7);
  PaintRule(cr, kFirstRule, 2.0, 0.8);
  for (int row = 1; row <= kRows; ++row) PaintRule(cr, kFirstRule + row * kRowPitch, 1.0, 0.55);
}
