// A bird dog on point, seen from the side: head and muzzle level towards the
// scent, tail raised straight out, one forefoot lifted. Painted as an English
// Pointer (white with liver patches) or as a dark silhouette.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgb.h"
#include "Shapes.h"

struct DogLook {
  // When set, the whole dog is one flat colour (`coat`) with no outline.
  bool silhouette = false;
  Rgb coat{};
  Rgb patches{};
  Rgb outline{};
  uint32_t seed = 1;
};

// `feet` is the ground point under the middle of the dog, `length` its
// rump-to-nose length in pixels.
void PaintPointingDog(cairo_t* cr, Spot feet, double length, bool facingLeft, const DogLook& look);
