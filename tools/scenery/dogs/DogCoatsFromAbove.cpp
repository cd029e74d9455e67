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
  FillLimb(cr, {{0, -16.5}, {0, -14}, {0, -11.8}}, {1.5, 1.1, 0.9});
}

// Liver head and ears, a saddle, a patch at the root of the tail, ticking.
void PaintPointerMarkings(cairo_t* cr) {
  SetColour(cr, kLiver);
  FillEllipse(cr, 0, -12.6, 3.4, 3.6);
  FillEllipse(cr, 0.9, -0.5, 2.6, 3.4);
  FillEllipse(cr, -0.6, 7.6, 2.2, 1.8);
  PaintFlecks(cr, 11, 9, -6, 6, 3.0, 0.35);
  PaintBlaze(cr, kPointerWhite);
}

// Orange ears and eye patches and the belton flecking all over.
void PaintSetterMarkings(cairo_t* cr) {
  SetColour(cr, kSetterOrange);
  FillEllipse(cr, -1.6, -12.4, 1.4, 1.5);
  FillEllipse(cr, 1.7, -12.0, 1.2, 1.4);
  FillEllipse(cr, 0.4, 4.0, 1.6, 1.4);
  PaintFlecks(cr, 22, 34, -8, 9, 3.3, 0.45);
}

// Liver over the head and most of the back, white collar and ticking.
void PaintSpringerMarkings(cairo_t* cr) {
  SetColour(cr, kSpringerLiver);
  FillEllipse(cr, 0, -12.8, 3.4, 3.4);
  RoundedBoxPath(cr, Box{-2.3, -4.6, 4.6, 12.0}, 2.2);
  cairo_fill(cr);
  FillEllipse(cr, -2.2, 1.0, 1.2, 1.6);
  FillEllipse(cr, 2.1, -1.5, 1.1, 1.4);
  PaintFlecks(cr, 33, 12, -4, 7, 3.9, 0.4);
  PaintBlaze(cr, kSpringerWhite);
}

// A yellow dog is darker along the spine and over the ears.
void PaintLabradorMarkings(cairo_t* cr) {
  SetColour(cr, ScaleColour(kYellowLab, 0.9), 0.7);
  FillLimb(cr, {{0, -8}, {0, 0}, {0, 8}}, {2.2, 2.8, 2.0});
}

}  // namespace

TopDogLook TopLookOf(int breed) {
  switch (breed) {
    case 2:
      return TopDogLook{0.95,         1.0,           TopEars::Hanging, TopTail::Feathered,
                        kSetterWhite, kSetterOrange, kLiverNose};
    case 3:
      return TopDogLook{1.05,           0.9,           TopEars::LongFloppy, TopTail::Docked,
                        kSpringerWhite, kSpringerEars, kLiverNose};
    case 4:
      return TopDogLook{1.18, 1.0, TopEars::Small, TopTail::Otter, kYellowLab, kLabEars, kDarkNose};
    default:
      return TopDogLook{0.88,          1.0,    TopEars::Hanging, TopTail::Whip,
                        kPointerWhite, kLiver, kLiverNose};
  }
}

void PaintTopMarkings(cairo_t* cr, int breed) {
  switch (breed) {
    case 2:
      PaintSetterMarkings(cr);
      break;
    case 3:
      PaintSpringerMarkings(cr);
      break;
    case 4:
      PaintLabradorMarkings(cr);
      break;
    default:
      PaintPointerMarkings(cr);
      break;
  }
}
