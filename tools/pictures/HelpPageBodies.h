// What each help page says and shows, painted into the page's body: the
// reading area of the open parchment below the page buttons.
#pragma once

#include <cairo.h>

#include "Shapes.h"

void PaintHelpIntroduction(cairo_t* cr, Box body);
void PaintHelpWalking(cairo_t* cr, Box body);
void PaintHelpDog(cairo_t* cr, Box body);
void PaintHelpShooting(cairo_t* cr, Box body);
void PaintHelpMapAndKeys(cairo_t* cr, Box body);
