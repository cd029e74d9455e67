// The menus' word buttons: a raised parchment plaque in a brass rim.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Shapes.h"

// Paints the whole button inside `box` (its soft shadow excepted), the label
// centred on the face.
void DrawPlaqueButton(cairo_t* cr, Box box, const char* label, uint32_t seed);
