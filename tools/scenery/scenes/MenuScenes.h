// The framed pictures of the main menu's left column: a gun, a dog and a
// game bird, each filling the box it is given.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// A double gun and two shells on green baize.
void PaintGunScene(cairo_t* cr, Box box);

// A pointer on point in an evening meadow.
void PaintKennelScene(cairo_t* cr, Box box);

// A cock pheasant in stubble.
void PaintBirdScene(cairo_t* cr, Box box);
