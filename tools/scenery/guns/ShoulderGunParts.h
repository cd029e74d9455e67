// The part painters of the gun seen from the shoulder, in the order they
// are laid down: what lies under or behind first.
#pragma once

#include <cairo.h>

#include "scenery/guns/ShoulderGunFrame.h"
#include "scenery/guns/ShoulderSolids.h"

// The magazine tube under a repeater's barrel, with its cap.
void PaintShoulderMagazine(cairo_t* cr, const ShoulderFrame& frame);
void PaintShoulderForend(cairo_t* cr, const ShoulderFrame& frame);
void PaintShoulderBarrels(cairo_t* cr, const ShoulderFrame& frame);
void PaintShoulderReceiver(cairo_t* cr, const ShoulderFrame& frame);
// The action's rearmost cross-section, where the stock takes over.
Ring ActionRearRing(const ShoulderFrame& frame);
Ring BoxlockRearRing(const ShoulderFrame& frame);
// The front of the buttstock, behind the action.
void PaintShoulderStock(cairo_t* cr, const ShoulderFrame& frame);
// Where the stock meets the action, and the top of the stock at depth z.
double StockFront(const ShoulderFrame& frame);
double StockTop(const ShoulderFrame& frame, double z);
// The double's boxlock: body and fences before the stock, then the top
// strap and top lever lying over the stock's wrist.
void PaintDoubleAction(cairo_t* cr, const ShoulderFrame& frame);
void PaintDoubleTopStrap(cairo_t* cr, const ShoulderFrame& frame);
// The front bead, its top on the picture's sight.
void PaintShoulderBead(cairo_t* cr, Spot top);
