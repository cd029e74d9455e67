// Long hair hanging from a line along a dog's coat: the feathering of the
// setter and the spaniel.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "Shapes.h"

// Fills a sheet of hair hanging from the polyline `base` in the direction
// `hang`, `length` long at the middle of the line and shorter at its ends,
// its free edge waved into locks.
void FillFringe(cairo_t* cr, const std::vector<Spot>& base, Spot hang, double length,
                uint32_t seed);
