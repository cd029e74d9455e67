// Turns a painted picture into the game's sprite pair. The game draws a
// sprite by AND-ing its mask (black where the sprite is, white elsewhere)
// and then OR-ing its image (black outside the sprite), so nothing can be
// half transparent: edges are cut hard at half coverage, and a cast shadow
// becomes a stipple of dark dots that lets the ground show between them.
#pragma once

#include <cairo.h>

#include "Rgb.h"

struct SpriteShadowStyle {
  Rgb colour{0.1, 0.08, 0.04};
  // Share of the shadow's pixels that are dark where it is full strength.
  double density = 0.5;
};

// Writes the pair into `sheet` (an opaque ARGB32 image): the image with its
// top-left corner at (left, imageTop) and the mask at (left, maskTop).
// `body` is the painted sprite (ARGB32), `shadow` (A8, same size, may be
// null) the shade it casts on the ground.
void CutOutSprite(cairo_surface_t* sheet, cairo_surface_t* body, cairo_surface_t* shadow,
                  const SpriteShadowStyle& style, int left, int imageTop, int maskTop);
