// The lodge's surfaces: wood panelling for walls, tooled leather and
// parchment for the things hung or laid on them.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgb.h"
#include "Shapes.h"
#include "Textures.h"

// Vertical boards about `boardWidth` wide with V-grooves between them, each
// board a slightly different tint.
void PaintWoodPanelling(cairo_t* cr, Box area, double boardWidth, uint32_t seed,
                        WoodColours colours);

// A horizontal moulded rail (a chair rail or shelf edge) across the box.
void PaintWoodRail(cairo_t* cr, Box box, uint32_t seed, WoodColours colours);

// Stitches of pale thread round the rounded box, over a dark line just
// inside them where the thread sinks into the leather; `threadAlpha` sets
// how strongly the thread shows.
void PaintStitching(cairo_t* cr, Box box, double radius, double threadAlpha);

// A rounded leather panel with stitching and a tooled gilt border.
void PaintLeatherPanel(cairo_t* cr, Box box, double radius, uint32_t seed, Rgb base);

// A sheet of parchment with darkened, slightly burnt edges.
void PaintParchment(cairo_t* cr, Box box, double radius, uint32_t seed);
