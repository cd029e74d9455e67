// The hunting panel's dog-command buttons: a round leather button in a
// brass rim with a paw print and the command word, dark, or lit amber while
// the command is being given.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Paints the button to fill `box` (a square); its soft shadow falls a few
// pixels outside it.
void DrawPawButton(cairo_t* cr, Box box, const char* word, bool lit);
