#include "scenery/dogs/PointingDog.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Random.h"

namespace {

// The dog is laid out in units of a hundredth of its length, facing right,
// with the ground at y = 0 and y growing downwards as on screen.
struct Limb {
  std::vector<Spot> joints;
  std::vector<double> widths;
};

const Limb kFarHindLeg{{{18, -50}, {29, -31}, {13, -13}, {17, -1}}, {15, 8, 4.5, 4.5}};
const Limb kFarForeLeg{{{72, -44}, {73, -32}, {83, -27}, {81, -19}}, {10, 6.5, 4.5, 4.5}};
const Limb kNearHindLeg{{{11, -52}, {22, -32}, {3, -14}, {8, -1}}, {18, 8.5, 5, 5}};
const Limb kNearForeLeg{{{66, -44}, {64, -31}, {65, -6}, {68, -1}}, {11, 7.5, 4.5, 5}};
const Limb kTail{{{3, -61}, {-10, -66}, {-24, -73}}, {5.5, 3.2, 1.2}};
const Limb kEar{{{84, -81}, {83, -75}, {82.5, -70}}, {6.5, 7, 5}};

// Body, neck and head in one outline, from the croup forwards along the back
// to the nose, and back under the jaw, chest and belly.
const std::vector<Spot> kOutline = {
    {6, -64},    {25, -62.5},  {55, -65},      {68, -72},    {76, -78},      {81, -82}, {88, -84},
    {93, -81.5}, {100, -80.5}, {104.5, -79.5}, {105, -76.5}, {103.5, -73.5}, {99, -72}, {91, -72.5},
    {83, -71},   {77, -64},    {73, -56},      {76, -48},    {72, -36},      {64, -32}, {50, -33},
    {36, -38},   {24, -43},    {15, -45},      {4, -48},     {0, -56}};

void FillLimbShape(cairo_t* cr, const Limb& limb) {
  FillLimb(cr, limb.joints, limb.widths);
}

void PaintFoot(cairo_t* cr, Spot at, double size) {
  EllipsePath(cr, at.x + size * 0.4, at.y - size * 0.2, size * 0.9, size * 0.55);
  cairo_fill(cr);
}

// Every part of the dog in the current source, far legs included.
void FillWholeDog(cairo_t* cr) {
  FillLimbShape(cr, kFarHindLeg);
  FillLimbShape(cr, kFarForeLeg);
  FillLimbShape(cr, kNearHindLeg);
  FillLimbShape(cr, kNearForeLeg);
  PaintFoot(cr, kNearHindLeg.joints.back(), 5.5);
  PaintFoot(cr, kFarHindLeg.joints.back(), 5);
  PaintFoot(cr, kNearForeLeg.joints.back(), 5.5);
  SmoothClosedPath(cr, kOutline);
  cairo_fill(cr);
  FillLimbShape(cr, kTail);
  FillLimbShape(cr, kEar);
}

// Liver patches on the head and body and a ticking of small spots, painted
// only where the dog already is.
void PaintPatches(cairo_t* cr, const DogLook& look) {
  SetColour(cr, look.patches);
  EllipsePath(cr, 90, -78, 16, 8.5);
  cairo_fill(cr);
  EllipsePath(cr, 78, -72, 5, 6);
  cairo_fill(cr);
  EllipsePath(cr, 34, -55, 13, 8);
  cairo_fill(cr);
  EllipsePath(cr, 5, -58, 8, 7);
  cairo_fill(cr);
  Random random = MakeRandom(look.seed);
  for (int spot = 0; spot < 14; ++spot) {
    EllipsePath(cr, NextBetween(random, 10, 70), NextBetween(random, -58, -36), 1.3, 1.0);
    cairo_fill(cr);
  }
  // A white blaze up the muzzle to the brow.
  cairo_set_source_rgba(cr, look.coat.red, look.coat.green, look.coat.blue, 0.9);
  FillLimb(cr, {{89, -83}, {94, -81}, {101, -80}}, {2.0, 2.6, 2.2});
  // The ear, darker than the head it hangs from.
  cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.35);
  FillLimbShape(cr, kEar);
}

// Light from the upper left, the belly and the far legs in shadow.
void PaintShading(cairo_t* cr) {
  cairo_pattern_t* light = cairo_pattern_create_linear(20, -80, 50, -10);
  cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 0.95, 0.8, 0.15);
  cairo_pattern_add_color_stop_rgba(light, 0.5, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(light, 1.0, 0.1, 0.05, 0.0, 0.4);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
}

// A dark outline about a pixel wide whatever the dog's size: the whole dog
// in the outline colour, stamped one pixel off in each direction.
void PaintOutline(cairo_t* cr, Rgb colour) {
  cairo_push_group(cr);
  SetColour(cr, colour);
  FillWholeDog(cr);
  cairo_pattern_t* outline = cairo_pop_group(cr);
  double pixel = 1.0;
  double ignored = 0.0;
  cairo_device_to_user_distance(cr, &pixel, &ignored);
  pixel = std::abs(pixel);
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    cairo_save(cr);
    cairo_translate(cr, dx * pixel, dy * pixel);
    cairo_set_source(cr, outline);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(outline);
}

// Coat, patches and shading in a group, each painted only where the dog is.
void PaintCoat(cairo_t* cr, const DogLook& look) {
  cairo_push_group(cr);
  SetColour(cr, look.coat);
  FillWholeDog(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  PaintPatches(cr, look);
  // Far legs sit in the body's shadow.
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, 0.35);
  FillLimbShape(cr, kFarHindLeg);
  FillLimbShape(cr, kFarForeLeg);
  PaintShading(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void PaintEyeAndNose(cairo_t* cr) {
  SetColour(cr, HexColour(0x1A0E08));
  EllipsePath(cr, 91, -80, 1.3, 1.1);
  cairo_fill(cr);
  EllipsePath(cr, 104, -78, 1.6, 1.5);
  cairo_fill(cr);
}

}  // namespace

void PaintPointingDog(cairo_t* cr, Spot feet, double length, bool facingLeft, const DogLook& look) {
  cairo_save(cr);
  cairo_translate(cr, feet.x, feet.y);
  cairo_scale(cr, (facingLeft ? -1.0 : 1.0) * length / 100.0, length / 100.0);
  cairo_translate(cr, -45, 0);
  if (look.silhouette) {
    SetColour(cr, look.coat);
    FillWholeDog(cr);
  } else {
    PaintOutline(cr, look.outline);
    PaintCoat(cr, look);
    PaintEyeAndNose(cr);
  }
  cairo_restore(cr);
}
