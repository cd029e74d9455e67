// Small sprites for the game's mask (AND) and image (OR) drawing, painted on
// a transparent cell, cut out hard (that drawing cannot blend) and given a
// dark one-pixel rim that keeps the figure's outline readable on any ground.
#pragma once

#include <cairo.h>

#include <functional>

#include "Pixels.h"

// Paints into a fresh, fully transparent ARGB32 cell of the given size.
Image PaintSpriteCell(int width, int height, const std::function<void(cairo_t*)>& painter);

// Makes every at-least-half-covered pixel opaque (its colour laid over
// black), clears the rest, and rings the figure with a rim coloured like the
// pixels just inside it, darkened by `darkness` (0..1).
void AddDarkRim(cairo_surface_t* cell, double darkness);

// Writes the rimmed cell into the sheet: its image at (imageX, imageY), the
// colour inside and pure black outside; its mask at (maskX, maskY), black
// inside and white outside.
void StampRimmedSprite(cairo_surface_t* sheet, cairo_surface_t* cell, int imageX, int imageY,
                       int maskX, int maskY);
