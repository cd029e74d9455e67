// A small painting kit for the message box: colours mixed in floating point,
// rounded shapes measured by how deep a point lies inside them, and a canvas
// of 0x00RRGGBB pixels. Edges are anti-aliased by the depth of the pixel's
// centre, so everything stays drawn in code and the same on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace paint {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
};

constexpr Colour Hex(uint32_t hex) {
  return Colour{double((hex >> 16) & 0xFF), double((hex >> 8) & 0xFF), double(hex & 0xFF)};
}

// `amount` 0 gives `from`, 1 gives `to`; clamped to that range.
Colour Mix(Colour from, Colour to, double amount);
uint32_t Pack(Colour colour);
Colour Unpack(uint32_t pixel);

// How much of a pixel an edge at `depth` (positive inside) covers.
double Coverage(double depth);

// A fixed speckle in -1..1, and a smooth mottle in -1..1 that changes over
// about `cell` pixels, both the same at every drawing.
double Grain(int x, int y);
double Mottle(double x, double y, double cell);

// How far a point lies inside a rectangle with rounded corners (negative
// outside). The rectangle spans left..left+width, top..top+height.
double DepthInRoundedBox(double x, double y, double left, double top, double width, double height,
                         double radius);
// The same for a disc.
double DepthInDisc(double x, double y, double centreX, double centreY, double radius);
// The distance from a point to the segment between two points.
double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by);

// Pixels of one colour each, width * height, 0x00RRGGBB.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Canvas(int canvasWidth, int canvasHeight)
      : width(canvasWidth),
        height(canvasHeight),
        pixels(std::size_t(width) * std::size_t(height)) {}
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Colour At(int x, int y) const {
    return Unpack(pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
  }
  void Set(int x, int y, Colour colour) {
    pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = Pack(colour);
  }
  // Mixes `colour` into the pixel by `amount`.
  void Blend(int x, int y, Colour colour, double amount);
};

// A soft shadow of a rounded rectangle, darkening what is under it: full
// `strength` inside, fading out over `blur` pixels.
void CastShadow(Canvas& canvas, Rect box, double radius, Point offset, double blur,
                double strength);

}  // namespace paint
