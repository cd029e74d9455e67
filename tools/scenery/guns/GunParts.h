// The gun painter's parts, each drawn in the gun's own inches (see
// GunDesigns.h) with the muzzle to the right. `pixel` is the size of one
// screen pixel in inches, for outlines and fine detail.
#pragma once

#include <cairo.h>

#include "scenery/guns/GunDesigns.h"

void PaintGunStock(cairo_t* cr, const GunDesign& design, double pixel);
void PaintGunTriggers(cairo_t* cr, const GunDesign& design, double pixel);
void PaintGunMagazine(cairo_t* cr, const GunDesign& design, double pixel);
void PaintGunBarrels(cairo_t* cr, const GunDesign& design, double pixel);
void PaintGunForend(cairo_t* cr, const GunDesign& design, double pixel);
void PaintGunReceiver(cairo_t* cr, const GunDesign& design, double pixel);
void PaintGunBead(cairo_t* cr, const GunDesign& design, double pixel);

// Where the barrel starts (the double's barrels run back under its fences)
// and its top and bottom edges; the barrel tapers towards the muzzle.
double BarrelStart(const GunDesign& design);
double BarrelTop(const GunDesign& design);
double BarrelBottom(const GunDesign& design, double x);
double ForendStart(const GunDesign& design);
double ForendEnd(const GunDesign& design);
// The top of the stock where it meets the action.
double StockTop(const GunDesign& design);
