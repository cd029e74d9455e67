/*
 * Paints a small map: tiles coloured from noise, then the optional covey dots, then the two player
 * dots, all clipped to the box.
 */
#include "scenery/help/HelpMapSketch.h"

#include <cmath>
#include <numbers>

#include "Noise.h"
#include "Rgb.h"
#include "scenery/common/BoxFractions.h"

namespace {

constexpr uint32_t kTerrainSeed = 2401;

// The ground of one tile: a slough in the low ground, trees and brush on
// the rises, grass and stubble between.
Rgb TileColour(int column, int row) {
  // Noise is sampled by tile index, not pixel, so another cell size scales the same map. The tests
  // run in order: water below 0.3, a shore band to 0.34, heavy cover, then high ground; the rest
  // is grass, shaded by cover and scaled by 0.94 + speck × 0.1.
  double height = FractalNoise(column * 0.09, row * 0.09, kTerrainSeed, 4);
  double cover = FractalNoise(column * 0.21, row * 0.21, kTerrainSeed + 1, 3);
  double speck = ValueNoise(column * 1.7, row * 1.7, kTerrainSeed + 2);
  if (height < 0.3) return HexColour(0x3E6E8C);
  if (height < 0.34) return HexColour(0x8A9A5A);
  if (cover > 0.66) return HexColour(0x2E4A24);
  if (cover > 0.56) return HexColour(0x5E7030);
  if (height > 0.74) return HexColour(0x9A9286);
  Rgb grass = MixColours(HexColour(0xA8A454), HexColour(0xCCB872), cover);
  return ScaleColour(grass, 0.94 + speck * 0.1);
}

void Dot(cairo_t* cr, Spot at, double radius, Rgb colour) {
  cairo_new_path(cr);
  cairo_arc(cr, at.x, at.y, radius, 0, 2 * std::numbers::pi);
  SetColour(cr, colour);
  // The fill keeps the path for the dark outline.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_stroke(cr);
}

}  // namespace

void PaintAreaMapSketch(cairo_t* cr, Box box, double cell, bool showCoveys) {
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  // Rounded up so the last row and column reach the edge; the clip trims the overhang. Width 100
  // with cell 3 gives 34 columns. cell must be positive.
  int columns = static_cast<int>(std::ceil(box.width / cell));
  int rows = static_cast<int>(std::ceil(box.height / cell));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      cairo_rectangle(cr, box.left + column * cell, box.top + row * cell, cell, cell);
      SetColour(cr, TileColour(column, row));
      cairo_fill(cr);
    }
  }
  // At least 2.5 pixels for tiny cells; cell 4 gives 5, and the coveys get half that.
  double radius = std::max(2.5, cell * 1.25);
  if (showCoveys) {
    for (Spot covey :
         {At(box, 0.22, 0.3), At(box, 0.7, 0.22), At(box, 0.82, 0.72), At(box, 0.4, 0.8)})
      Dot(cr, covey, radius * 0.5, HexColour(0xFFFF00));
  }
  // Painted after the coveys, so the hunter and dog lie on top.
  Dot(cr, At(box, 0.5, 0.55), radius, HexColour(0xFF0000));
  Dot(cr, At(box, 0.6, 0.45), radius, HexColour(0x0000FF));
  cairo_restore(cr);
}
