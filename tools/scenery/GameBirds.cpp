/*
 * PaintGameBird takes a context, bird and box, and draws nothing.
 */
#include "GameBirds.h"

void PaintGameBird(cairo_t* cr, const BirdPainting& bird, double x, double y, double width,
                   double height) {
  (void)cr;
  (void)bird;
  (void)x;
  (void)y;
  (void)width;
  (void)height;
}
