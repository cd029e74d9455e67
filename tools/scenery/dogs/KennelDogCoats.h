// Each breed's colouring, laid over a part already filled with the base coat.
// The caller has set the ATOP operator, so marks land only on that part.
#pragma once

#include <cairo.h>

#include "scenery/dogs/KennelDogFigure.h"
#include "scenery/dogs/KennelDogLooks.h"

void MarkDogTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void MarkDogHead(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void MarkDogEar(cairo_t* cr, const KennelDogLook& look);
void MarkDogTail(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void MarkDogLeg(cairo_t* cr, const KennelDogLook& look, const DogLimb& leg, bool hind,
                uint32_t seed);

// Flecks or ticking: `count` small spots of the breed's marking colour
// scattered over the box (in the current user space).
void SprinkleFlecks(cairo_t* cr, const KennelDogLook& look, Box area, int count, double size,
                    uint32_t seed);
