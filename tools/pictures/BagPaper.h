// The game bag's paper, shared by the bag sheet and the hunting journal's
// pages: aged parchment, brown ink rules and lettering, a ledger's red
// margin and the lodge's faded thistle.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Lettering.h"
#include "Rgb.h"
#include "Shapes.h"

constexpr Rgb kBagInk = HexColour(0x5A3814);
constexpr Rgb kBagFadedInk = HexColour(0x9A7A4C);
constexpr Rgb kBagMarginRed = HexColour(0x9A2A18);

// The page's title in bold serif ink, lifted by a pale shadow.
Lettering BagTitleLettering(double size);

// Parchment in the rounded page, darkened towards each edge.
void PaintBagPaper(cairo_t* cr, Box page, uint32_t seed);

// A ruled line from `left` to `right` at y, `width` thick.
void PaintBagRule(cairo_t* cr, double left, double right, double y, double width, double alpha);

// A ledger's double margin line from `top` to `bottom`, its first line at x.
void PaintBagMargin(cairo_t* cr, double x, double top, double bottom);

// A faded thistle growing from `root`, as printed on the lodge's stationery.
void PaintBagWatermark(cairo_t* cr, Spot root, double height, uint32_t seed);
