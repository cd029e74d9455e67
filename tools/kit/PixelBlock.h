// Plain pixel copies between Cairo images, like the game's block transfers:
// a stored picture that must match another pixel for pixel is cut from it.
#pragma once

#include <cairo.h>

#include "platform/Geometry.h"

// Copies the rectangle `from` of `source` to `to` of `target` unchanged.
void CopyPixelBlock(cairo_surface_t* source, Rect from, cairo_surface_t* target, Point to);
