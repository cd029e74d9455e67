// The kennel dog painter's two views, drawn in the dog's own units (the
// ground at y = 0, up negative) with `pixel` the size of a screen pixel in
// those units, and the layering they share.
#pragma once

#include <cairo.h>

#include <functional>

#include "Rgb.h"
#include "scenery/dogs/DogBreeds.h"
#include "scenery/dogs/KennelDogLooks.h"

// Fills a shape with the current source.
using DogShape = std::function<void(cairo_t*)>;

// Side view in any pose but Coming.
void FillSideDog(cairo_t* cr, const KennelDogLook& look, DogPose pose);
void PaintSideDog(cairo_t* cr, const KennelDogLook& look, DogPose pose, double pixel);

// Coming straight at the viewer at a run.
void FillFrontDog(cairo_t* cr, const KennelDogLook& look);
void PaintFrontDog(cairo_t* cr, const KennelDogLook& look, double pixel);

// The shape in `colour`, stamped a pixel off in each direction: an outline
// about a pixel wide whatever the scale.
void StampOutline(cairo_t* cr, const DogShape& shape, Rgb colour, double alpha, double pixel);

struct DogPart {
  DogShape fill;
  DogShape marks;       // may be empty
  double shadow = 0.0;  // darkening for the far legs
};

// Base coat, then the marks and the light, all kept inside the part.
void PaintDogPart(cairo_t* cr, const KennelDogLook& look, const DogPart& part, double top,
                  double bottom);
