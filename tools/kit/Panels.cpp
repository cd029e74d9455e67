/*
 * Paints surfaces by filling a shape from a generated texture, then layering strokes and gradients
 * over it. Panelling cuts every board from one wood texture and tints each with the next draw from
 * a Random on the same seed; the rail turns its texture to run sideways; leather adds edge
 * shading, stitching and two gilt lines, and parchment adds only edge shading.
 */
#include "Panels.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace {

constexpr Rgb kGilt = HexColour(0xD9B45A);
constexpr Rgb kStitch = HexColour(0xE6D3A3);

void PaintBoardGroove(cairo_t* cr, double x, Box area) {
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, x, area.top);
  cairo_line_to(cr, x, area.Bottom());
  cairo_set_source_rgba(cr, 0.05, 0.025, 0.01, 0.75);
  cairo_stroke(cr);
  // The light from the left catches the next board's edge.
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, x + 1.5, area.top);
  cairo_line_to(cr, x + 1.5, area.Bottom());
  cairo_set_source_rgba(cr, 1.0, 0.9, 0.7, 0.18);
  cairo_stroke(cr);
}

// Boards cut from different trees never quite match: lighten the current
// path a little towards warm honey, or darken it.
void TintBoard(cairo_t* cr, double tint) {
  if (tint > 0)
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, tint);
  else
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, -tint);
  cairo_fill(cr);
}

// Darkens the inside of a shape towards its edges, as a raised panel's
// border falls away from the light.
void ShadeEdges(cairo_t* cr, Box box, double radius, double depth, double alpha) {
  cairo_save(cr);
  RoundedBoxPath(cr, box, radius);
  cairo_clip(cr);
  // One 1 px ring per whole unit of depth, each half a pixel further in, fading quadratically:
  // with depth 14 the outer ring has fade 1 and the inner one 1/14; a depth under 1 draws nothing.
  for (int ring = 0; ring < static_cast<int>(depth); ++ring) {
    double fade = 1.0 - ring / depth;
    RoundedBoxPath(cr, InsetBox(box, ring + 0.5), radius);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.0, alpha * fade * fade / 2.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A gilt line pressed into the leather: dark on its upper-left side,
// bright gold below.
void PaintTooledLine(cairo_t* cr, Box box, double radius, double width) {
  cairo_set_line_width(cr, width);
  // The dark path is 0.6 px larger, so the gilt stroke over it leaves only a thin dark edge
  // showing.
  RoundedBoxPath(cr, InsetBox(box, -0.6), radius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_stroke(cr);
  RoundedBoxPath(cr, box, radius);
  SetColour(cr, kGilt);
  cairo_stroke(cr);
}

}  // namespace

void PaintStitching(cairo_t* cr, Box box, double radius, double threadAlpha) {
  double dashes[] = {3.0, 2.5};
  cairo_save(cr);
  // Stitches are 3 px long with 2.5 px gaps; the dash is set inside save and restore, so later
  // strokes stay solid.
  cairo_set_dash(cr, dashes, 2, 0.0);
  cairo_set_line_width(cr, 1.2);
  RoundedBoxPath(cr, InsetBox(box, 0.6), radius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_stroke(cr);
  RoundedBoxPath(cr, box, radius);
  SetColour(cr, kStitch, threadAlpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintWoodPanelling(cairo_t* cr, Box area, double boardWidth, uint32_t seed,
                        WoodColours colours) {
  int width = static_cast<int>(std::ceil(area.width));
  int height = static_cast<int>(std::ceil(area.height));
  // One texture covers the whole area, anchored at its top-left, so the grain runs on across
  // boards while each board's tint differs.
  Image wood = MakeWoodTexture(width, height, seed, colours);
  Random random = MakeRandom(seed);
  cairo_save(cr);
  // Boards step from the left edge; 300 px at 64 gives boards starting at 0, 64, 128, 192 and 256,
  // the last reaching 320.
  for (double x = area.left; x < area.Right(); x += boardWidth) {
    cairo_rectangle(cr, x, area.top, boardWidth, area.height);
    SetTextureSource(cr, wood, area.left, area.top);
    // Preserving the path lets TintBoard fill the same board rectangle.
    cairo_fill_preserve(cr);
    TintBoard(cr, NextBetween(random, -0.09, 0.09));
    if (x > area.left) PaintBoardGroove(cr, x, area);
  }
  cairo_restore(cr);
}

void PaintWoodRail(cairo_t* cr, Box box, uint32_t seed, WoodColours colours) {
  // Width and height are swapped, plus a spare pixel, because the texture is given a quarter turn;
  // the clip trims the excess.
  Image wood = MakeWoodTexture(static_cast<int>(std::ceil(box.height)) + 1,
                               static_cast<int>(std::ceil(box.width)) + 1, seed, colours);
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  // The texture's grain runs down the image; turn it to run along the rail.
  cairo_save(cr);
  cairo_translate(cr, box.left, box.Bottom());
  // Turning by -π/2 about the bottom-left makes the image's x run up the rail and its y run along
  // it.
  cairo_rotate(cr, -std::acos(0.0));
  SetTextureSource(cr, wood, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_t* moulding = cairo_pattern_create_linear(0, box.top, 0, box.Bottom());
  cairo_pattern_add_color_stop_rgba(moulding, 0.0, 1, 0.92, 0.75, 0.35);
  cairo_pattern_add_color_stop_rgba(moulding, 0.25, 1, 0.92, 0.75, 0.05);
  cairo_pattern_add_color_stop_rgba(moulding, 0.6, 0, 0, 0, 0.1);
  cairo_pattern_add_color_stop_rgba(moulding, 1.0, 0, 0, 0, 0.6);
  cairo_set_source(cr, moulding);
  cairo_paint(cr);
  cairo_pattern_destroy(moulding);
  cairo_restore(cr);
}

void PaintLeatherPanel(cairo_t* cr, Box box, double radius, uint32_t seed, Rgb base) {
  Image leather = MakeLeatherTexture(static_cast<int>(std::ceil(box.width)),
                                     static_cast<int>(std::ceil(box.height)), seed, base);
  cairo_save(cr);
  RoundedBoxPath(cr, box, radius);
  SetTextureSource(cr, leather, box.left, box.top);
  cairo_fill(cr);
  cairo_restore(cr);
  ShadeEdges(cr, box, radius, 14.0, 0.9);
  // Inner radii shrink by the inset so they stay concentric, with a small floor: radius 20 gives
  // 15, 7 and 3.
  PaintStitching(cr, InsetBox(box, 5.0), radius > 5 ? radius - 5 : 1, 0.8);
  PaintTooledLine(cr, InsetBox(box, 13.0), radius > 13 ? radius - 13 : 2, 1.6);
  PaintTooledLine(cr, InsetBox(box, 17.0), radius > 17 ? radius - 17 : 2, 0.8);
}

void PaintParchment(cairo_t* cr, Box box, double radius, uint32_t seed) {
  Image paper = MakeParchmentTexture(static_cast<int>(std::ceil(box.width)),
                                     static_cast<int>(std::ceil(box.height)), seed);
  cairo_save(cr);
  RoundedBoxPath(cr, box, radius);
  SetTextureSource(cr, paper, box.left, box.top);
  cairo_fill(cr);
  cairo_restore(cr);
  // The shading depth is 18% of the shorter side: a 200 by 100 sheet gets 18 rings.
  ShadeEdges(cr, box, radius, std::min(box.width, box.height) * 0.18, 0.7);
}
