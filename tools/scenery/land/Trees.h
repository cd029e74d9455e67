// Trees of the three hunting areas, each rooted at a point and scaled by its
// height, lit from the upper left.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Shapes.h"
#include "scenery/land/Foliage.h"

// Dark spire of a spruce or fir, drooping tiers of branches.
void PaintSpruce(cairo_t* cr, Spot root, double height, const FoliageColours& colours,
                 Random& random);

// A slim white-barked aspen with a narrow crown of gold leaves.
void PaintAspen(cairo_t* cr, Spot root, double height, const FoliageColours& leaves,
                Random& random);

// A broad cottonwood of the shelterbelts: heavy trunk, billowing crown.
void PaintCottonwood(cairo_t* cr, Spot root, double height, const FoliageColours& leaves,
                     Random& random);

// A low, ragged juniper of the dry slopes.
void PaintJuniper(cairo_t* cr, Spot root, double height, const FoliageColours& colours,
                  Random& random);

// A mesquite: several crooked stems under a flat, feathery crown.
void PaintMesquite(cairo_t* cr, Spot root, double height, const FoliageColours& leaves,
                   Random& random);
