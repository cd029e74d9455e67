/*
 * PaintDog takes a context, a dog and a box, and draws nothing.
 */
#include "DogBreeds.h"

void PaintDog(cairo_t* cr, const DogPainting& dog, double x, double y, double width,
              double height) {
  (void)cr;
  (void)dog;
  (void)x;
  (void)y;
  (void)width;
  (void)height;
}
