// The six guns of the gun cabinet, painted side-on by code: walnut, blued
// steel, and each gun's own receiver, barrel, rib and forend. Guns 1 to 5 are
// repeaters from the heavy 12 gauge pump down to the light .410; gun 6 is a
// side-by-side double. Used by the gun screens and the gun safety page.
#pragma once

#include <cairo.h>

#include "Shapes.h"

enum class GunFacing { MuzzleRight, MuzzleLeft };

struct GunModel {
  const char* name;  // as lettered on the gun screen, e.g. "12 Gauge Pump"
  int shells;        // how many it holds
  // Butt to muzzle, and from the bead's top down to the toe of the stock,
  // in inches, so several guns can be laid out to one scale.
  double length;
  double depth;
};

// Guns 1..6; any other number gives gun 1.
GunModel GetGunModel(int gun);

// Paints the gun lying level to fill `box`, keeping its proportions and
// centred in it: the butt at the left edge for MuzzleRight, at the right for
// MuzzleLeft. Light comes from above; outlines stay about a pixel wide at any
// size.
void PaintGun(cairo_t* cr, int gun, Box box, GunFacing facing);
