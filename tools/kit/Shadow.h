// Soft shadows and glows: whatever a painter function draws, blurred and laid
// down in one colour. Panels and frames sit on the wall with these, and the
// low sun gets its haze from them.
#pragma once

#include <cairo.h>

#include <functional>

#include "Rgb.h"
#include "Shapes.h"

// Draws the shape with the current source; used only for its coverage.
using ShapePainter = std::function<void(cairo_t*)>;

struct SoftShadow {
  double offsetX = 3.0;
  double offsetY = 4.0;
  int blur = 6;
  double alpha = 0.5;
  Rgb colour{0.0, 0.0, 0.0};
};

// `bounds` must hold everything `shape` paints.
void DrawSoftShadow(cairo_t* cr, Box bounds, const ShapePainter& shape, const SoftShadow& shadow);

// The usual case: the shadow of a rounded box.
void DrawBoxShadow(cairo_t* cr, Box box, double radius, const SoftShadow& shadow);
