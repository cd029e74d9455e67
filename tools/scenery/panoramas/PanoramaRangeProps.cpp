/*
 * Paints the props of a shooting ground with cairo. Each function builds paths around a given
 * position and size and fills them back to front. Most fills go through FillLitFromLeft, which
 * fills whatever path is current with a horizontal light-to-dark gradient, so it must follow the
 * path it colours. PaintBaleWall lays out the courses and hands each face to PaintBale, which
 * draws straw from the caller's Random, so the same stream gives the same wall. The clay and the
 * shell are drawn in a translated, rotated frame inside save and restore; the others leave their
 * last line width and source set on the context.
 */
#include "scenery/panoramas/PanoramaRangeProps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rgb.h"

namespace {

// A horizontal gradient across a shape: lit on the left, shaded right.
void FillLitFromLeft(cairo_t* cr, double left, double right, Rgb lit, Rgb shaded) {
  // The gradient varies along x only, so the shape's height does not matter. cairo pads colour
  // beyond the gradient's ends, and cairo_fill consumes the current path.
  cairo_pattern_t* shade = cairo_pattern_create_linear(left, 0, right, 0);
  AddColourStop(shade, 0.0, lit);
  AddColourStop(shade, 1.0, shaded);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void PaintBale(cairo_t* cr, Box face, Random& random) {
  // Corners are rounded at 18% of the face height.
  RoundedBoxPath(cr, face, face.height * 0.18);
  FillLitFromLeft(cr, face.left, face.Right(), HexColour(0xE6CA80), HexColour(0xA8884A));
  // Loose straw ends bristle over the face.
  cairo_set_line_width(cr, std::max(0.5, face.height * 0.03));
  // Each of the 28 straws takes four random values: a start point on the face, a length of 0.1 to
  // 0.3 heights, and a lean within 0.6 radians of horizontal. The cosine is always positive, so
  // every straw points right and may poke past the right edge. All straws are stroked once as one
  // path at 0.45 alpha.
  for (int straw = 0; straw < 28; ++straw) {
    double x = face.left + NextUnit(random) * face.width;
    double y = face.top + NextUnit(random) * face.height;
    double length = face.height * NextBetween(random, 0.1, 0.3);
    double angle = NextBetween(random, -0.6, 0.6);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(angle) * length, y + std::sin(angle) * length);
  }
  SetColour(cr, HexColour(0x8A6C34), 0.45);
  cairo_stroke(cr);
  // Two strands of twine.
  cairo_set_line_width(cr, std::max(0.6, face.height * 0.04));
  // Two strands of twine at 30% and 70% across, running top to bottom and stroked together.
  for (double t : {0.3, 0.7}) {
    cairo_move_to(cr, face.left + face.width * t, face.top);
    cairo_line_to(cr, face.left + face.width * t, face.Bottom());
  }
  SetColour(cr, HexColour(0x5A4224), 0.6);
  cairo_stroke(cr);
}

}  // namespace

void PaintTrapHouse(cairo_t* cr, Spot root, double width) {
  // The mound's control points sit 1.3 heights up, and a cubic with both control points level
  // peaks at three quarters of that, so the crown is 0.975 heights high. With width 100 the height
  // is 30, the mound 180 wide and its crown about 29 above the root.
  double height = width * 0.3;
  // The grassy mound heaped round it.
  cairo_move_to(cr, root.x - width * 0.9, root.y);
  cairo_curve_to(cr, root.x - width * 0.6, root.y - height * 1.3, root.x + width * 0.6,
                 root.y - height * 1.3, root.x + width * 0.9, root.y);
  cairo_close_path(cr);
  FillLitFromLeft(cr, root.x - width * 0.9, root.x + width * 0.9, HexColour(0xB8B070),
                  HexColour(0x6A6A3A));
  // The wall is 0.9 heights tall and ends 0.1 heights above the root, inside the mound painted
  // before it.
  Box wall{root.x - width * 0.5, root.y - height, width, height * 0.9};
  cairo_rectangle(cr, wall.left, wall.top, wall.width, wall.height);
  FillLitFromLeft(cr, wall.left, wall.Right(), HexColour(0xD4D0C4), HexColour(0x8A8880));
  // The roof slab and the dark slot the clays fly out of.
  cairo_rectangle(cr, wall.left - width * 0.03, wall.top - height * 0.12, width * 1.06,
                  height * 0.14);
  // The slab overhangs 3% of the width on each side and overlaps the wall top by 0.02 heights. Its
  // gradient spans only the wall, so padding gives the overhang flat end colours.
  FillLitFromLeft(cr, wall.left, wall.Right(), HexColour(0xE6E2D8), HexColour(0x9A988E));
  cairo_rectangle(cr, wall.left + width * 0.2, wall.top + height * 0.08, width * 0.6,
                  height * 0.16);
  SetColour(cr, HexColour(0x1E1C1A));
  cairo_fill(cr);
  // Weathering streaks down the face.
  cairo_set_line_width(cr, std::max(0.5, width * 0.006));
  // Steps of 0.13 from 0.1 give seven streaks, each running from 0.3 heights below the wall top to
  // the wall's foot.
  for (double t = 0.1; t < 1.0; t += 0.13) {
    cairo_move_to(cr, wall.left + wall.width * t, wall.top + height * 0.3);
    cairo_line_to(cr, wall.left + wall.width * t, wall.Bottom());
  }
  SetColour(cr, HexColour(0x5A5850), 0.25);
  cairo_stroke(cr);
}

void PaintBaleWall(cairo_t* cr, Spot corner, int columns, int rows, double baleWidth,
                   Random& random) {
  double baleHeight = baleWidth * 0.45;
  // The shadow ellipse is centred 0.55 of the wall's length in and is 1.2 lengths wide in all, a
  // little wider than the bottom course.
  EllipsePath(cr, corner.x + columns * baleWidth * 0.55, corner.y + baleHeight * 0.1,
              columns * baleWidth * 0.6, baleHeight * 0.3);
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.0, 0.3);
  cairo_fill(cr);
  for (int row = 0; row < rows; ++row) {
    // Each course is set half a bale over, like brickwork, and shorter.
    double offset = (row % 2) * baleWidth * 0.5;
    // Each course holds one bale fewer and starts a further quarter bale right, plus the half-bale
    // offset on odd courses. With 4 columns and 3 rows the courses hold 4, 3 and 2 bales, the
    // second starting 0.75 bales in. When rows exceed columns, the upper courses are empty.
    int count = columns - row;
    for (int column = 0; column < count; ++column) {
      // Faces are 97% of a bale wide and 95% tall so seams show between them. Course 0 has its
      // bottom on corner.y.
      Box face{corner.x + offset + row * baleWidth * 0.25 + column * baleWidth,
               corner.y - (row + 1) * baleHeight, baleWidth * 0.97, baleHeight * 0.95};
      PaintBale(cr, face, random);
    }
  }
}

void PaintTargetOnPost(cairo_t* cr, Spot root, double height) {
  double radius = height * 0.2;
  // The face's top is at root.y minus height, with its centre one radius below. The post stops at
  // the centre, where the board covers it.
  Spot centre{root.x, root.y - height + radius};
  cairo_set_line_width(cr, std::max(1.0, height * 0.06));
  cairo_move_to(cr, root.x, root.y);
  cairo_line_to(cr, root.x, centre.y);
  SetColour(cr, HexColour(0x5E422A));
  cairo_stroke(cr);
  // The board behind the face.
  cairo_rectangle(cr, centre.x - radius * 1.25, centre.y - radius * 1.25, radius * 2.5,
                  radius * 2.5);
  FillLitFromLeft(cr, centre.x - radius * 1.25, centre.x + radius * 1.25, HexColour(0xE0D0AA),
                  HexColour(0xA8987A));
  constexpr Rgb kRings[] = {HexColour(0xF4F0E6), HexColour(0x26221E), HexColour(0xF4F0E6),
                            HexColour(0x26221E), HexColour(0xC8302A)};
  double ring = radius;
  // Five discs shrink by a fifth of the radius each, from r down to 0.2 r. Each smaller disc is
  // painted over the last, leaving bands of the earlier ones.
  for (Rgb colour : kRings) {
    cairo_arc(cr, centre.x, centre.y, ring, 0, 2 * std::numbers::pi);
    SetColour(cr, colour);
    cairo_fill(cr);
    ring -= radius * 0.2;
  }
}

void PaintRangeFlag(cairo_t* cr, Spot root, double height) {
  cairo_set_line_width(cr, std::max(1.0, height * 0.025));
  cairo_move_to(cr, root.x, root.y);
  cairo_line_to(cr, root.x, root.y - height);
  SetColour(cr, HexColour(0xD8D4CC));
  cairo_stroke(cr);
  // The cloth's top sits 3% below the pole top; the cloth reaches 0.42 heights out and 0.26 down.
  // The top edge is a curve, the fly edge nearly straight, and the bottom edge curves back to the
  // pole. The four gradient stops across the width alternate tones.
  double top = root.y - height * 0.97;
  double width = height * 0.42;
  double depth = height * 0.26;
  // The cloth ripples away from the pole, downwind to the right.
  cairo_move_to(cr, root.x, top);
  cairo_curve_to(cr, root.x + width * 0.3, top - depth * 0.15, root.x + width * 0.6,
                 top + depth * 0.12, root.x + width, top + depth * 0.02);
  cairo_line_to(cr, root.x + width * 0.97, top + depth * 0.98);
  cairo_curve_to(cr, root.x + width * 0.6, top + depth * 1.08, root.x + width * 0.3,
                 top + depth * 0.8, root.x, top + depth);
  cairo_close_path(cr);
  cairo_pattern_t* cloth = cairo_pattern_create_linear(root.x, 0, root.x + width, 0);
  AddColourStop(cloth, 0.0, HexColour(0xE0463A));
  AddColourStop(cloth, 0.35, HexColour(0xA82A24));
  AddColourStop(cloth, 0.6, HexColour(0xD83C30));
  AddColourStop(cloth, 1.0, HexColour(0x9A2420));
  cairo_set_source(cr, cloth);
  cairo_fill(cr);
  cairo_pattern_destroy(cloth);
}

void PaintClayTarget(cairo_t* cr, Spot centre, double size, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  // tilt rotates the clay about its centre, in radians.
  cairo_rotate(cr, tilt);
  // The black underside shows below the painted dome.
  EllipsePath(cr, 0, size * 0.05, size * 0.5, size * 0.2);
  SetColour(cr, HexColour(0x2E2824));
  cairo_fill(cr);
  EllipsePath(cr, 0, 0, size * 0.5, size * 0.17);
  cairo_pattern_t* dome =
      cairo_pattern_create_linear(-size * 0.5, -size * 0.2, size * 0.4, size * 0.2);
  AddColourStop(dome, 0.0, HexColour(0xFFA05A));
  AddColourStop(dome, 1.0, HexColour(0xD0501C));
  cairo_set_source(cr, dome);
  cairo_fill(cr);
  cairo_pattern_destroy(dome);
  cairo_restore(cr);
}

void PaintSpentShell(cairo_t* cr, Spot centre, double length, double angle) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, angle);
  double half = length / 2;
  // The radius is 0.15 of the length, so the shell is 0.3 lengths thick, and its shadow is offset
  // down and right. The hull covers the first three quarters from -half and the brass head the
  // last quarter, 10% taller. For length 20 that gives a 15 by 6 hull and a 5 by 6.6 head.
  double radius = length * 0.15;
  EllipsePath(cr, length * 0.08, radius * 1.1, half * 1.05, radius * 0.5);
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.0, 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, -half, -radius, length * 0.75, radius * 2);
  cairo_pattern_t* hull = cairo_pattern_create_linear(0, -radius, 0, radius);
  AddColourStop(hull, 0.0, HexColour(0xE25048));
  AddColourStop(hull, 0.4, HexColour(0xB02428));
  AddColourStop(hull, 1.0, HexColour(0x6A1418));
  cairo_set_source(cr, hull);
  cairo_fill(cr);
  cairo_pattern_destroy(hull);
  cairo_rectangle(cr, half - length * 0.25, -radius * 1.1, length * 0.25, radius * 2.2);
  cairo_pattern_t* brass = cairo_pattern_create_linear(0, -radius, 0, radius);
  AddColourStop(brass, 0.0, HexColour(0xF4DC8A));
  AddColourStop(brass, 0.5, HexColour(0xC8A048));
  AddColourStop(brass, 1.0, HexColour(0x7A5A20));
  cairo_set_source(cr, brass);
  cairo_fill(cr);
  cairo_pattern_destroy(brass);
  cairo_restore(cr);
}
