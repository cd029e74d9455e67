// Small painting helpers for plumage: scattered scales, spots, bars,
// chevrons and streaks. Sizes are in the bird's units but never drop below
// what still shows as a pixel, and at small sizes the marks thin out
// rather than blur into mud.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "Rgb.h"
#include "Shapes.h"
#include "scenery/birds/BirdShading.h"

namespace birds {

struct MarkStyle {
  Rgb colour;
  double alpha = 1;
  double size = 3;     // radius of a spot or scale, half a bar's width
  double spacing = 8;  // between rows and between marks in a row
  uint32_t seed = 1;
};

// The scattered marks and the bars keep inside the ellipse inscribed in
// their area, so patches of them end softly rather than square.

// Rows of U-shaped feather edges, like scaling on a breast.
void PaintScales(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen);

// Round or oval spots, jittered on a loose grid.
void PaintSpots(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen,
                double stretch = 1);

// Parallel bars over the area, each running in the direction `angle`
// (radians, 0 along x).
void PaintBars(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen, double angle);

// V-shaped marks pointing down, as on a grouse's belly.
void PaintChevrons(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen);

// Short strokes at `angle` radians, as white streaks along a flank.
void PaintStreaks(cairo_t* cr, Box area, const MarkStyle& style, const BirdPen& pen, double angle,
                  double length);

// A band of colour along a smooth curve through the points, round-ended.
void PaintBand(cairo_t* cr, const std::vector<Spot>& points, double width, Rgb colour,
               double alpha = 1);

// A patch filled inside a smooth closed curve through the points.
void PaintPatch(cairo_t* cr, const std::vector<Spot>& points, Rgb colour, double alpha = 1);

// A soft round blotch of colour, for patches that fade at their edge.
void PaintSoftPatch(cairo_t* cr, Spot centre, double radiusX, double radiusY, Rgb colour,
                    double alpha);

}  // namespace birds
