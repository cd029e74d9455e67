// Shading for small figures seen from straight above (the hunter, the dog).
// They are painted facing up and turned into place, but the sun stays in the
// upper left of the screen, so the light is worked out in the figure's own
// turned frame.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// A unit vector, in the turned figure's frame, pointing towards the light.
struct FigureLight {
  double x = 0.0;
  double y = -1.0;
};

// The light for a figure turned clockwise by `angle` radians.
FigureLight LightForTurn(double angle);

// Sets as the source a rounded highlight on the side of a part towards the
// light and a shade on its far side, to paint over the part's flat colour.
void SetPartShade(cairo_t* cr, Spot centre, double radius, FigureLight light,
                  double strength = 1.0);

// The same for a long part lying along the figure's own up-down axis, its
// half width across and half length along: lit along the side towards the
// light, shaded along the other.
void SetLongPartShade(cairo_t* cr, Spot centre, double halfWidth, double halfLength,
                      FigureLight light, double strength = 1.0);

// SetPartShade laid over whatever the current path covers (the path is
// consumed).
void ShadeRoundedPart(cairo_t* cr, Spot centre, double radius, FigureLight light,
                      double strength = 1.0);
