// The parts of a kennel dog seen from the side. Each Fill function fills its
// part with the current source, so the same calls paint the coat, stamp the
// outline and measure the dog.
#pragma once

#include <cairo.h>

#include "scenery/dogs/KennelDogFigure.h"
#include "scenery/dogs/KennelDogLooks.h"

void FillDogTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void FillDogNeck(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void FillDogHead(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void FillDogEar(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
void FillDogTail(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);
// A leg with its paw; a hind leg with its thigh; feathered breeds with the
// long hair down the back of it.
void FillDogLeg(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure, const DogLimb& leg,
                bool hind);
// The feathered breeds' fringe under the chest and belly.
void FillDogBellyFringe(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure);

// A point given in the breed's head measurements, as drawn in the head's
// frame (heads are drawn a little enlarged).
Spot DogHeadSpot(Spot local);
// Places on the head, in the head's frame, for eyes, nose and markings.
Spot DogEyeSpot(const KennelDogLook& look);
Spot DogNoseSpot(const KennelDogLook& look);
// Where the ear hangs from, on screen.
Spot DogEarBase(const KennelDogLook& look, const DogFigure& figure);

// The torso's outline points in the body's frame, for markings to follow.
std::vector<Spot> DogTorsoOutline(const KennelDogLook& look, const DogFigure& figure);
