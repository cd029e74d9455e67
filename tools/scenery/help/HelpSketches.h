// Small drawings that explain the controls on the help pages: boot prints,
// the barred circle of blocked ground, and a mouse with a button pressed.
#pragma once

#include <cairo.h>

#include <vector>

#include "Shapes.h"

// One boot print, toe pointing along `angle` (radians, 0 = up the page,
// clockwise), `length` from heel to toe; `left` mirrors it.
void PaintBootPrint(cairo_t* cr, Spot centre, double angle, double length, bool left);

// Prints every `spacing` pixels along the smooth curve through `points`,
// left and right foot in turn, as a trail walked from the first point.
void PaintBootTrail(cairo_t* cr, const std::vector<Spot>& points, double length, double spacing);

// The pair of prints the game's pointer shows over walkable ground.
void PaintBootPointer(cairo_t* cr, Spot centre, double size);

// The red barred circle shown over ground the hunter cannot enter.
void PaintNoEntrySign(cairo_t* cr, Spot centre, double radius);

enum class MouseButton { Left, Right };

// A mouse seen from above filling `box`, the given button pressed (lit).
void PaintMouseSketch(cairo_t* cr, Box box, MouseButton pressed);
