// The wall that the lodge's menu screens hang their things on: vertical
// panelling above a darker wainscot, with a moulded rail between the two.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Shapes.h"

// Covers `area`; the rail's top edge lies at `railTop`. A rail at or below
// the area's bottom leaves the whole area panelled.
void PaintLodgeWall(cairo_t* cr, Box area, double railTop, uint32_t seed);
