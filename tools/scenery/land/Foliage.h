// Leafy masses painted as overlapping dabs, lit from the upper left: tree
// crowns, shrubs and the specks of brush on distant slopes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "Random.h"
#include "Rgb.h"
#include "Shapes.h"

struct FoliageColours {
  Rgb shaded;
  Rgb lit;
};

// A clump filling roughly the ellipse round `centre`; dabs are about
// `dabSize` across.
void PaintFoliageClump(cairo_t* cr, Spot centre, double radiusX, double radiusY, double dabSize,
                       const FoliageColours& colours, Random& random);

// Tells whether a point is on the ground (not in the sky above a ridge).
using GroundTest = std::function<bool(Spot)>;

// Small bushes scattered over a strip of ground: up to `count` clumps rooted
// between the strip's top and bottom where `onGround` allows, smaller
// towards its top (farther).
void PaintScatteredBrush(cairo_t* cr, Box strip, int count, double nearSize,
                         const FoliageColours& colours, uint32_t seed, const GroundTest& onGround);
