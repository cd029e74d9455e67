// The game's namesake: a spear thistle with spiny lobed leaves, bristling
// flower bulbs and purple tufts. Painted in its own colours, or as a dark
// silhouette against the sky, or in gilt as an emblem.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgb.h"
#include "Shapes.h"

struct ThistleColours {
  Rgb stem;
  Rgb leaf;
  Rgb bract;
  Rgb flower;
  Rgb flowerTip;
};

// A plant rooted at `root`, about `height` tall, leaning by `lean` (tip
// offset per pixel of height).
void PaintThistle(cairo_t* cr, Spot root, double height, double lean, const ThistleColours& colours,
                  uint32_t seed);
