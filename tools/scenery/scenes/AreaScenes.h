// Small paintings of the three hunting areas, laid out in fractions of the
// box they fill, so the same scene serves a menu vignette or a larger card.
#pragma once

#include <cairo.h>

#include "Shapes.h"

// Dry foothills: pale hot sky, blue-violet ranges, a red rock butte, tan
// ground with a sandy wash, mesquite, juniper and cactus.
void PaintFoothillsScene(cairo_t* cr, Box box);

// Mountains: snowy grey peaks, dark spruce, gold aspens, a green-gold alpine
// meadow with a creek and boulders.
void PaintMountainScene(cairo_t* cr, Box box);

// Prairie: wide sky, rolling grass, a shelterbelt of cottonwoods on the
// horizon, a stubble field and a fence line.
void PaintPrairieScene(cairo_t* cr, Box box);
