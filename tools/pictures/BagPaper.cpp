/*
 * Paints the game bag's paper onto a Cairo context. PaintBagPaper fills a rounded page with a
 * parchment texture the page's size, then darkens it with four edge gradients clipped to the same
 * rounded shape. The rule, margin and watermark helpers draw in kBagInk, kBagMarginRed and
 * kBagFadedInk; the rule and margin helpers leave their line width set on the context.
 */
#include "BagPaper.h"

#include "Pixels.h"
#include "Textures.h"
#include "scenery/land/Thistle.h"

namespace {

constexpr double kCornerRadius = 6;
constexpr double kAgedDepth = 36;

// Darkens the page towards each edge; the four bands overlap at the
// corners, which age the most.
void PaintAgedEdges(cairo_t* cr, Box page, double depth) {
  struct Band {
    double fromX, fromY, toX, toY;
  };
  // The y of a horizontal band and the x of a vertical one are 0, as they do not change a linear
  // gradient running along the other axis.
  const Band bands[] = {
      {page.left, 0, page.left + depth, 0},
      {page.Right(), 0, page.Right() - depth, 0},
      {0, page.top, 0, page.top + depth},
      {0, page.Bottom(), 0, page.Bottom() - depth},
  };
  cairo_save(cr);
  RoundedBoxPath(cr, page, kCornerRadius);
  cairo_clip(cr);
  for (const Band& band : bands) {
    cairo_pattern_t* shade =
        cairo_pattern_create_linear(band.fromX, band.fromY, band.toX, band.toY);
    // With a depth of 36, the shade falls from 0.45 alpha at the edge to 0.15 about 11 units in
    // and is clear at 36.
    cairo_pattern_add_color_stop_rgba(shade, 0.0, 0.35, 0.2, 0.05, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 0.3, 0.35, 0.2, 0.05, 0.15);
    cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.35, 0.2, 0.05, 0.0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
  }
  cairo_restore(cr);
}

}  // namespace

Lettering BagTitleLettering(double size) {
  Lettering title;
  title.family = "DejaVu Serif";
  title.bold = true;
  title.size = size;
  title.colour = kBagInk;
  title.shadowColour = HexColour(0xFFF8E0);
  title.shadowAlpha = 0.6;
  title.shadowOffset = 1.2;
  return title;
}

void PaintBagPaper(cairo_t* cr, Box page, uint32_t seed) {
  Image paper =
      MakeParchmentTexture(static_cast<int>(page.width), static_cast<int>(page.height), seed);
  cairo_save(cr);
  RoundedBoxPath(cr, page, kCornerRadius);
  SetTextureSource(cr, paper, page.left, page.top);
  cairo_fill(cr);
  cairo_restore(cr);
  PaintAgedEdges(cr, page, kAgedDepth);
}

void PaintBagRule(cairo_t* cr, double left, double right, double y, double width, double alpha) {
  cairo_set_line_width(cr, width);
  // Half a unit down puts a one-unit line on whole pixels.
  cairo_move_to(cr, left, y + 0.5);
  cairo_line_to(cr, right, y + 0.5);
  SetColour(cr, kBagInk, alpha);
  cairo_stroke(cr);
}

void PaintBagMargin(cairo_t* cr, double x, double top, double bottom) {
  cairo_set_line_width(cr, 1.0);
  for (double line : {x, x + 3}) {
    cairo_move_to(cr, line, top);
    cairo_line_to(cr, line, bottom);
  }
  SetColour(cr, kBagMarginRed, 0.45);
  cairo_stroke(cr);
}

void PaintBagWatermark(cairo_t* cr, Spot root, double height, uint32_t seed) {
  ThistleColours faded{kBagFadedInk, kBagFadedInk, kBagFadedInk, kBagFadedInk, kBagFadedInk};
  // Painting the thistle into a group and showing it at 0.35 fades it evenly, so overlapping
  // strokes do not stack darker.
  cairo_push_group(cr);
  PaintThistle(cr, root, height, 0.05, faded, seed);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.35);
}
