// Ground seen from straight above, for the field's tiles: small square
// images whose painting can wrap around the edges (so they repeat without
// seams), and the marks laid on them: pebbles, grass tufts, low leafy
// clumps, twigs and needles. Light comes from the upper left; every mark
// casts its small shadow to the lower right.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "Pixels.h"
#include "Random.h"
#include "Rgb.h"
#include "Shapes.h"
#include "scenery/land/Foliage.h"

// A transparent square image.
Image MakeTileImage(int size);

// Paints on the image as if it were one of an endless grid of copies: what
// runs over an edge comes back in at the opposite one. `paint` is called
// once per neighbouring copy and must draw the same each time (seed its
// random source inside).
void PaintTiled(cairo_surface_t* image, const std::function<void(cairo_t*)>& paint);

// Paints on the image once, clipped to it.
void PaintOnce(cairo_surface_t* image, const std::function<void(cairo_t*)>& paint);

// The usual ways to use the two with marks: `paint` gets a random source
// seeded afresh for each copy, so every copy is the same.
void PaintTiledMarks(cairo_surface_t* image, uint32_t seed,
                     const std::function<void(cairo_t*, Random&)>& paint);
// A new transparent image with marks painted once (a tile's own details).
Image MakeMarks(int size, uint32_t seed, const std::function<void(cairo_t*, Random&)>& paint);

// Lays `over` on `under` (both the same size), scaling its opacity by
// weight(x, y).
void LayImage(cairo_surface_t* under, cairo_surface_t* over,
              const std::function<double(int, int)>& weight);

// The colour and opacity of one pixel of an image, unpremultiplied.
PixelPaint ReadPixel(cairo_surface_t* image, int x, int y);

struct PebbleStyle {
  Rgb lit;
  Rgb shaded;
  double minSize = 1.0;
  double maxSize = 2.5;
  // Darkness of the shadow each pebble casts.
  double shadow = 0.35;
};

// Small stones strewn over `area`: round-ish, lit on their upper left.
void PaintPebbles(cairo_t* cr, Box area, int count, const PebbleStyle& style, Random& random);

struct TuftStyle {
  Rgb dark;
  Rgb light;
  double length = 5.0;
  int blades = 7;
  double width = 0.8;
  // Seed heads on some blade tips.
  Rgb tip{};
  double tipShare = 0.0;
  double shadow = 0.25;
};

// Bunches of blades spraying out from a root, as grass looks from above.
void PaintGrassTufts(cairo_t* cr, Box area, int count, const TuftStyle& style, Random& random);

// Loose single blades, stalks or needles lying in every direction.
void PaintStraws(cairo_t* cr, Box area, int count, Rgb dark, Rgb light, double length, double width,
                 Random& random);

// Low leafy clumps (brush, shrubs, moss) with their shadows.
void PaintLeafClumps(cairo_t* cr, Box area, int count, double size, const FoliageColours& colours,
                     Random& random);

// Fallen trunks and branches lying every way, with their shadows.
void PaintFallenLogs(cairo_t* cr, Box area, int count, Rgb lit, Rgb shaded, double length,
                     double width, Random& random);

// Tiny dots of colour: flowers, berries, sparkle.
void PaintSpecks(cairo_t* cr, Box area, int count, Rgb colour, double size, Random& random);

// A soft, uneven patch of another colour laid over the ground (damp or bare
// soil, a paler sandy spot, greener grass), centred somewhere in `area`;
// `strength` is its opacity in the middle.
void PaintPatch(cairo_t* cr, Box area, Rgb colour, double size, double strength, Random& random);

// Thin cracks in dry ground, each wandering out from a point and forking.
void PaintCracks(cairo_t* cr, Box area, int count, Rgb colour, double length, Random& random);
