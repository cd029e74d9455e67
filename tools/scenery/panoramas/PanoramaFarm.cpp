/*
 * Paints three small farm buildings with plain cairo fills and strokes, each standing on a root
 * point and scaled by its height. The barn and windmill build their flat-coloured polygons through
 * a local helper, which starts a fresh path each time, fills it and consumes it. The grain bin
 * fills one combined path with a horizontal steel gradient instead. Within each building, later
 * shapes paint over earlier ones, so the order of calls decides what overlaps.
 */
#include "scenery/panoramas/PanoramaFarm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rgb.h"

namespace {

// The first point starts a new subpath and each later point adds a line. The path is then closed
// and filled in `colour`, which leaves no current path behind.
void FillPolygon(cairo_t* cr, std::initializer_list<Spot> points, Rgb colour) {
  bool first = true;
  for (const Spot& point : points) {
    if (first)
      cairo_move_to(cr, point.x, point.y);
    else
      cairo_line_to(cr, point.x, point.y);
    first = false;
  }
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

}  // namespace

void PaintBarn(cairo_t* cr, Spot root, double height) {
  // The gambrel profile steps up from the eaves at 0.55 of the height, to the knee at 0.82, to the
  // ridge at the full height. The base is 1.1 × height wide.
  double half = height * 0.55;
  double eaves = root.y - height * 0.55;
  double knee = root.y - height * 0.82;
  double ridge = root.y - height;
  // The gable end faces the viewer, lit; the long side runs off to the
  // right in shade.
  FillPolygon(cr,
              {{root.x + half, root.y},
               {root.x + half + height * 0.9, root.y - height * 0.04},
               {root.x + half + height * 0.9, eaves - height * 0.03},
               {root.x + half, eaves}},
              HexColour(0x7A2A22));
  // The roof runs from the right eave back to a ridge that recedes 0.9 of the height to the right.
  // It is painted over the side wall and under the gable.
  FillPolygon(cr,
              {{root.x + half, eaves},
               {root.x + half + height * 0.9, eaves - height * 0.03},
               {root.x + height * 0.9, ridge - height * 0.02},
               {root.x, ridge}},
              HexColour(0x4A4A4E));
  // The gable front is seven points: two base corners, the eaves, the knees and the ridge. It is
  // drawn last among the walls so that it covers the joints with the side wall and roof.
  FillPolygon(cr,
              {{root.x - half, root.y},
               {root.x + half, root.y},
               {root.x + half, eaves},
               {root.x + half * 0.7, knee},
               {root.x, ridge},
               {root.x - half * 0.7, knee},
               {root.x - half, eaves}},
              HexColour(0xB8483A));
  // White trim and the big door.
  cairo_rectangle(cr, root.x - half * 0.38, root.y - height * 0.42, half * 0.76, height * 0.42);
  // The door spans 0.76 of the half-width and is 0.42 of the height tall. The two strokes after it
  // draw an X brace in near-white trim across it.
  SetColour(cr, HexColour(0x5A1E18));
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(0.6, height * 0.03));
  cairo_move_to(cr, root.x - half * 0.38, root.y - height * 0.42);
  cairo_line_to(cr, root.x + half * 0.38, root.y);
  cairo_move_to(cr, root.x + half * 0.38, root.y - height * 0.42);
  cairo_line_to(cr, root.x - half * 0.38, root.y);
  SetColour(cr, HexColour(0xEDE4D4), 0.9);
  cairo_stroke(cr);
}

void PaintGrainBin(cairo_t* cr, Spot root, double height) {
  double half = height * 0.38;
  double shoulder = root.y - height * 0.72;
  // The steel gradient runs left to right from bright to dark, matching light from the left.
  cairo_pattern_t* steel = cairo_pattern_create_linear(root.x - half, 0, root.x + half, 0);
  AddColourStop(steel, 0.0, HexColour(0xE8ECEE));
  AddColourStop(steel, 0.45, HexColour(0xB8BEC4));
  AddColourStop(steel, 1.0, HexColour(0x6E747C));
  cairo_rectangle(cr, root.x - half, shoulder, half * 2, root.y - shoulder);
  // The cone starts 4% wider than the wall, giving a slight overhang. Both the rectangle and the
  // cone share one path and one gradient fill.
  cairo_move_to(cr, root.x - half * 1.04, shoulder);
  cairo_line_to(cr, root.x, root.y - height);
  cairo_line_to(cr, root.x + half * 1.04, shoulder);
  cairo_close_path(cr);
  cairo_set_source(cr, steel);
  cairo_fill(cr);
  cairo_pattern_destroy(steel);
  // Corrugation rings.
  cairo_set_line_width(cr, std::max(0.4, height * 0.012));
  // Rings are placed about every 0.16 of the wall height, starting from 0.15, and all are stroked
  // at once in translucent grey.
  for (double t = 0.15; t < 0.95; t += 0.16) {
    double y = root.y - (root.y - shoulder) * t;
    cairo_move_to(cr, root.x - half, y);
    cairo_line_to(cr, root.x + half, y);
  }
  cairo_set_source_rgba(cr, 0.3, 0.32, 0.35, 0.35);
  cairo_stroke(cr);
}

void PaintWindmill(cairo_t* cr, Spot root, double height) {
  constexpr Rgb kSteel = HexColour(0x4E4C4A);
  Spot top{root.x, root.y - height * 0.82};
  cairo_set_line_width(cr, std::max(0.6, height * 0.02));
  // Both tower legs form one open path: from ±0.12 of the height at the ground to ±0.02 at the
  // top.
  cairo_move_to(cr, root.x - height * 0.12, root.y);
  cairo_line_to(cr, top.x - height * 0.02, top.y);
  cairo_line_to(cr, top.x + height * 0.02, top.y);
  cairo_line_to(cr, root.x + height * 0.12, root.y);
  // Braces at t = 0.25, 0.5 and 0.75 have half-spans of 0.095, 0.07 and 0.045 of the height,
  // narrowing with the tower.
  for (double t = 0.25; t < 1.0; t += 0.25) {
    double spread = 0.12 - 0.1 * t;
    double y = root.y - (root.y - top.y) * t;
    cairo_move_to(cr, root.x - height * spread, y);
    cairo_line_to(cr, root.x + height * spread, y);
  }
  SetColour(cr, kSteel);
  cairo_stroke(cr);
  Spot hub{top.x - height * 0.02, top.y - height * 0.06};
  cairo_set_line_width(cr, std::max(0.5, height * 0.015));
  // The 16 vanes are spaced every π/8. Their radii are much smaller in x than in y, so the wheel
  // reads as seen nearly edge-on.
  for (int vane = 0; vane < 16; ++vane) {
    double angle = vane * std::numbers::pi / 8;
    cairo_move_to(cr, hub.x + std::cos(angle) * height * 0.04,
                  hub.y + std::sin(angle) * height * 0.12);
    cairo_line_to(cr, hub.x + std::cos(angle) * height * 0.06,
                  hub.y + std::sin(angle) * height * 0.17);
  }
  cairo_stroke(cr);
  // The tail boom runs right from the hub, and the tail vane polygon sits near its end in the same
  // steel colour.
  cairo_move_to(cr, hub.x, hub.y);
  cairo_line_to(cr, hub.x + height * 0.22, hub.y + height * 0.01);
  cairo_stroke(cr);
  FillPolygon(cr,
              {{hub.x + height * 0.16, hub.y - height * 0.04},
               {hub.x + height * 0.26, hub.y - height * 0.06},
               {hub.x + height * 0.26, hub.y + height * 0.06},
               {hub.x + height * 0.16, hub.y + height * 0.04}},
              kSteel);
}
