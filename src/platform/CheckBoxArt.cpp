#include "platform/CheckBoxArt.h"

#include <algorithm>
#include <cmath>

namespace {

struct Colour {
  double red, green, blue;
};

struct Point {
  double x, y;
};

constexpr Colour kBrassLight = {236, 204, 118};
constexpr Colour kBrassDark = {132, 96, 36};
constexpr Colour kRimShadow = {58, 38, 20};
constexpr Colour kParchment = {240, 226, 186};
constexpr Colour kParchmentShade = {214, 190, 140};
constexpr Colour kCrossRed = {196, 34, 26};
constexpr Colour kCrossEdge = {104, 14, 10};
constexpr Colour kTickGreen = {52, 148, 48};
constexpr Colour kTickEdge = {20, 76, 20};

// The rim's outer edge, its width and the rounding of its corners, in pixels.
constexpr double kRimWidth = 3.0;
constexpr double kCornerRadius = 4.0;

Colour Mix(Colour from, Colour to, double amount) {
  amount = std::clamp(amount, 0.0, 1.0);
  return {from.red + (to.red - from.red) * amount, from.green + (to.green - from.green) * amount,
          from.blue + (to.blue - from.blue) * amount};
}

uint32_t Pack(Colour colour) {
  auto channel = [](double value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
  };
  return channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

// A fixed speckle in -1..1 so that the parchment has grain but every drawing
// of the box is the same.
double Grain(int x, int y) {
  uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  hash ^= hash >> 13;
  hash *= 0x5BD1E995u;
  hash ^= hash >> 15;
  return (hash & 0xFFu) / 127.5 - 1.0;
}

// How far a pixel centre lies inside the rounded square of the whole box
// (negative outside), so that the corners come out smooth.
double DepthInsideBox(double x, double y) {
  const double half = kCheckBoxSize / 2.0;
  const double inner = half - kCornerRadius;
  const double dx = std::max(std::abs(x - half) - inner, 0.0);
  const double dy = std::max(std::abs(y - half) - inner, 0.0);
  const double pastCorner = std::hypot(dx, dy);
  const double toSide = std::min(half - std::abs(x - half), half - std::abs(y - half));
  return pastCorner > 0.0 ? kCornerRadius - pastCorner : toSide;
}

// Light falls from the upper left: the rim is bright there and dark opposite.
Colour RimColour(double x, double y, double depth) {
  const double towardLight = (kCheckBoxSize - x + kCheckBoxSize - y) / (2.0 * kCheckBoxSize);
  const Colour brass = Mix(kBrassDark, kBrassLight, towardLight * 1.3 - 0.1);
  return depth < 1.0 ? Mix(kRimShadow, brass, depth) : brass;
}

// The parchment darkens toward the bottom and in the rim's shadow at the top
// left, where the rim stands over it.
Colour ParchmentColour(int x, int y, double depth) {
  Colour paper = Mix(kParchment, kParchmentShade, y / double(kCheckBoxSize) * 0.7);
  paper = Mix(paper, kParchmentShade, Grain(x, y) * 0.25 + 0.1);
  const double shadow = (x < y ? x : y) < kRimWidth + 2 ? 0.35 : 0.0;
  paper = Mix(paper, kRimShadow, shadow * (depth < kRimWidth + 1.5 ? 1.0 : 0.6));
  return paper;
}

Colour BoxColour(int x, int y) {
  const double depth = DepthInsideBox(x + 0.5, y + 0.5);
  if (depth <= 0.0) return kRimShadow;
  if (depth < kRimWidth) return RimColour(x + 0.5, y + 0.5, depth);
  if (depth < kRimWidth + 1.0) return Mix(kBrassDark, kRimShadow, 0.6);
  return ParchmentColour(x, y, depth);
}

double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  const double t = std::clamp(along, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The distance from a point to a stroke made of joined segments.
template <std::size_t N>
double DistanceToStroke(Point p, const Point (&stroke)[N]) {
  double nearest = 1e9;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    nearest = std::min(nearest, DistanceToSegment(p, stroke[i], stroke[i + 1]));
  }
  return nearest;
}

// A painted stroke: a dark edge around a bright core, anti-aliased, with a
// soft shadow cast down and to the right onto the parchment.
Colour PaintStroke(Colour under, double distance, double shadowDistance, Colour core, Colour edge) {
  constexpr double kHalfWidth = 2.2;
  constexpr double kEdgeWidth = 1.0;
  Colour result = Mix(under, kRimShadow, 0.45 * (kHalfWidth + 1.0 - shadowDistance));
  result = Mix(result, edge, kHalfWidth + 0.5 - distance);
  return Mix(result, core, kHalfWidth - kEdgeWidth + 0.5 - distance);
}

constexpr Point kCrossDown[] = {{9.0, 9.0}, {21.0, 21.0}};
constexpr Point kCrossUp[] = {{21.0, 9.0}, {9.0, 21.0}};
constexpr Point kTick[] = {{8.5, 15.5}, {13.0, 20.5}, {22.0, 8.5}};
constexpr Point kShadowOffset = {1.2, 1.4};

Colour MarkColour(Colour under, Point p, bool ticked) {
  const Point shadowPoint = {p.x - kShadowOffset.x, p.y - kShadowOffset.y};
  if (ticked) {
    return PaintStroke(under, DistanceToStroke(p, kTick), DistanceToStroke(shadowPoint, kTick),
                       kTickGreen, kTickEdge);
  }
  const double distance = std::min(DistanceToStroke(p, kCrossDown), DistanceToStroke(p, kCrossUp));
  const double shadowDistance =
      std::min(DistanceToStroke(shadowPoint, kCrossDown), DistanceToStroke(shadowPoint, kCrossUp));
  return PaintStroke(under, distance, shadowDistance, kCrossRed, kCrossEdge);
}

}  // namespace

void DrawCheckBoxArt(uint32_t* pixels, int pitchInPixels, bool ticked) {
  for (int y = 0; y < kCheckBoxSize; ++y) {
    for (int x = 0; x < kCheckBoxSize; ++x) {
      Colour colour = BoxColour(x, y);
      if (DepthInsideBox(x + 0.5, y + 0.5) >= kRimWidth + 1.0) {
        colour = MarkColour(colour, {x + 0.5, y + 0.5}, ticked);
      }
      pixels[y * pitchInPixels + x] = Pack(colour);
    }
  }
}
