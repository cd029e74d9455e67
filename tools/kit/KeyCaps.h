// A keyboard key drawn as an ivory key cap, for pages that tell the player
// which keys to press.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// The cap fills `box` (its small shadow excepted), the label centred on its
// top face.
void DrawKeyCap(cairo_t* cr, Box box, const char* label);

// The narrowest cap of this height whose label keeps its full size; never
// narrower than square.
double KeyCapWidth(cairo_t* cr, double height, const char* label);
