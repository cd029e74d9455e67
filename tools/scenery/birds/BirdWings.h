// Open wings, for birds in flight, falling or hanging: the wing's own square
// is mapped onto its spread in perspective (see WingSpread), so the same
// feathers serve every frame of the beat.
#pragma once

#include <cairo.h>

#include "scenery/birds/BirdMarks.h"

namespace birds {

void PaintOpenWing(cairo_t* cr, const MarkPlace& place, const WingSpread& wing);

// Moves the body frame onto the wing's square.
void EnterWingFrame(cairo_t* cr, const WingSpread& wing);

}  // namespace birds
