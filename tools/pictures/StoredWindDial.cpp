/*
 * Paints the wind dial into a square box: a leather ground, a parchment card, an eight-point
 * compass rose with N at the top, an optional arrow, a centre rivet and a brass ring. Everything
 * is clipped to the box, so dials painted side by side on the sheet don't spill into each other.
 * The arrow turns in steps of 45 degrees; kNoWindArrow leaves it out, which is how the panel shows
 * the bare dial.
 */
#include "StoredWindDial.h"

#include <numbers>

#include "Brass.h"
#include "Lettering.h"
#include "Pixels.h"
#include "Textures.h"

namespace {

constexpr double kRingWidth = 3.0;
constexpr Rgb kLeather = HexColour(0x3A2014);
constexpr Rgb kSepia = HexColour(0x7A5530);
constexpr Rgb kSepiaLight = HexColour(0xC4A274);
constexpr Rgb kArrowRed = HexColour(0xA8321A);
constexpr Rgb kArrowLight = HexColour(0xE0704A);
constexpr Rgb kFeather = HexColour(0xF2E8D0);
constexpr Rgb kIron = HexColour(0x2A1E16);

void CirclePath(cairo_t* cr, double x, double y, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

void PaintCard(cairo_t* cr, Box box, double radius) {
  // The card's texture is the box width square, placed at the box's top-left, so the box is taken
  // to be square.
  int size = static_cast<int>(box.width);
  Image paper = MakeParchmentTexture(size, size, 601);
  CirclePath(cr, box.CentreX(), box.CentreY(), radius);
  SetTextureSource(cr, paper, box.left, box.top);
  cairo_fill(cr);
  // The edge shading is clear out to half the radius and reaches 45% brown at the rim, so the card
  // darkens towards the ring.
  cairo_pattern_t* edge = cairo_pattern_create_radial(box.CentreX(), box.CentreY(), radius * 0.5,
                                                      box.CentreX(), box.CentreY(), radius);
  cairo_pattern_add_color_stop_rgba(edge, 0.0, 0.3, 0.15, 0.0, 0.0);
  cairo_pattern_add_color_stop_rgba(edge, 1.0, 0.3, 0.15, 0.0, 0.45);
  CirclePath(cr, box.CentreX(), box.CentreY(), radius);
  cairo_set_source(cr, edge);
  cairo_fill(cr);
  cairo_pattern_destroy(edge);
}

// One point of the rose, split along its spine into a lit and a shaded half.
void PaintRosePoint(cairo_t* cr, double angle, double length, double width) {
  cairo_save(cr);
  cairo_rotate(cr, angle);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, side * width, -width);
    // Each half is a kite from the centre out to (side·width, −width) and on to the tip; the left
    // half is light and the right shaded, turning with the point.
    cairo_line_to(cr, 0, -length);
    cairo_close_path(cr);
    SetColour(cr, side < 0 ? kSepiaLight : kSepia, 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void PaintRose(cairo_t* cr, Box box) {
  constexpr double kEighth = std::numbers::pi / 4;
  cairo_save(cr);
  cairo_translate(cr, box.CentreX(), box.CentreY());
  // The short diagonal points at odd eighths go down first, so the long cardinal points at even
  // eighths cover their roots.
  for (int point = 1; point < 8; point += 2) PaintRosePoint(cr, point * kEighth, 12, 2.5);
  for (int point = 0; point < 8; point += 2) PaintRosePoint(cr, point * kEighth, 19, 3.5);
  cairo_restore(cr);
  Lettering north;
  north.family = "DejaVu Serif";
  north.bold = true;
  north.size = 7.5;
  north.colour = kSepia;
  north.shadowAlpha = 0;
  DrawLettering(cr, Box{box.CentreX() - 4, box.top + 5, 8, 8}, "N", north);
}

// A fletched arrow pointing up through the centre, turned to the wind.
void PaintArrow(cairo_t* cr, Box box, int direction) {
  cairo_save(cr);
  cairo_translate(cr, box.CentreX(), box.CentreY());
  // Direction 0 points up; since cairo's y axis runs down, each step turns 45 degrees clockwise,
  // so direction 2 points right.
  cairo_rotate(cr, direction * std::numbers::pi / 4);
  auto arrowPath = [cr] {
    cairo_move_to(cr, 0, -24);
    cairo_line_to(cr, 7, -13);
    cairo_line_to(cr, 2, -14);
    cairo_line_to(cr, 2, 16);
    cairo_line_to(cr, -2, 16);
    cairo_line_to(cr, -2, -14);
    cairo_line_to(cr, -7, -13);
    cairo_close_path(cr);
  };
  auto flightsPath = [cr] {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, side * 1.5, 9);
      cairo_line_to(cr, side * 6, 14);
      cairo_line_to(cr, side * 6, 22);
      cairo_line_to(cr, side * 1.5, 18);
      cairo_close_path(cr);
    }
  };
  // Its shadow falls down and to the right of the light.
  cairo_save(cr);
  // Undoing the turn, shifting, then turning again applies the offset in unrotated space, so the
  // shadow always falls 1.5 right and 1.8 down, whatever the direction.
  cairo_rotate(cr, -direction * std::numbers::pi / 4);
  cairo_translate(cr, 1.5, 1.8);
  cairo_rotate(cr, direction * std::numbers::pi / 4);
  arrowPath();
  flightsPath();
  cairo_set_source_rgba(cr, 0.15, 0.08, 0.0, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  // The flights are drawn before the shaft so the shaft lies over their inner edges.
  flightsPath();
  SetColour(cr, kFeather);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kIron);
  cairo_stroke(cr);
  arrowPath();
  // The gradient runs across the arrow's own x axis, so its lit side turns with the arrow.
  cairo_pattern_t* paint = cairo_pattern_create_linear(-7, 0, 7, 0);
  AddColourStop(paint, 0.0, kArrowLight);
  AddColourStop(paint, 1.0, kArrowRed);
  cairo_set_source(cr, paint);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(paint);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kIron);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintWindDial(cairo_t* cr, Box box, int direction) {
  int size = static_cast<int>(box.width);
  Image leather = MakeLeatherTexture(size, size, 602, kLeather);
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  SetTextureSource(cr, leather, box.left, box.top);
  cairo_paint(cr);
  // The ring's radius is half the width less 1; the card reaches 0.5 past the ring's inner edge so
  // no gap shows under it. For a 68 box: ring 33, inner edge 30, card 30.5.
  double radius = box.width / 2 - 1;
  PaintCard(cr, box, radius - kRingWidth + 0.5);
  PaintRose(cr, box);
  if (direction != kNoWindArrow) PaintArrow(cr, box, direction);
  // The rivet comes after the arrow so it pins the arrow at the centre.
  DrawRivet(cr, box.CentreX(), box.CentreY(), 2.2);
  Box ring{box.CentreX() - radius, box.CentreY() - radius, radius * 2, radius * 2};
  DrawBrassRim(cr, ring, radius, kRingWidth);
  cairo_restore(cr);
}
