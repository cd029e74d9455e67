// The kennel room's floor: oak planks running back to the wall, and the
// braided rugs the dogs stand on.
#include "GunAndKennelScreens.h"
#include "Random.h"
#include "Shadow.h"
#include "Textures.h"

namespace gunkennel {

namespace {

constexpr WoodColours kFloorWood{HexColour(0x9A6A3A), HexColour(0x4A2C14)};
constexpr double kPlankWidth = 74.0;

// Plank seams meet at a point far above the wall, so the floor recedes.
void PaintPlankSeams(cairo_t* cr, Box area) {
  Spot vanish{area.CentreX(), area.top - 520};
  for (double x = area.CentreX() - kPlankWidth * 6.5; x < area.Right() + kPlankWidth * 3;
       x += kPlankWidth) {
    double top = vanish.x + (x - vanish.x) * (520 / (520 + area.height));
    cairo_move_to(cr, top, area.top);
    cairo_line_to(cr, x, area.Bottom());
  }
  cairo_set_line_width(cr, 1.6);
  cairo_set_source_rgba(cr, 0.06, 0.03, 0.0, 0.7);
  cairo_stroke(cr);
}

// The butt joints where one board ends and the next begins.
void PaintPlankEnds(cairo_t* cr, Box area) {
  Random random = MakeRandom(971);
  for (int joint = 0; joint < 14; ++joint) {
    double y = NextBetween(random, area.top + 8, area.Bottom() - 4);
    double x = NextBetween(random, area.left, area.Right());
    double length = 20 + 40 * (y - area.top) / area.height;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length, y);
  }
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 0.06, 0.03, 0.0, 0.5);
  cairo_stroke(cr);
}

}  // namespace

void PaintKennelFloor(cairo_t* cr, Box area) {
  Image wood = MakeWoodTexture(static_cast<int>(area.width) + 1, static_cast<int>(area.height) + 1,
                               961, kFloorWood);
  cairo_save(cr);
  cairo_rectangle(cr, area.left, area.top, area.width, area.height);
  cairo_clip(cr);
  SetTextureSource(cr, wood, area.left, area.top);
  cairo_paint(cr);
  PaintPlankSeams(cr, area);
  PaintPlankEnds(cr, area);
  // Darker against the wall, the light pooling in the middle of the room.
  cairo_pattern_t* depth = cairo_pattern_create_linear(0, area.top, 0, area.Bottom());
  cairo_pattern_add_color_stop_rgba(depth, 0.0, 0.05, 0.02, 0.0, 0.55);
  cairo_pattern_add_color_stop_rgba(depth, 0.35, 0.05, 0.02, 0.0, 0.1);
  cairo_pattern_add_color_stop_rgba(depth, 1.0, 0.05, 0.02, 0.0, 0.3);
  cairo_set_source(cr, depth);
  cairo_paint(cr);
  cairo_pattern_destroy(depth);
  cairo_restore(cr);
}

void PaintBraidedRug(cairo_t* cr, Spot centre, double radiusX, double radiusY, uint32_t seed) {
  constexpr Rgb kBraids[] = {HexColour(0x8A3020), HexColour(0xC89A48), HexColour(0x5A6A48),
                             HexColour(0xE0CFA0), HexColour(0x7A4A2A)};
  Box bounds{centre.x - radiusX, centre.y - radiusY, 2 * radiusX, 2 * radiusY};
  DrawSoftShadow(
      cr, bounds,
      [&](cairo_t* maskCr) {
        EllipsePath(maskCr, centre.x, centre.y, radiusX, radiusY);
        cairo_fill(maskCr);
      },
      SoftShadow{1.5, 2.5, 3, 0.6});
  Random random = MakeRandom(seed);
  constexpr int kRings = 6;
  for (int ring = 0; ring < kRings; ++ring) {
    double shrink = 1.0 - double(ring) / kRings;
    double width = radiusY / kRings;
    EllipsePath(cr, centre.x, centre.y, radiusX * shrink, radiusY * shrink);
    SetColour(cr, kBraids[(ring + NextInt(random, 0, 1)) % 5]);
    cairo_fill(cr);
    // The plaits show as slanted ticks along each ring.
    double dashes[] = {width * 0.9, width * 0.7};
    cairo_save(cr);
    cairo_set_dash(cr, dashes, 2, 0);
    EllipsePath(cr, centre.x, centre.y, radiusX * shrink - width * 0.5,
                radiusY * shrink - width * 0.5);
    cairo_set_line_width(cr, width * 0.6);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.0, 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace gunkennel
