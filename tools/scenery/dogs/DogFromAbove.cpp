#include "scenery/dogs/DogFromAbove.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "FigureShading.h"
#include "Rgb.h"
#include "scenery/dogs/DogCoatsFromAbove.h"

namespace {

constexpr Rgb kContour = HexColour(0x24140A);

// One moment of the gallop, in the dog's frame: up is forward.
struct DogStride {
  double stretch = 0.0;  // +1 stretched out, -1 gathered
  double reach[4] = {};  // per leg (left fore, right fore, left hind, right hind): +1 forward
  double wag = 0.0;      // the tail's swing to the dog's right
};

DogStride StrideAt(double phase) {
  constexpr double kTurn = 2 * std::numbers::pi;
  // A rotary gallop: each pair's second foot follows its first a little
  // later, and the hind pair works half a stride after the fore pair.
  const double lead[4] = {0.0, 0.1, 0.5, 0.6};
  DogStride stride;
  stride.stretch = std::cos(kTurn * phase);
  for (int leg = 0; leg < 4; ++leg) stride.reach[leg] = std::cos(kTurn * (phase - lead[leg]));
  stride.wag = std::sin(kTurn * phase);
  return stride;
}

// Back and loins, chest to rump, as a smooth outline.
std::vector<Spot> BodyOutline(const TopDogLook& look, double stretch) {
  const std::vector<Spot> right = {{2.4, -8.6}, {3.9, -6.0}, {4.1, -2.4},
                                   {2.8, 2.2},  {3.4, 5.6},  {2.6, 8.2}};
  double along = 1.0 + 0.05 * stretch;
  std::vector<Spot> outline = {{0, -9.2 * along}};
  for (Spot point : right) outline.push_back({point.x * look.width, point.y * along});
  outline.push_back({0, 9.3 * along});
  for (auto point = right.rbegin(); point != right.rend(); ++point)
    outline.push_back({-point->x * look.width, point->y * along});
  return outline;
}

void FillEllipse(cairo_t* cr, Spot centre, double radiusX, double radiusY) {
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  cairo_fill(cr);
}

// A leg reaching out from under the body, paw last, with a dark contour so
// it reads against the body it passes under.
void PaintLeg(cairo_t* cr, Spot joint, Spot paw, Rgb coat) {
  SetColour(cr, kContour, 0.85);
  FillLimb(cr, {joint, paw}, {3.3, 2.9});
  // Legs are in the shade under the body.
  SetColour(cr, ScaleColour(coat, 0.8));
  FillLimb(cr, {joint, paw}, {2.3, 1.9});
  SetColour(cr, ScaleColour(coat, 0.68));
  FillEllipse(cr, paw, 1.1, 1.2);
}

void PaintLegs(cairo_t* cr, const TopDogLook& look, const DogStride& stride) {
  const double side[4] = {-1, 1, -1, 1};
  for (int leg = 0; leg < 4; ++leg) {
    bool fore = leg < 2;
    double jointY = fore ? -5.5 : 5.0;
    double reach = stride.reach[leg];
    double pawY = (fore ? -7.5 : 7.5) - 7.0 * reach;
    // Legs stretched out front or back splay a little from the body.
    Spot joint{side[leg] * 3.0 * look.width, jointY};
    Spot paw{side[leg] * (3.1 + 0.9 * std::abs(reach)) * look.width, pawY};
    PaintLeg(cr, joint, paw, look.coat);
  }
}

void PaintTail(cairo_t* cr, const TopDogLook& look, double wag) {
  double swing = wag * 1.3;
  std::vector<Spot> joints;
  std::vector<double> widths;
  switch (look.tail) {
    case TopTail::Whip:
      joints = {{0, 8.6}, {swing * 0.8, 12}, {swing * 2.0, 15.5}, {swing * 3.4, 18.6}};
      widths = {2.4, 1.9, 1.6, 1.3};
      break;
    case TopTail::Feathered:
      joints = {{0, 8.6}, {swing * 0.8, 11.8}, {swing * 2.0, 15.2}, {swing * 3.2, 18.0}};
      widths = {2.6, 3.8, 3.2, 1.4};
      break;
    case TopTail::Docked:
      joints = {{0, 8.4}, {swing * 0.4, 10.6}};
      widths = {2.8, 2.4};
      break;
    case TopTail::Otter:
      joints = {{0, 8.4}, {swing * 0.8, 11.6}, {swing * 1.8, 14.8}, {swing * 2.8, 17.2}};
      widths = {3.8, 3.0, 2.2, 1.5};
      break;
  }
  SetColour(cr, look.coat);
  FillLimb(cr, joints, widths);
  if (look.tail == TopTail::Feathered) {
    // The feathering is lighter and finer at its edge.
    SetColour(cr, ScaleColour(look.coat, 0.86));
    FillLimb(cr, joints, {1.2, 1.4, 1.2, 0.8});
  }
}

// Back, neck and head as one path, for filling, clipping and shading.
void BodyPath(cairo_t* cr, const TopDogLook& look, double stretch) {
  SmoothClosedPath(cr, BodyOutline(look, stretch));
  double headWidth = 0.9 + 0.5 * (look.width - 0.9);
  // Neck, a broader skull and the muzzle.
  SmoothClosedPath(cr, {{-2.2 * look.width, -7.8},
                        {-2.0 * headWidth, -10.0},
                        {-2.8 * headWidth, -11.8},
                        {-2.3 * headWidth, -13.8},
                        {-1.3 * headWidth, -15.8},
                        {0, -16.7},
                        {1.3 * headWidth, -15.8},
                        {2.3 * headWidth, -13.8},
                        {2.8 * headWidth, -11.8},
                        {2.0 * headWidth, -10.0},
                        {2.2 * look.width, -7.8},
                        {0, -7.0}});
}

void PaintEars(cairo_t* cr, const TopDogLook& look, double wag) {
  SetColour(cr, look.marking);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    switch (look.ears) {
      case TopEars::LongFloppy:
        // Long ears flap out with the gallop.
        cairo_translate(cr, side * 2.9, -11.6);
        cairo_rotate(cr, side * (0.45 + 0.15 * wag));
        EllipsePath(cr, 0, 1.8, 1.6, 3.2);
        break;
      case TopEars::Small:
        cairo_translate(cr, side * 2.5, -11.6);
        cairo_rotate(cr, side * 0.35);
        EllipsePath(cr, 0, 0.5, 1.0, 1.5);
        break;
      case TopEars::Hanging:
        cairo_translate(cr, side * 2.6, -11.8);
        cairo_rotate(cr, side * 0.3);
        EllipsePath(cr, 0, 1.0, 1.2, 2.2);
        break;
    }
    cairo_fill_preserve(cr);
    SetColour(cr, kContour, 0.55);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    SetColour(cr, look.marking);
    cairo_restore(cr);
  }
}

void PaintBody(cairo_t* cr, const TopDogLook& look, int breed, const DogStride& stride,
               FigureLight light) {
  SetColour(cr, look.coat);
  BodyPath(cr, look, stride.stretch);
  cairo_fill(cr);
  cairo_save(cr);
  BodyPath(cr, look, stride.stretch);
  cairo_clip(cr);
  PaintTopMarkings(cr, breed);
  cairo_restore(cr);
  SetLongPartShade(cr, {0, -3.5}, 3.8 * look.width, 13.0, light, 1.1);
  BodyPath(cr, look, stride.stretch);
  cairo_fill(cr);
  SetColour(cr, kContour, 0.5);
  cairo_set_line_width(cr, 0.6);
  BodyPath(cr, look, stride.stretch);
  cairo_stroke(cr);
  SetColour(cr, look.nose);
  FillEllipse(cr, {0, -16.2}, 0.9, 0.7);
}

}  // namespace

void PaintDogFromAbove(cairo_t* cr, Spot centre, double angle, int breed, double phase) {
  TopDogLook look = TopLookOf(breed);
  DogStride stride = StrideAt(phase);
  FigureLight light = LightForTurn(angle);
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, look.scale, look.scale);
  PaintLegs(cr, look, stride);
  PaintTail(cr, look, stride.wag);
  PaintBody(cr, look, breed, stride, light);
  PaintEars(cr, look, stride.wag);
  cairo_restore(cr);
}
