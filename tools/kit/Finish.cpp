/*
 * Applies whole-picture passes that rewrite every pixel of a canvas through RecolourPixels.
 */
#include "Finish.h"

#include <cmath>

#include "Noise.h"
#include "Pixels.h"

void AddCanvasGrain(Canvas& canvas, uint32_t seed, double strength) {
  RecolourPixels(canvas.surface, [&](int x, int y, Rgb colour) {
    // A fine noise at 0.7 per pixel is blended 60/40 with a coarser one at 0.21. The seed + 1
    // keeps the two layers from matching.
    double weave =
        ValueNoise(x * 0.7, y * 0.7, seed) * 0.6 + ValueNoise(x * 0.21, y * 0.21, seed + 1) * 0.4;
    // A weave of 0.5 leaves the pixel unchanged, and each 0.1 above it brightens by 0.2 ×
    // strength.
    return ScaleColour(colour, 1.0 + (weave - 0.5) * 2.0 * strength);
  });
}

void AddEveningLight(Canvas& canvas, double strength) {
  double diagonal = std::hypot(canvas.width, canvas.height);
  RecolourPixels(canvas.surface, [&](int x, int y, Rgb colour) {
    // Distance is measured from a point just outside the upper-left corner, as a fraction of the
    // diagonal. The top-left pixel sits near 0.1, giving light 1 + 0.35·strength, and the
    // bottom-right near 1.1, giving 1 − 0.65·strength.
    double distance = std::hypot(x + canvas.width * 0.1, y + canvas.height * 0.1) / diagonal;
    double light = 1.0 + strength * (0.45 - distance);
    Rgb warmed{colour.red * light * 1.02, colour.green * light, colour.blue * light * 0.97};
    return warmed;
  });
}
