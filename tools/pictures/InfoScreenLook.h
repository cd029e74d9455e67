// What the options, bird, help and credits screens share, so they match the
// main menu: the lodge wall, gilt headings, the back plaque, reading text
// and finishing passes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "Canvas.h"
#include "Lettering.h"
#include "Shapes.h"
#include "TextFlow.h"
#include "platform/Geometry.h"

// Where the wainscot rail runs on every menu screen.
constexpr double kInfoRailTop = 392.0;

// Gilt letters tooled into leather, as the main menu's title.
Lettering GiltHeading(double size);

// Cream letters for words set on leather.
Lettering LeatherLabel(double size, bool italic);

// Dark ink on parchment for running text.
TextFlowStyle ParchmentText(double size);

// The text in capitals, for spaced-out titles (plain ASCII only).
std::string Capitals(const char* text);

// The plaque that leads back to the main menu, under its hotspot.
void DrawBackPlaque(cairo_t* cr, Rect hotspot, uint32_t seed);

// The evening light and canvas grain that every menu picture ends with.
void FinishMenuPicture(Canvas& canvas, uint32_t seed);

// An illustration pasted on a page: the picture inside a thin ink border,
// lifted off the paper by a faint shadow.
void DrawInkPlate(cairo_t* cr, Box box, void (*picture)(cairo_t*, Box));

// A caption in italic ink, centred in the box.
void DrawInkCaption(cairo_t* cr, Box box, const char* text, double size);
