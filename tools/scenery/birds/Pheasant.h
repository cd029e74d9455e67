// A cock pheasant standing side-on: copper body, green-purple head with the
// red wattle, white neck ring and the long barred tail.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// `feet` is the ground point under the bird, `length` from beak to tail tip
// in pixels.
void PaintPheasant(cairo_t* cr, Spot feet, double length, bool facingLeft);
