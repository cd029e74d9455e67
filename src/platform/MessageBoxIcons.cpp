#include "platform/MessageBoxIcons.h"

#include <algorithm>
#include <cmath>

using paint::Canvas;
using paint::Colour;
using paint::Coverage;
using paint::Hex;
using paint::Mix;

namespace {

// The shapes are drawn on a 36-unit square, scaled to the icon's place.
constexpr double kDesignSize = 36.0;

constexpr Colour kBrassLight = Hex(0xF3DC92);
constexpr Colour kBrassDark = Hex(0x7A5518);
constexpr Colour kRimEdge = Hex(0x3A2408);
constexpr Colour kEnamelRed = Hex(0xD8402C);
constexpr Colour kEnamelRedDeep = Hex(0x86120C);
constexpr Colour kCrossWhite = Hex(0xFFF4DE);
constexpr Colour kEnamelAmber = Hex(0xF8D25A);
constexpr Colour kEnamelAmberDeep = Hex(0xD6861A);
constexpr Colour kMarkInk = Hex(0x2A1606);
constexpr Colour kShadow = Hex(0x000000);

// A point of the icon in design units.
struct Spot {
  double x;
  double y;
};

// Polished brass lit from the upper left: bright there, dark at the lower
// right, judged by where the point lies across the icon's diagonal.
Colour Brass(Spot p) {
  const double towardShade = (p.x + p.y) / (2 * kDesignSize);
  return Mix(kBrassLight, kBrassDark, towardShade * 1.2 - 0.05);
}

// How deep a point lies inside the triangle of the exclamation icon, its
// corners rounded by `kTriangleRounding`.
constexpr double kTriangleRounding = 3.0;
constexpr Spot kTriangle[] = {{18.0, 6.0}, {31.5, 29.5}, {4.5, 29.5}};

double DepthInTriangle(Spot p) {
  double nearest = 1e9;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const Spot a = kTriangle[i];
    const Spot b = kTriangle[(i + 1) % 3];
    nearest = std::min(nearest, paint::DistanceToSegment(p.x, p.y, a.x, a.y, b.x, b.y));
    // The corners run clockwise on the screen, so inside lies to the right
    // of every edge.
    const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (side < 0) inside = false;
  }
  return (inside ? nearest : -nearest) + kTriangleRounding;
}

// The exclamation mark: a bar that narrows downward over a round dot.
double DepthInExclamationMark(Spot p) {
  constexpr Spot kBarTop{18.0, 14.0};
  constexpr double kBarLength = 8.0;
  const double along = std::clamp((p.y - kBarTop.y) / kBarLength, 0.0, 1.0);
  const double halfWidth = 2.5 - 0.9 * along;
  const double bar = halfWidth - paint::DistanceToSegment(p.x, p.y, kBarTop.x, kBarTop.y, kBarTop.x,
                                                          kBarTop.y + kBarLength);
  const double dot = paint::DepthInDisc(p.x, p.y, 18.0, 26.2, 2.2);
  return std::max(bar, dot);
}

double DepthInCross(Spot p) {
  constexpr double kArm = 6.0;
  constexpr double kHalfWidth = 2.3;
  const double down =
      paint::DistanceToSegment(p.x, p.y, 18 - kArm, 18 - kArm, 18 + kArm, 18 + kArm);
  const double up = paint::DistanceToSegment(p.x, p.y, 18 + kArm, 18 - kArm, 18 - kArm, 18 + kArm);
  return kHalfWidth - std::min(down, up);
}

// The colour of the stop icon at a point, over what lies under it.
Colour StopColour(Colour under, Spot p, double unit) {
  constexpr double kOuter = 16.5;
  constexpr double kInner = 13.3;
  const double outer = paint::DepthInDisc(p.x, p.y, 18, 18, kOuter) / unit;
  const double inner = paint::DepthInDisc(p.x, p.y, 18, 18, kInner) / unit;
  Colour colour = Mix(under, kRimEdge, Coverage(outer));
  colour = Mix(colour, Brass(p), Coverage(outer - 1));
  colour = Mix(colour, kRimEdge, Coverage(inner + 0.8));
  // Enamel, brightest at the upper left where the light falls.
  const double fromLight = std::hypot(p.x - 13.0, p.y - 12.0) / (kInner * 1.5);
  Colour enamel = Mix(kEnamelRed, kEnamelRedDeep, fromLight);
  enamel = Mix(enamel, kShadow, 0.45 * Coverage(DepthInCross({p.x - 0.8, p.y - 1.1}) / unit));
  enamel = Mix(enamel, kCrossWhite, Coverage(DepthInCross(p) / unit));
  const double glint = paint::DepthInDisc(p.x, p.y, 13.0, 11.0, 3.8);
  enamel = Mix(enamel, kCrossWhite, 0.28 * std::clamp(glint / 3.8, 0.0, 1.0));
  return Mix(colour, enamel, Coverage(inner));
}

Colour ExclamationColour(Colour under, Spot p, double unit) {
  constexpr double kRim = 2.4;
  const double depth = DepthInTriangle(p) / unit;
  Colour colour = Mix(under, kRimEdge, Coverage(depth));
  colour = Mix(colour, Brass(p), Coverage(depth - 1));
  colour = Mix(colour, kRimEdge, Coverage(depth - kRim / unit));
  Colour enamel = Mix(kEnamelAmber, kEnamelAmberDeep, (p.y - 8.0) / 24.0);
  enamel = Mix(enamel, kMarkInk, Coverage(DepthInExclamationMark(p) / unit));
  return Mix(colour, enamel, Coverage(depth - (kRim + 0.8) / unit));
}

// The icon's shape, for its shadow.
double ShapeDepth(MessageIcon icon, Spot p) {
  return icon == MessageIcon::Stop ? paint::DepthInDisc(p.x, p.y, 18, 18, 16.5)
                                   : DepthInTriangle(p);
}

}  // namespace

void PaintMessageIcon(Canvas& canvas, Rect place, MessageIcon icon) {
  if (icon == MessageIcon::None || place.IsEmpty()) return;
  const double unit = kDesignSize / place.width;  // design units per pixel
  constexpr int kShadowReach = 4;
  for (int y = place.top; y < place.Bottom() + kShadowReach; ++y) {
    for (int x = place.left; x < place.Right() + kShadowReach; ++x) {
      if (!canvas.Contains(x, y)) continue;
      const Spot p{(x + 0.5 - place.left) * unit, (y + 0.5 - place.top) * unit};
      const Spot shadowed{p.x - 1.5, p.y - 2.0};
      Colour colour = canvas.At(x, y);
      const double shade = std::clamp((ShapeDepth(icon, shadowed) + 2.0) / 4.0, 0.0, 1.0);
      colour = Mix(colour, kShadow, 0.35 * shade);
      colour = icon == MessageIcon::Stop ? StopColour(colour, p, unit)
                                         : ExclamationColour(colour, p, unit);
      canvas.Set(x, y, colour);
    }
  }
}
