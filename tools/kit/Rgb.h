// Colours for painting, as fractions 0..1 the way Cairo takes them.
#pragma once

#include <cairo.h>

#include <cstdint>

struct Rgb {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
};

// From the usual 0xRRGGBB notation, so palettes read like a painter's swatches.
constexpr Rgb HexColour(uint32_t hex) {
  return Rgb{((hex >> 16u) & 0xFFu) / 255.0, ((hex >> 8u) & 0xFFu) / 255.0, (hex & 0xFFu) / 255.0};
}

// t = 0 gives `from`, t = 1 gives `to`.
constexpr Rgb MixColours(Rgb from, Rgb to, double t) {
  return Rgb{from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
             from.blue + (to.blue - from.blue) * t};
}

// Multiplies every channel: below 1 darkens, above 1 lightens.
constexpr Rgb ScaleColour(Rgb colour, double factor) {
  return Rgb{colour.red * factor, colour.green * factor, colour.blue * factor};
}

inline void SetColour(cairo_t* cr, Rgb colour, double alpha = 1.0) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, alpha);
}

inline void AddColourStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, alpha);
}
