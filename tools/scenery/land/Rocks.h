// Rock: red sandstone buttes and ledges of the foothills, grey boulders and
// scree of the high country.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Rgb.h"
#include "Shapes.h"

struct RockColours {
  Rgb lit;
  Rgb shaded;
  Rgb strata;
};

// A flat-topped outcrop standing on `base` (its bottom edge), with a lit
// western face, a shaded eastern one and banded layers.
void PaintButte(cairo_t* cr, Box base, const RockColours& colours, Random& random);

// A rounded boulder resting on the ground at `root`.
void PaintBoulder(cairo_t* cr, Spot root, double size, const RockColours& colours, Random& random);
