/*
 * Draws a simple shotgun along any line from butt to muzzle, plus a shotgun shell. PaintShotgun
 * rotates and scales cairo so the gun is laid out in hundredths of its length, then paints the
 * stock, forend, barrels and action in that order, so the action covers the stock's front and the
 * barrels' breech. Each part builds a path, shades it with FillGradient, which keeps the path, and
 * then Outline strokes it and clears it. PaintShell uses the same gradient fill for a shell's body
 * and brass head.
 */
#include "scenery/guns/Shotgun.h"

#include <cmath>

#include "Rgb.h"

namespace {

// The gun is laid out in hundredths of its length: butt at x = 0, muzzle at
// x = 100, the bore line at y = 0, the stock hanging below it (y > 0).
constexpr Rgb kWalnutLight = HexColour(0xA8683A);
constexpr Rgb kWalnutDark = HexColour(0x4A2612);
constexpr Rgb kSteelLight = HexColour(0x6A7284);
constexpr Rgb kSteelDark = HexColour(0x12141A);
constexpr Rgb kActionLight = HexColour(0xD8D4CC);
constexpr Rgb kActionDark = HexColour(0x6A625A);
constexpr Rgb kOutline = HexColour(0x120A06);

// The stock runs from the action's back at x = 31 down to a butt that slants from y = 2.2 to y =
// 13.
void StockPath(cairo_t* cr) {
  cairo_move_to(cr, 31, -1.8);
  cairo_curve_to(cr, 26, -1.4, 22, -0.6, 18, -0.4);
  cairo_line_to(cr, 0.5, 2.2);
  cairo_line_to(cr, 1.5, 13.0);
  cairo_curve_to(cr, 8, 11.0, 16, 7.0, 22, 5.2);
  cairo_curve_to(cr, 25, 4.4, 28, 3.8, 31, 3.6);
  cairo_close_path(cr);
}

// The gradient runs top to bottom in the current user space, so it turns with the gun.
// fill_preserve leaves the path for Outline.
void FillGradient(cairo_t* cr, Rgb light, Rgb dark, double top, double bottom) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
  AddColourStop(shade, 0.0, light);
  AddColourStop(shade, 1.0, dark);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
}

void Outline(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  SetColour(cr, kOutline, 0.85);
  cairo_stroke(cr);
}

void PaintStock(cairo_t* cr, double line) {
  StockPath(cr);
  FillGradient(cr, kWalnutLight, kWalnutDark, -2, 12);
  Outline(cr, line);
  // Figure in the walnut.
  cairo_set_line_width(cr, line * 0.6);
  // The three figure lines are built into one path and stroked together at 35% opacity.
  for (double offset : {2.5, 5.0, 7.5}) {
    cairo_move_to(cr, 3, offset + 1.5);
    cairo_curve_to(cr, 10, offset, 18, offset * 0.4 + 1, 28, 1.5 + offset * 0.15);
  }
  SetColour(cr, kWalnutDark, 0.35);
  cairo_stroke(cr);
  // The dark recoil pad.
  cairo_move_to(cr, 0.5, 2.2);
  cairo_line_to(cr, 1.5, 13.0);
  cairo_set_line_width(cr, 2.0);
  SetColour(cr, HexColour(0x1A1410));
  cairo_stroke(cr);
}

void PaintBarrels(cairo_t* cr, double line) {
  // The barrels run from x = 38 to the muzzle at 100. The action drawn later hides their back end.
  cairo_rectangle(cr, 38, -2.2, 62, 2.9);
  FillGradient(cr, kSteelLight, kSteelDark, -2.2, 0.7);
  Outline(cr, line);
  // The rib catches the light along its length.
  cairo_move_to(cr, 39, -1.7);
  cairo_line_to(cr, 99.5, -1.7);
  cairo_set_line_width(cr, line * 0.9);
  cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, 0.55);
  cairo_stroke(cr);
  // std::acos(-1.0) is pi, so the bead is a full circle.
  cairo_arc(cr, 99.3, -2.4, 0.6, 0, 2 * std::acos(-1.0));
  SetColour(cr, HexColour(0xF0E6C0));
  cairo_fill(cr);
}

void PaintForend(cairo_t* cr, double line) {
  cairo_move_to(cr, 40, 0.7);
  cairo_line_to(cr, 57, 0.7);
  cairo_curve_to(cr, 58, 1.5, 57.5, 2.6, 56, 2.8);
  cairo_line_to(cr, 41, 3.0);
  cairo_close_path(cr);
  FillGradient(cr, kWalnutLight, kWalnutDark, 0.7, 3.0);
  Outline(cr, line);
}

void PaintAction(cairo_t* cr, double line) {
  cairo_move_to(cr, 30, -2.4);
  cairo_line_to(cr, 39, -2.4);
  cairo_line_to(cr, 39, 1.2);
  cairo_curve_to(cr, 38, 3.2, 35, 4.0, 31, 3.8);
  cairo_curve_to(cr, 30, 2.0, 30, 0.0, 30, -2.4);
  cairo_close_path(cr);
  FillGradient(cr, kActionLight, kActionDark, -2.4, 4.0);
  Outline(cr, line);
  // Trigger guard and trigger.
  cairo_move_to(cr, 37.5, 2.8);
  cairo_curve_to(cr, 37, 6.5, 31, 6.5, 29.5, 4.0);
  cairo_set_line_width(cr, line * 1.6);
  SetColour(cr, kSteelDark);
  cairo_stroke(cr);
  cairo_move_to(cr, 34.5, 3.4);
  cairo_curve_to(cr, 34.8, 4.6, 34.0, 5.2, 33.4, 5.3);
  cairo_set_line_width(cr, line * 1.2);
  cairo_stroke(cr);
}

}  // namespace

void PaintShotgun(cairo_t* cr, Spot butt, Spot muzzle, int drop) {
  double length = std::hypot(muzzle.x - butt.x, muzzle.y - butt.y);
  cairo_save(cr);
  cairo_translate(cr, butt.x, butt.y);
  cairo_rotate(cr, std::atan2(muzzle.y - butt.y, muzzle.x - butt.x));
  // The x scale makes the distance from butt to muzzle equal 100 units. `drop` multiplies only the
  // y scale, so 1 keeps true proportions and larger values stretch the gun's depth.
  cairo_scale(cr, length / 100.0, drop * length / 100.0);
  // `line` is 0.8 pixel expressed in these units along the gun. For a gun 500 pixels long, `line`
  // is 0.16, which becomes 0.8 pixel across the x scale.
  double line = 100.0 / length * 0.8;
  PaintStock(cr, line);
  PaintForend(cr, line);
  PaintBarrels(cr, line);
  PaintAction(cr, line);
  cairo_restore(cr);
}

void PaintShell(cairo_t* cr, Spot head, double length, double angle) {
  cairo_save(cr);
  cairo_translate(cr, head.x, head.y);
  cairo_rotate(cr, angle);
  // The shell's radius is 16% of its length.
  double radius = length * 0.16;
  // The red body runs from 0.2 to the full length, so the brass head, which is 0.25 long and 12%
  // taller, overlaps it by 0.05.
  cairo_rectangle(cr, length * 0.2, -radius, length * 0.8, 2 * radius);
  FillGradient(cr, HexColour(0xD8503A), HexColour(0x6A1A10), -radius, radius);
  // FillGradient keeps the path, so it is cleared before the head is built. Otherwise the head's
  // fill would include the body too.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, -radius * 1.12, length * 0.25, 2 * radius * 1.12);
  FillGradient(cr, HexColour(0xF4DC8C), HexColour(0x7A5418), -radius, radius);
  cairo_new_path(cr);
  cairo_restore(cr);
}
