// Light and line for the bird painter: fills shaded as if lit from the
// upper left of the picture whatever way the bird is turned, and the dark
// outline of a constant width in pixels.
#pragma once

#include <cairo.h>

#include "Rgb.h"
#include "Shapes.h"

namespace birds {

struct BirdPen {
  // The size of one picture pixel in the bird's own units.
  double pixel = 1;
  // Width of the outline drawn outside a silhouette, in the bird's units.
  double outline = 1;
  Rgb outlineColour{};
};

// The direction, in the current user space, towards the light.
Spot TowardsLight(cairo_t* cr);

// Fills the current path (keeping it) with `base`, lighter towards the upper
// left of the picture and darker towards the lower right, rounded like a
// body; `contrast` 0..1.
void FillRounded(cairo_t* cr, Rgb base, double contrast);

// The same with a flat, linear fall-off, for wings and tails.
void FillFlat(cairo_t* cr, Rgb base, double contrast);

// Lays light and shade over what is already painted inside the current path
// (keeping it), so marks painted on a part turn with it as its colours do.
void ShadeRounded(cairo_t* cr, double strength);
void ShadeFlat(cairo_t* cr, double strength);

// Strokes the current path (keeping it) with twice the outline width in the
// outline colour: the silhouette's dark edge, painted before its colours,
// which then cover the inner half.
void FillOutline(cairo_t* cr, const BirdPen& pen);

// A thin dark line along the current path (keeping it), for edges inside the
// silhouette such as a folded wing's on the body.
void StrokeInnerLine(cairo_t* cr, const BirdPen& pen, double alpha);

Rgb Lighter(Rgb colour, double amount);
Rgb Darker(Rgb colour, double amount);

}  // namespace birds
