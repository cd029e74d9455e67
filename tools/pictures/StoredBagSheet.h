// The game bag's empty sheet on the hunting screen's field area: a parchment
// page with its title and a ruled row for each species, on which the game
// writes the names and hangs the birds taken.
#pragma once

#include <cairo.h>

// Paints the black field area (x 0 to 479) with the sheet on it.
void PaintBagSheet(cairo_t* cr);
