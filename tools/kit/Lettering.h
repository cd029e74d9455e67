// Words on pictures: DejaVu faces through Cairo's toy font API, centred in a
// box, with the slight drop shadow the menus use, and optionally an outline
// and a gilt gradient for titles.
#pragma once

#include <cairo.h>

#include "Rgb.h"
#include "Shapes.h"

struct Lettering {
  const char* family = "DejaVu Serif";
  double size = 16.0;
  bool bold = false;
  bool italic = false;
  Rgb colour{0.1, 0.08, 0.06};
  // When graded, the letters shade from `colour` at their top to
  // `lowerColour` at the baseline, like gilding catching the light.
  bool graded = false;
  Rgb lowerColour{0.0, 0.0, 0.0};
  double outlineWidth = 0.0;
  Rgb outlineColour{0.0, 0.0, 0.0};
  // Light comes from the upper left, so shadows fall down and to the right.
  double shadowOffset = 1.0;
  double shadowAlpha = 0.55;
  int shadowBlur = 0;
  Rgb shadowColour{0.0, 0.0, 0.0};
  // Extra space between letters, in pixels, for spaced capitals.
  double tracking = 0.0;
};

double LetteringWidth(cairo_t* cr, const char* text, const Lettering& style);

// The style with its size reduced, if needed, so the text fits `maxWidth`.
Lettering FitLettering(cairo_t* cr, const char* text, Lettering style, double maxWidth);

// Centres the text in the box: horizontally by its ink, vertically by the
// capital height, so words with and without descenders line up alike.
void DrawLettering(cairo_t* cr, Box box, const char* text, const Lettering& style);
