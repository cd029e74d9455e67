/*
 * Draws two kinds of cactus seen from overhead for sprites: the plant goes onto `body` and its
 * cast shade onto `shadow`, two separate cairo contexts. Shadows are drawn offset down and to the
 * right of the plant. Prickly pear first builds all its pads, then fills every pad shadow as one
 * path, then paints the pads outermost first. Cholla grows jointed arms by recursion out from the
 * centre and caps the middle with a knob. All variation comes from the caller's Random, so its
 * state decides the result, and each call uses a varying number of draws from it.
 */
#include "scenery/topdown/TopDownCacti.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Rgb.h"
#include "TopDownLight.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kPadLit = HexColour(0x9CB86A);
constexpr Rgb kPadShaded = HexColour(0x45602E);
constexpr Rgb kPadRim = HexColour(0x1C2812);
constexpr Rgb kAreole = HexColour(0xE8E0B0);
constexpr Rgb kFruit = HexColour(0xA8284A);
constexpr Rgb kChollaLit = HexColour(0xD8D49A);
constexpr Rgb kChollaShaded = HexColour(0x7A7E4C);
constexpr Rgb kChollaRim = HexColour(0x2A2C18);

// One pad drawn as an ellipse. `length` lies along `angle` (in radians) and `width` across it, and
// both are passed straight to EllipsePath.
struct Pad {
  Spot at;
  double length;
  double width;
  double angle;
};

// Builds the path only and does not fill it, so the shadow pass can stack several pads into one
// path. `grow` enlarges both axes by the same amount. cairo stores path points in device space, so
// the path keeps its transform after the restore.
void PadPath(cairo_t* cr, const Pad& pad, double grow) {
  cairo_save(cr);
  cairo_translate(cr, pad.at.x, pad.at.y);
  cairo_rotate(cr, pad.angle);
  EllipsePath(cr, 0, 0, pad.length + grow, pad.width + grow);
  cairo_restore(cr);
}

void PaintPad(cairo_t* cr, const Pad& pad, Random& random) {
  // The rim is drawn first, 1 px larger, and the body is drawn at true size over it, leaving a
  // thin dark edge.
  PadPath(cr, pad, 1.0);
  SetColour(cr, kPadRim);
  cairo_fill(cr);
  PadPath(cr, pad, 0.0);
  // The gradient's light centre is half a width up and left of the pad centre, so pads look lit
  // from the upper left.
  cairo_pattern_t* shade = cairo_pattern_create_radial(
      pad.at.x - pad.width * 0.5, pad.at.y - pad.width * 0.5, 0, pad.at.x, pad.at.y, pad.length);
  AddColourStop(shade, 0.0, kPadLit);
  AddColourStop(shade, 1.0, kPadShaded);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Areoles in rows along the pad, each a pale tuft of spines.
  SetColour(cr, kAreole);
  // u takes the values −0.6, −0.2, 0.2 and 0.6, and v takes −0.4, 0 and 0.4. The 0.61 and 0.41
  // limits let the last value through despite floating-point drift, giving 12 areoles.
  for (double u = -0.6; u <= 0.61; u += 0.4) {
    for (double v = -0.4; v <= 0.41; v += 0.4) {
      double along = u * pad.length;
      double across = v * pad.width;
      // Rotates the (along, across) offset by the pad angle, matching PadPath's transform, then
      // snaps the result to whole pixels.
      double x = pad.at.x + along * std::cos(pad.angle) - across * std::sin(pad.angle);
      double y = pad.at.y + along * std::sin(pad.angle) + across * std::cos(pad.angle);
      cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
    }
  }
  cairo_fill(cr);
  // The draw is made once per pad, so about 45% of pads get a fruit, 95% of the way out along the
  // axis. It is a darkened disc of radius 2.4 with the fruit colour at 1.7 on top.
  if (NextUnit(random) < 0.45) {
    Spot fruit = Towards(pad.at, pad.angle, pad.length * 0.95);
    EllipsePath(cr, fruit.x, fruit.y, 2.4, 2.4);
    SetColour(cr, ScaleColour(kFruit, 0.4));
    cairo_fill(cr);
    EllipsePath(cr, fruit.x, fruit.y, 1.7, 1.7);
    SetColour(cr, kFruit);
    cairo_fill(cr);
  }
}

// One arm of a cholla: a chain of short spiny joints, forking now and then.
void PaintChollaArm(cairo_t* body, cairo_t* shadow, Spot from, double angle, double length,
                    double width, int depth, Random& random) {
  // Joints are at least 4 px long. At the width of 3.4 used below, a joint is max(4, 5.44) = 5.44
  // px, so a 30 px arm takes 6 joints and the last one overshoots the length.
  double joint = std::max(4.0, width * 1.6);
  Spot at = from;
  for (double done = 0; done < length; done += joint) {
    // Each joint turns the arm by up to 0.35 rad, and the turn carries on into every later joint.
    angle += NextBetween(random, -0.35, 0.35);
    Spot next = Towards(at, angle, joint);
    SetColour(shadow, Rgb{});
    FillLimb(shadow, {Spot{at.x + 6, at.y + 6}, Spot{next.x + 6, next.y + 6}}, {width, width});
    SetColour(body, kChollaRim);
    FillLimb(body, {at, next}, {width + 1.8, width + 1.8});
    // The light value is 0.7 − 0.25(cos + sin). A joint heading at −3π/4 gives about 1.05, clamped
    // to 1. One heading at π/4 gives about 0.35, so joints facing the upper left come out
    // lightest.
    double light = std::clamp(0.5 - 0.5 * (std::cos(angle) + std::sin(angle)) / 2 + 0.2, 0.0, 1.0);
    SetColour(body, MixColours(kChollaShaded, kChollaLit, light));
    FillLimb(body, {at, next}, {width, width * 0.9});
    // Spines catch the light as a fuzz of pale points.
    SetColour(body, kChollaLit);
    for (int spine = 0; spine < 3; ++spine) {
      // Three spine points per joint, each 0.7 × width from the joint's start, within ±2 rad of
      // the arm's heading.
      Spot tip = Towards(at, angle + NextBetween(random, -2.0, 2.0), width * 0.7);
      cairo_rectangle(body, std::floor(tip.x), std::floor(tip.y), 1, 1);
    }
    cairo_fill(body);
    // Branching is tried at every joint while depth remains. A branch turns 0.9 rad either way and
    // gets 60% of the arm length still left and 85% of the width. It is painted before the
    // parent's next joint, so the parent's later joints overlap it.
    if (depth > 0 && NextUnit(random) < 0.3)
      PaintChollaArm(body, shadow, next, angle + (NextUnit(random) < 0.5 ? -0.9 : 0.9),
                     (length - done) * 0.6, width * 0.85, depth - 1, random);
    at = next;
  }
}

}  // namespace

void PaintPricklyPearFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                               Random& random) {
  std::vector<Pad> pads;
  // Pad count grows with size within 5 to 14: radius 20 gives 9 pads, and radius 40 gives 18,
  // capped at 14.
  int count = std::clamp(static_cast<int>(radius / 2.2), 5, 14);
  for (int i = 0; i < count; ++i) {
    double length = radius * NextBetween(random, 0.26, 0.36);
    // Pads stand on edge; from above most look narrow.
    double width = length * NextBetween(random, 0.35, 0.8);
    // The square root spreads pad centres evenly over the disc's area. Keeping reach at most
    // radius − length keeps each pad inside radius.
    double reach = (radius - length) * std::sqrt(NextUnit(random));
    // Angles only cover 0 to π, because an ellipse looks the same after a half turn.
    pads.push_back(Pad{Towards(centre, NextUnit(random) * 2 * kPi, reach), length, width,
                       NextUnit(random) * kPi});
  }
  // All shadows join one path and get one fill, so overlapping shadows do not darken each other.
  // The offset grows with size: radius 20 gives 8 px.
  for (const Pad& pad : pads) {
    Pad cast = pad;
    cast.at = Spot{pad.at.x + radius * 0.3 + 2, pad.at.y + radius * 0.3 + 2};
    PadPath(shadow, cast, 0.0);
  }
  cairo_set_source_rgb(shadow, 0, 0, 0);
  cairo_fill(shadow);
  // Outer pads are lower; the middle ones stand over them.
  std::sort(pads.begin(), pads.end(), [&](const Pad& a, const Pad& b) {
    return std::hypot(a.at.x - centre.x, a.at.y - centre.y) >
           std::hypot(b.at.x - centre.x, b.at.y - centre.y);
  });
  for (const Pad& pad : pads) PaintPad(body, pad, random);
}

void PaintChollaFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                          Random& random) {
  // The arms are spread evenly from a random starting angle, each jittered by up to 0.3 rad, and
  // each gets 70–95% of the radius at width 3.4 and depth 2.
  int arms = NextInt(random, 5, 7);
  double turn = NextUnit(random) * 2 * kPi;
  for (int i = 0; i < arms; ++i) {
    double angle = turn + i * 2 * kPi / arms + NextBetween(random, -0.3, 0.3);
    PaintChollaArm(body, shadow, centre, angle, radius * NextBetween(random, 0.7, 0.95), 3.4, 2,
                   random);
  }
  // The knob is drawn after the arms, so it covers the point where they all meet.
  EllipsePath(body, centre.x, centre.y, 3.2, 3.2);
  SetColour(body, kChollaRim);
  cairo_fill(body);
  EllipsePath(body, centre.x - 0.4, centre.y - 0.4, 2.3, 2.3);
  SetColour(body, kChollaLit);
  cairo_fill(body);
}
