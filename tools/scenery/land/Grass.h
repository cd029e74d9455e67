// Grass painted blade by blade, back to front, taller towards the viewer.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgb.h"
#include "Shapes.h"

struct GrassStyle {
  int bladeCount = 1000;
  // Blade heights at the field's top (far) and bottom (near) edges.
  double farHeight = 4.0;
  double nearHeight = 30.0;
  double bladeWidth = 1.6;
  // Sideways drift of a blade's tip per pixel of height (wind).
  double lean = 0.2;
  Rgb dark{};
  Rgb light{};
  // The share of blades that carry a seed head.
  double seedHeadShare = 0.1;
  Rgb seedHead{};
  uint32_t seed = 1;
};

// Blades rooted anywhere inside `field`; they may reach above its top.
void PaintGrass(cairo_t* cr, Box field, const GrassStyle& style);

// Rows of short cut stalks running to a vanishing point, as in a harvested
// field. `rows` lines fan out from (vanishX, field.top) to the field's bottom.
void PaintStubble(cairo_t* cr, Box field, double vanishX, int rows, Rgb stalk, Rgb shadow,
                  uint32_t seed);
