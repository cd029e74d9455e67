// A few finished images of birds' cores (tail, body and head, painted in
// place), so the frames of one wing beat need not paint them again.
#pragma once

#include <cairo.h>

#include "scenery/birds/BirdMarks.h"

namespace birds {

// Whole picture pixels covering a box, in the surface's own pixels.
struct PixelArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The pixels of the surface behind the box (x, y, width, height) of the
// context's current user space.
PixelArea PixelAreaOf(cairo_t* cr, double x, double y, double width, double height);

// Paints PaintBirdCore's picture for the current transformation (the body
// frame), all of it inside `area`: from the cache when the same core was
// painted at the same place within a pixel grid before, else painted into
// a new image that is kept. Either way the same pixels arrive.
void PaintCoreThroughCache(cairo_t* cr, const MarkPlace& place, PixelArea area);

}  // namespace birds
