// Low plants of the landscapes' near ground, each rooted at a point and
// scaled by its height, lit from the upper left.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Rgb.h"
#include "Shapes.h"

struct TuftColours {
  Rgb dark;
  Rgb light;
};

// Bunchgrass: blades fanning out from one root and arching over.
void PaintGrassTuft(cairo_t* cr, Spot root, double height, const TuftColours& colours,
                    Random& random);

// Creosote: a loose vase of thin dark stems with small olive leaf clusters.
void PaintCreosote(cairo_t* cr, Spot root, double height, Random& random);

// Sagebrush: a rounded silver-green shrub on a twisted grey base.
void PaintSagebrush(cairo_t* cr, Spot root, double height, Random& random);

// Cholla: a small tree of jointed, spiny cylinders that glow pale.
void PaintChollaTree(cairo_t* cr, Spot root, double height, Random& random);

// Cattails: strap leaves and brown velvet heads on stiff stalks.
void PaintCattails(cairo_t* cr, Spot root, double height, Random& random);

// Yucca: a rosette of stiff blue-green spikes with a dry flower stalk.
void PaintYucca(cairo_t* cr, Spot root, double height, Random& random);
