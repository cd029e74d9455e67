/*
 * Paints the message box in floating point: colours are mixed per channel and packed into
 * 0x00RRGGBB, noise comes from a hashed integer lattice, and shapes are measured by signed depth,
 * positive inside. Callers turn depth into edge coverage or a fade and blend colours into a Canvas
 * pixel by pixel.
 */
#include "platform/MessageBoxPaint.h"

#include <algorithm>
#include <cmath>

namespace paint {

// Linear per channel: mixing red 0 towards 200 by 0.25 gives 50.
Colour Mix(Colour from, Colour to, double amount) {
  amount = std::clamp(amount, 0.0, 1.0);
  return Colour{from.red + (to.red - from.red) * amount,
                from.green + (to.green - from.green) * amount,
                from.blue + (to.blue - from.blue) * amount};
}

// Each channel is clamped to 0..255 and rounded to nearest, so 127.5 becomes 128; red lands in
// bits 16 to 23.
uint32_t Pack(Colour colour) {
  auto channel = [](double value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
  };
  return channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

Colour Unpack(uint32_t pixel) {
  return Hex(pixel & 0xFFFFFF);
}

// An edge through the pixel's centre (depth 0) covers half of it; 0.5 or more inside covers it
// all.
double Coverage(double depth) {
  return std::clamp(depth + 0.5, 0.0, 1.0);
}

namespace {

uint32_t Hash(int x, int y) {
  uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  hash ^= hash >> 13;
  hash *= 0x5BD1E995u;
  hash ^= hash >> 15;
  return hash;
}

double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

// The hash's low byte 0..255 maps linearly onto -1..1: 0 gives -1, 255 gives 1.
double Grain(int x, int y) {
  return (Hash(x, y) & 0xFFu) / 127.5 - 1.0;
}

// Bilinear blend of Grain at the four lattice corners around the point, with smoothstep weights so
// that cell borders show no crease.
double Mottle(double x, double y, double cell) {
  const double u = x / cell;
  const double v = y / cell;
  const int cellX = int(std::floor(u));
  const int cellY = int(std::floor(v));
  const double across = Smooth(u - cellX);
  const double down = Smooth(v - cellY);
  // Offset lattice points so that the mottle does not repeat the grain.
  auto corner = [](int cx, int cy) { return Grain(cx * 7 + 1013, cy * 11 + 2029); };
  const double top = corner(cellX, cellY) * (1 - across) + corner(cellX + 1, cellY) * across;
  const double bottom =
      corner(cellX, cellY + 1) * (1 - across) + corner(cellX + 1, cellY + 1) * across;
  return top * (1 - down) + bottom * down;
}

// Example: a 10x10 box at 0,0 with radius 2 and the point 5,5 gives qx = qy = -3, inside -3, depth
// 5, the distance to the nearest side.
double DepthInRoundedBox(double x, double y, double left, double top, double width, double height,
                         double radius) {
  const double halfWidth = width / 2;
  const double halfHeight = height / 2;
  const double qx = std::abs(x - (left + halfWidth)) - (halfWidth - radius);
  const double qy = std::abs(y - (top + halfHeight)) - (halfHeight - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  const double inside = std::min(std::max(qx, qy), 0.0);
  return radius - outside - inside;
}

double DepthInDisc(double x, double y, double centreX, double centreY, double radius) {
  return radius - std::hypot(x - centreX, y - centreY);
}

// A zero-length segment gives the distance to its first point.
double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length = dx * dx + dy * dy;
  const double along =
      length > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length, 0.0, 1.0) : 0.0;
  return std::hypot(x - (ax + along * dx), y - (ay + along * dy));
}

// Points off the canvas are ignored, so shapes may be drawn past its edges.
void Canvas::Blend(int x, int y, Colour colour, double amount) {
  if (!Contains(x, y) || amount <= 0) return;
  Set(x, y, Mix(At(x, y), colour, amount));
}

void CastShadow(Canvas& canvas, Rect box, double radius, Point offset, double blur,
                double strength) {
  const int reach = int(std::ceil(blur));
  const Colour black{0, 0, 0};
  for (int y = box.top + offset.y - reach; y < box.Bottom() + offset.y + reach; ++y) {
    for (int x = box.left + offset.x - reach; x < box.Right() + offset.x + reach; ++x) {
      const double depth = DepthInRoundedBox(x + 0.5, y + 0.5, box.left + offset.x,
                                             box.top + offset.y, box.width, box.height, radius);
      // Depth -blur gives no shadow, 0 gives half and +blur the full strength.
      const double fade = Smooth(std::clamp((depth + blur) / (2 * blur), 0.0, 1.0));
      canvas.Blend(x, y, black, strength * fade);
    }
  }
}

}  // namespace paint
