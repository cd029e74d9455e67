#include "scenery/dogs/DogCoatsFromAbove.h"

#include "Random.h"
#include "Shapes.h"

namespace {

constexpr Rgb kPointerWhite = HexColour(0xF1ECE1);
constexpr Rgb kLiver = HexColour(0x6A3A22);
constexpr Rgb kSetterWhite = HexColour(0xF4F0E6);
constexpr Rgb kSetterOrange = HexColour(0xD8842E);
constexpr Rgb kSpringerLiver = HexColour(0x5C301D);
constexpr Rgb kSpringerEars = HexColour(0x7A4430);
constexpr Rgb kSpringerWhite = HexColour(0xEFE9DD);
constexpr Rgb kYellowLab = HexColour(0xDDB46E);
constexpr Rgb kLabEars = HexColour(0xC0914E);
constexpr Rgb kDarkNose = HexColour(0x2A1A14);
constexpr Rgb kLiverNose = HexColour(0x4A261A);

void FillEllipse(cairo_t* cr, double x, double y, double radiusX, double radiusY) {
  EllipsePath(cr, x, y, radiusX, radiusY);
  cairo_fill(cr);
}

// Small spots scattered over the back between `top` and `bottom`.
void PaintFlecks(cairo_t* cr, uint32_t seed, int count, double top, double bottom, double halfWidth,
                 double size) {
  Random random = MakeRandom(seed);
  for (int fleck = 0; fleck < count; ++fleck) {
    double x = NextBetween(random, -halfWidth, halfWidth);
    double y = NextBetween(random, top, bottom);
    double radius = size * NextBetween(random, 0.6, 1.2);
    FillEllipse(cr, x, y, radius, radius * 0.9);
  }
}

// A white blaze up the middle of a dark head.
void PaintBlaze(cairo_t* cr, Rgb white) {
  SetColour(cr, white);
  FillLimb(cr, {{0, -20.6}, {0, -17.4}, {0, -14.2}}, {1.8, 1.3, 1.0});
}

// Liver head and ears, a saddle, a patch at the root of the tail, ticking.
void PaintPointerMarkings(cairo_t* cr) {
  SetColour(cr, kLiver);
  FillEllipse(cr, 0, -15.2, 4.0, 4.6);
  FillEllipse(cr, 1.2, -1.0, 3.4, 4.4);
  FillEllipse(cr, -0.8, 9.4, 2.8, 2.2);
  PaintFlecks(cr, 11, 12, -8, 8, 4.6, 0.45);
  PaintBlaze(cr, kPointerWhite);
}

// Orange ears and eye patches and the belton flecking all over.
void PaintSetterMarkings(cairo_t* cr) {
  SetColour(cr, kSetterOrange);
  FillEllipse(cr, -2.0, -15.0, 1.6, 1.8);
  FillEllipse(cr, 2.1, -14.6, 1.4, 1.7);
  FillEllipse(cr, 0.6, 4.4, 2.0, 1.8);
  PaintFlecks(cr, 22, 44, -10, 10, 5.0, 0.5);
}

// Liver head and ears, a white collar, a liver blanket over the back
// that leaves the flanks white, and ticking on the white.
void PaintSpringerMarkings(cairo_t* cr) {
  SetColour(cr, kSpringerLiver);
  FillEllipse(cr, 0, -15.2, 4.0, 4.4);
  SmoothClosedPath(cr, {{0.4, -8.4},
                        {3.0, -7.2},
                        {4.4, -3.6},
                        {3.6, 0.4},
                        {4.2, 4.6},
                        {3.0, 9.0},
                        {-0.2, 10.4},
                        {-3.4, 8.6},
                        {-3.8, 3.4},
                        {-3.2, -0.6},
                        {-4.2, -4.4},
                        {-2.8, -7.6}});
  cairo_fill(cr);
  FillEllipse(cr, 4.6, 1.6, 1.2, 1.5);
  PaintFlecks(cr, 33, 16, -9, 10, 5.6, 0.45);
  PaintBlaze(cr, kSpringerWhite);
}

// A yellow dog is darker along the spine and over the ears.
void PaintLabradorMarkings(cairo_t* cr) {
  SetColour(cr, ScaleColour(kYellowLab, 0.9), 0.7);
  FillLimb(cr, {{0, -9}, {0, 0}, {0, 9.5}}, {2.8, 3.6, 2.6});
}

struct Breed {
  TopDogLook look;
  void (*paintMarkings)(cairo_t*);
};

// Breeds 1 to 4: the pointer lean, the setter and springer feathered, the
// springer the smallest, the Labrador the broadest.
const Breed kBreeds[] = {
    {{0.95, 0.95, 1.0, false, TopEars::Hanging, TopTail::Whip, kPointerWhite, kLiver, kLiverNose},
     PaintPointerMarkings},
    {{1.0, 1.02, 1.0, true, TopEars::Hanging, TopTail::Feathered, kSetterWhite, kSetterOrange,
      kLiverNose},
     PaintSetterMarkings},
    {{1.08, 1.1, 0.9, true, TopEars::LongFloppy, TopTail::Docked, kSpringerWhite, kSpringerEars,
      kLiverNose},
     PaintSpringerMarkings},
    {{1.12, 1.25, 1.0, false, TopEars::Small, TopTail::Otter, kYellowLab, kLabEars, kDarkNose},
     PaintLabradorMarkings},
};

// Anything outside 1..4 is drawn as the pointer.
const Breed& BreedOf(int breed) {
  return kBreeds[breed >= 1 && breed <= 4 ? breed - 1 : 0];
}

}  // namespace

TopDogLook TopLookOf(int breed) {
  return BreedOf(breed).look;
}

void PaintTopMarkings(cairo_t* cr, int breed) {
  BreedOf(breed).paintMarkings(cr);
}
