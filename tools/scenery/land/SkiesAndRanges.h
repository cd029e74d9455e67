// Landscape painting: skies, the low sun, clouds, and ranges of hills and
// mountains fading into haze. Scenes are painted back to front with these.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgb.h"
#include "Shapes.h"

// A vertical gradient: `top` at the box's top, `middle` at 60%, `horizon` at
// its bottom.
void PaintSky(cairo_t* cr, Box box, Rgb top, Rgb middle, Rgb horizon);

// A soft radial glow, strongest at its centre.
void PaintGlow(cairo_t* cr, Spot centre, double radius, Rgb colour, double alpha);

// A sun disc with a bright core and a slightly darker rim.
void PaintSunDisc(cairo_t* cr, Spot centre, double radius, Rgb core, Rgb rim);

// Long horizontal wisps of cloud over the box; `cover` 0..1 sets how much of
// the sky they fill. The lit side is the upper left.
void PaintCloudWisps(cairo_t* cr, Box box, uint32_t seed, Rgb lit, Rgb shaded, double cover);

struct RangeStyle {
  // The ridge wanders between base - height and base (screen y).
  double base = 0.0;
  double height = 0.0;
  // Rough distance between peaks in pixels.
  double peakSpacing = 100.0;
  // 0 gives rounded hills, 1 sharp mountain crests.
  double sharpness = 0.5;
  Rgb colour{};
  // How much lighter the slopes facing the light are, and darker the others.
  double lightContrast = 0.15;
  // Towards its foot the range fades into this colour by `hazeAlpha`.
  Rgb haze{};
  double hazeAlpha = 0.5;
  uint32_t seed = 1;
  // Snow above this fraction of the ridge's height (1 for none).
  double snowLine = 1.0;
};

// Paints the range from its ridge down to the bottom of `area`.
void PaintRange(cairo_t* cr, Box area, const RangeStyle& style);

// The ridge's height above `base` at screen x, as PaintRange draws it; used to
// stand trees and figures on the skyline.
double RangeRidgeY(const RangeStyle& style, double x);
