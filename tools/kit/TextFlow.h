// Running text for the menus' reading pages: paragraphs wrapped to a width,
// with bold words, bulleted items and headings, set in DejaVu faces.
#pragma once

#include <cairo.h>

#include "Rgb.h"
#include "Shapes.h"

struct TextFlowStyle {
  const char* family = "DejaVu Serif";
  double size = 13.0;
  double lineHeight = 16.0;
  double paragraphGap = 5.0;
  Rgb colour{0.16, 0.1, 0.05};
  // Words between asterisks, and whole headings, are set bold in this colour.
  Rgb boldColour{0.36, 0.12, 0.04};
  double headingSize = 15.0;
  double bulletIndent = 14.0;
};

// The text is a list of paragraphs separated by '\n'. A paragraph starting
// with "- " is a bulleted item, one starting with "# " a heading; inside any
// paragraph "*" switches bold on and off. Lays the text out from the top of
// `box` across its width and returns the y just below the last line. The
// box's height is not enforced; measure first with MeasureTextFlow.
double DrawTextFlow(cairo_t* cr, Box box, const char* text, const TextFlowStyle& style);

// The height the text would take in a box of this width.
double MeasureTextFlow(cairo_t* cr, double width, const char* text, const TextFlowStyle& style);
