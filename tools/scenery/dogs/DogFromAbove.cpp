#include "scenery/dogs/DogFromAbove.h"

#include <algorithm>
#include <vector>

#include "FigureShading.h"
#include "Rgb.h"
#include "WalkCycle.h"
#include "scenery/dogs/DogCoatsFromAbove.h"

namespace {

constexpr Rgb kContour = HexColour(0x24140A);

// How far a paw swings forward and back of the middle of its stride.
constexpr double kPawReach = 5.8;
// How far a paw stands out beyond the side of the body.
constexpr double kPawSplay = 0.9;

// The trunk's right half from the chest to the rump, as half widths for a
// dog of width 1: broad over the shoulders and ribs, narrower at the loin,
// the haunches a little broader again.
const std::vector<Spot> kTrunkRight = {{3.4, -10.0}, {5.3, -7.4}, {5.8, -3.8}, {5.3, 0.0},
                                       {4.5, 3.2},   {4.9, 6.2},  {4.4, 9.0},  {2.6, 10.8}};
constexpr double kChestY = -10.8;
constexpr double kRumpY = 11.4;

// One leg: its side, the phase at which its paw reaches furthest forward,
// where it joins the body, the middle of its paw's swing and the half width
// of a dog of width 1 beside that paw.
struct Leg {
  double side;
  double lead;
  double jointY;
  double pawY;
  double bodyHalfWidth;
};

// The four-beat sequence of a walking dog (left hind, left fore, right
// hind, right fore, a quarter stride apart): whatever the moment, two paws
// are well forward or back of their middles, so legs show in every frame.
constexpr Leg kLegs[] = {
    {-1, 0.25, -6.5, -6.8, 5.7},  // left fore
    {1, 0.75, -6.5, -6.8, 5.7},   // right fore
    {-1, 0.0, 6.0, 6.4, 4.9},     // left hind
    {1, 0.5, 6.0, 6.4, 4.9},      // right hind
};
constexpr int kLegCount = 4;

// One moment of the stride, in the dog's frame: up is forward.
struct DogStride {
  double reach[kLegCount] = {};  // +1 forward
  double wag = 0.0;              // the tail's swing to the dog's right
};

DogStride StrideAt(double phase) {
  DogStride stride;
  for (int leg = 0; leg < kLegCount; ++leg)
    stride.reach[leg] = StrideSwing(phase - kLegs[leg].lead);
  stride.wag = StrideSwing(phase - 0.25);
  return stride;
}

std::vector<Spot> TrunkOutline(const TopDogLook& look) {
  std::vector<Spot> outline = {{0, kChestY}};
  for (Spot point : kTrunkRight) outline.push_back({point.x * look.width, point.y});
  outline.push_back({0, kRumpY});
  for (auto point = kTrunkRight.rbegin(); point != kTrunkRight.rend(); ++point)
    outline.push_back({-point->x * look.width, point->y});
  return outline;
}

// Neck, the broad skull between the ears and the tapering muzzle, turning
// the same way round as the trunk so that the two fill as one.
std::vector<Spot> HeadOutline(const TopDogLook& look) {
  const std::vector<Spot> right = {{2.9 * look.width, -9.0},
                                   {2.5, -11.2},
                                   {3.3, -13.4},
                                   {3.1, -15.6},
                                   {2.1, -17.6},
                                   {1.6, -19.6},
                                   {0.8, -20.8}};
  std::vector<Spot> outline = {{0, -8.6}};
  for (Spot point : right) outline.push_back({point.x * look.headWidth, point.y});
  outline.push_back({0, -21.2});
  for (auto point = right.rbegin(); point != right.rend(); ++point)
    outline.push_back({-point->x * look.headWidth, point->y});
  std::reverse(outline.begin(), outline.end());
  return outline;
}

void FillEllipse(cairo_t* cr, Spot centre, double radiusX, double radiusY) {
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  cairo_fill(cr);
}

// A leg reaching out from under the body, paw last, with a dark contour so
// it reads against the ground and the body it passes under.
void PaintLeg(cairo_t* cr, Spot joint, Spot paw, const TopDogLook& look) {
  double feather = look.feathered ? 0.6 : 0.0;
  SetColour(cr, kContour, 0.9);
  FillLimb(cr, {joint, paw}, {3.5 + feather, 3.3});
  FillEllipse(cr, paw, 1.85, 1.95);
  // Legs are in the shade under the body.
  SetColour(cr, ScaleColour(look.coat, 0.8));
  FillLimb(cr, {joint, paw}, {2.4 + feather, 2.2});
  SetColour(cr, ScaleColour(look.coat, 0.66));
  FillEllipse(cr, paw, 1.2, 1.3);
}

void PaintLegs(cairo_t* cr, const TopDogLook& look, const DogStride& stride) {
  for (int index = 0; index < kLegCount; ++index) {
    const Leg& leg = kLegs[index];
    Spot joint{leg.side * 3.6 * look.width, leg.jointY};
    Spot paw{leg.side * (leg.bodyHalfWidth * look.width + kPawSplay),
             leg.pawY - kPawReach * stride.reach[index]};
    PaintLeg(cr, joint, paw, look);
  }
}

void PaintTail(cairo_t* cr, const TopDogLook& look, double wag) {
  double swing = wag * 1.2;
  std::vector<Spot> joints;
  std::vector<double> widths;
  switch (look.tail) {
    case TopTail::Whip:
      joints = {{0, 10.2}, {swing * 0.8, 13.6}, {swing * 2.0, 17.0}, {swing * 3.2, 20.4}};
      widths = {2.6, 2.0, 1.5, 1.1};
      break;
    case TopTail::Feathered:
      joints = {{0, 10.2}, {swing * 0.8, 13.4}, {swing * 2.0, 16.8}, {swing * 3.0, 19.8}};
      widths = {2.8, 4.0, 3.4, 1.4};
      break;
    case TopTail::Docked:
      joints = {{0, 10.0}, {swing * 0.6, 13.6}};
      widths = {3.2, 2.6};
      break;
    case TopTail::Otter:
      joints = {{0, 10.0}, {swing * 0.8, 13.2}, {swing * 1.8, 16.4}, {swing * 2.8, 19.0}};
      widths = {4.4, 3.4, 2.4, 1.5};
      break;
  }
  std::vector<double> contour = widths;
  for (double& width : contour) width += 1.2;
  SetColour(cr, kContour, 0.9);
  FillLimb(cr, joints, contour);
  SetColour(cr, look.coat);
  FillLimb(cr, joints, widths);
  if (look.tail == TopTail::Feathered) {
    // The feathering is lighter and finer at its edge.
    SetColour(cr, ScaleColour(look.coat, 0.86));
    FillLimb(cr, joints, {1.2, 1.4, 1.2, 0.8});
  }
}

// Trunk, neck and head as one path, for filling, clipping and shading.
void BodyPath(cairo_t* cr, const TopDogLook& look) {
  SmoothClosedPath(cr, TrunkOutline(look));
  SmoothClosedPath(cr, HeadOutline(look));
}

// Ears hang at the sides of the skull, seen from above as lobes against
// its edges.
void PaintEars(cairo_t* cr, const TopDogLook& look) {
  struct EarShape {
    double x, y, turn, radiusX, radiusY;
  };
  EarShape ear{3.2, -13.6, 0.3, 1.3, 2.4};
  if (look.ears == TopEars::LongFloppy) ear = EarShape{3.4, -12.8, 0.25, 1.7, 3.4};
  if (look.ears == TopEars::Small) ear = EarShape{3.1, -14.2, 0.5, 1.2, 1.7};
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, side * ear.x * look.headWidth, ear.y);
    cairo_rotate(cr, side * ear.turn);
    EllipsePath(cr, 0, 0, ear.radiusX, ear.radiusY);
    SetColour(cr, kContour, 0.75);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke_preserve(cr);
    SetColour(cr, look.marking);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void PaintBody(cairo_t* cr, const TopDogLook& look, int breed, FigureLight light) {
  SetColour(cr, kContour, 0.9);
  cairo_set_line_width(cr, 1.2);
  BodyPath(cr, look);
  cairo_stroke_preserve(cr);
  SetColour(cr, look.coat);
  cairo_fill(cr);
  cairo_save(cr);
  BodyPath(cr, look);
  cairo_clip(cr);
  PaintTopMarkings(cr, breed);
  SetLongPartShade(cr, {0, -4.5}, 6.0 * look.width, 15.5, light, 1.1);
  cairo_paint(cr);
  cairo_restore(cr);
  SetColour(cr, look.nose);
  FillEllipse(cr, {0, -20.5}, 1.0, 0.8);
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
  PaintBody(cr, look, breed, light);
  PaintEars(cr, look);
  cairo_restore(cr);
}
