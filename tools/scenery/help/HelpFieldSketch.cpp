/*
 * Paints the walking help picture inside a clipped box. A mottled meadow goes down first, then the
 * pond and thicket, then the boot-print route around them, the click mark at its end and the
 * hunter at its start, each layer over the last. Every place is a fraction of the box, so the
 * picture scales with it.
 */
#include "scenery/help/HelpFieldSketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"
#include "Rgb.h"
#include "Textures.h"
#include "scenery/common/BoxFractions.h"
#include "scenery/help/HelpSketches.h"
#include "scenery/hunter/HunterFromAbove.h"
#include "scenery/land/Foliage.h"

namespace {

void PaintMeadow(cairo_t* cr, Box box) {
  // The texture is one pixel larger than the box's truncated size, so a box 100.6 wide still gets
  // 101 columns and no bare edge.
  Image grass =
      MakeMottledTexture(static_cast<int>(box.width) + 1, static_cast<int>(box.height) + 1, 2301,
                         HexColour(0x7C8A3C), HexColour(0xB8B060), 9.0);
  SetTextureSource(cr, grass, box.left, box.top);
  cairo_paint(cr);
}

void PaintPond(cairo_t* cr, Box box) {
  Spot centre = At(box, 0.5, 0.47);
  double radiusX = box.width * 0.2;
  double radiusY = box.height * 0.17;
  // A muddy bank three pixels wider than the water, painted first so only its rim shows round it.
  EllipsePath(cr, centre.x, centre.y, radiusX + 3, radiusY + 3);
  SetColour(cr, HexColour(0x5A5030), 0.7);
  cairo_fill(cr);
  cairo_pattern_t* water = cairo_pattern_create_linear(centre.x - radiusX, centre.y - radiusY,
                                                       centre.x + radiusX, centre.y + radiusY);
  AddColourStop(water, 0.0, HexColour(0x2C5670));
  AddColourStop(water, 1.0, HexColour(0x6E9CB4));
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  // The sky's glint on the water.
  cairo_move_to(cr, centre.x - radiusX * 0.4, centre.y - radiusY * 0.3);
  cairo_line_to(cr, centre.x + radiusX * 0.1, centre.y - radiusY * 0.45);
  cairo_set_line_width(cr, std::max(1.0, box.width * 0.008));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_stroke(cr);
}

void PaintThicket(cairo_t* cr, Box box) {
  // The fixed seed gives the same clumps at every paint; one generator runs on through all four,
  // so they differ from each other.
  Random random = MakeRandom(2302);
  FoliageColours brush{HexColour(0x2E4420), HexColour(0x6C8438)};
  double size = box.width * 0.05;
  for (Spot spot :
       {At(box, 0.14, 0.2), At(box, 0.26, 0.14), At(box, 0.2, 0.34), At(box, 0.36, 0.24)})
    PaintFoliageClump(cr, spot, size * 1.6, size * 1.3, size * 0.6, brush, random);
}

// A small white ring where the player clicked.
void PaintClickMark(cairo_t* cr, Spot spot, double radius) {
  // Clears any path left by earlier painting so only this ring is stroked; the inner dot reuses
  // the same colour.
  cairo_new_path(cr);
  cairo_arc(cr, spot.x, spot.y, radius, 0, 2 * std::numbers::pi);
  cairo_set_line_width(cr, std::max(1.2, radius * 0.3));
  cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, spot.x, spot.y, radius * 0.25, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

}  // namespace

void PaintFieldRouteSketch(cairo_t* cr, Box box) {
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  PaintMeadow(cr, box);
  PaintPond(cr, box);
  PaintThicket(cr, box);
  // Print length, at least 4 pixels: a 200-pixel box gives 9, with prints every 11.25 pixels.
  double print = std::max(4.0, box.width * 0.045);
  PaintBootTrail(cr,
                 {At(box, 0.2, 0.8), At(box, 0.45, 0.78), At(box, 0.72, 0.68), At(box, 0.8, 0.45),
                  At(box, 0.78, 0.2)},
                 print, print * 1.25);
  // Just above the trail's last point at (0.78, 0.2), where the walk ends.
  PaintClickMark(cr, At(box, 0.78, 0.16), print * 0.9);
  // The hunter is painted at the field's own scale, a tile being 32 pixels.
  double scale = box.width / 190.0 * 1.6;
  // The hunter stands at the trail's start; an angle of 0.45π turns his up-facing figure most of
  // the way to the right, along the route's first stretch.
  Spot hunter = At(box, 0.17, 0.8);
  cairo_save(cr);
  cairo_translate(cr, hunter.x, hunter.y);
  cairo_scale(cr, scale, scale);
  PaintHunterFromAbove(cr, Spot{0, 0}, std::numbers::pi * 0.45, 0.0);
  // The inner restore undoes the hunter's translate and scale; the outer one lifts the clip.
  cairo_restore(cr);
  cairo_restore(cr);
}
