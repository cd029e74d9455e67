/*
 * Draws three kinds of top-down cover: a dead snag, a stump beside a fallen log, and a pair of hay
 * bales. Each draws the object onto `body` and its shade onto a separate `shadow` context.
 * PaintWood is the shared limb painter: shadow, dark outline, shaded fill, then a lit stripe on
 * the upper-left side. PaintRings draws cut wood ends, and PaintBale draws one rotated bale.
 * Shadow offsets grow with height: 5 px for the log, 7 for the snag's limbs, and 9 for the stump
 * and the bales. All randomness comes from the caller's Random, consumed in a fixed order for a
 * given sequence of draws.
 */
#include "scenery/topdown/TopDownFeatures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rgb.h"
#include "TopDownLight.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kOutline = HexColour(0x1E1810);

// Moves a point diagonally down and right by `by`, the direction every shadow here falls.
Spot Shifted(Spot spot, double by) {
  return Spot{spot.x + by, spot.y + by};
}

// One limb: its shadow, a dark rim, then the wood lit on the sunward side.
void PaintWood(cairo_t* body, cairo_t* shadow, Spot from, Spot to, double width, double endWidth,
               double fall, Rgb lit, Rgb shaded) {
  SetColour(shadow, Rgb{});
  // The shadow uses the limb's own widths with no outline, moved by `fall`.
  FillLimb(shadow, {Shifted(from, fall), Shifted(to, fall)}, {width, endWidth});
  SetColour(body, kOutline);
  FillLimb(body, {from, to}, {width + 1.6, endWidth + 1.6});
  double angle = std::atan2(to.y - from.y, to.x - from.x);
  // The light value is 0.6 + 0.4 sin(angle − π/4): 1.0 for a limb heading at 3π/4 and 0.2 at −π/4.
  // The fill then mixes only 0.3–0.7 of the way to `lit`, so the stripe stays the brightest part.
  double light = std::clamp(0.6 + 0.4 * std::sin(angle - kPi / 4), 0.0, 1.0);
  SetColour(body, MixColours(shaded, lit, light * 0.5 + 0.2));
  FillLimb(body, {from, to}, {width, endWidth});
  // A lit stripe along the upper-left side of the limb.
  double side = angle - kPi / 2;
  if (std::cos(side) + std::sin(side) > 0) side += kPi;
  // The stripe is shifted 20% of the width towards that side and is 40% as wide.
  Spot shiftFrom = Towards(from, side, width * 0.2);
  Spot shiftTo = Towards(to, side, endWidth * 0.2);
  SetColour(body, lit);
  FillLimb(body, {shiftFrom, shiftTo}, {width * 0.4, endWidth * 0.4});
}

void PaintSnagBranch(cairo_t* body, cairo_t* shadow, Spot from, double angle, double length,
                     double width, int depth, Random& random) {
  constexpr Rgb kLit = HexColour(0xE4DCCC);
  constexpr Rgb kShaded = HexColour(0x786E62);
  Spot to = Towards(from, angle, length);
  // The end width has a floor of 1, so the thinnest twigs still show a tip.
  PaintWood(body, shadow, from, to, width, std::max(1.0, width * 0.55), 7.0, kLit, kShaded);
  if (depth == 0) return;
  // Two forks, at −0.5 and +0.45 rad, are each skipped 25% of the time. Widths shrink 4.5 → 2.7 →
  // 1.62, so a depth-2 branch has at most 7 limbs.
  for (double fork : {-0.5, 0.45}) {
    if (NextUnit(random) < 0.25) continue;
    PaintSnagBranch(body, shadow, to, angle + fork + NextBetween(random, -0.2, 0.2),
                    length * NextBetween(random, 0.5, 0.7), width * 0.6, depth - 1, random);
  }
}

void PaintRings(cairo_t* cr, Spot centre, double radius, Rgb wood, Rgb ring) {
  EllipsePath(cr, centre.x, centre.y, radius, radius);
  SetColour(cr, wood);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.7);
  SetColour(cr, ring, 0.7);
  // Rings are spaced 1.8 px apart from a quarter of the radius up to 95% of it: radius 4 gives
  // rings at 1.0 and 2.8. They sit 0.3 px off centre, and each is stroked on its own.
  for (double r = radius * 0.25; r < radius * 0.95; r += 1.8) {
    EllipsePath(cr, centre.x + 0.3, centre.y + 0.3, r, r);
    cairo_stroke(cr);
  }
}

// A cylinder lying on its side: a rounded box shaded across its axis.
void PaintBale(cairo_t* body, cairo_t* shadow, Spot centre, double length, double girth,
               double angle, Random& random) {
  constexpr Rgb kStrawLit = HexColour(0xF2D890);
  constexpr Rgb kStrawShaded = HexColour(0x9A7434);
  // The box is centred on the origin, so the rotations below turn the bale about its own centre.
  Box box{-length / 2, -girth / 2, length, girth};
  cairo_save(shadow);
  cairo_translate(shadow, centre.x + 9, centre.y + 9);
  cairo_rotate(shadow, angle);
  RoundedBoxPath(shadow, box, girth * 0.2);
  cairo_set_source_rgb(shadow, 0, 0, 0);
  cairo_fill(shadow);
  cairo_restore(shadow);
  cairo_save(body);
  cairo_translate(body, centre.x, centre.y);
  cairo_rotate(body, angle);
  // The outline uses an inset of −1 and a corner radius 1 larger, then the true-size bale is drawn
  // over it.
  RoundedBoxPath(body, InsetBox(box, -1.0), girth * 0.2 + 1);
  SetColour(body, kOutline);
  cairo_fill(body);
  RoundedBoxPath(body, box, girth * 0.2);
  // Round across the axis: the sun side lights up, the far side falls away.
  double sunSide = (std::sin(angle) - std::cos(angle)) > 0 ? 1.0 : -1.0;
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(0, -girth / 2 * sunSide, 0, girth / 2 * sunSide);
  AddColourStop(shade, 0.0, MixColours(kStrawLit, kStrawShaded, 0.35));
  AddColourStop(shade, 0.25, kStrawLit);
  AddColourStop(shade, 0.7, MixColours(kStrawLit, kStrawShaded, 0.6));
  AddColourStop(shade, 1.0, ScaleColour(kStrawShaded, 0.7));
  cairo_set_source(body, shade);
  // fill_preserve keeps the path so that cairo_clip can use it. The clip lasts until the restore
  // and keeps the straw and twine inside the bale.
  cairo_fill_preserve(body);
  cairo_pattern_destroy(shade);
  cairo_clip(body);
  // Straw wound round the bale, and the lighter twine over it.
  cairo_set_line_width(body, 0.7);
  // Sixty short strokes, mostly across the axis, each 2–4 long. Each is stroked on its own because
  // its colour is picked per stroke.
  for (int i = 0; i < 60; ++i) {
    double x = NextBetween(random, -length / 2, length / 2);
    double y = NextBetween(random, -girth / 2, girth / 2);
    cairo_move_to(body, x, y);
    cairo_line_to(body, x + NextBetween(random, -1, 1), y + NextBetween(random, 2, 4));
    SetColour(body, NextUnit(random) < 0.5 ? kStrawShaded : kStrawLit, 0.7);
    cairo_stroke(body);
  }
  SetColour(body, HexColour(0xFFF4D0), 0.6);
  // Twine lines run every 5 units starting 4 in from one end. A bale 24 long gets lines at −8, −3,
  // 2 and 7, all sent in one stroke because they share a colour.
  for (double x = -length / 2 + 4; x < length / 2 - 2; x += 5) {
    cairo_move_to(body, x, -girth / 2);
    cairo_line_to(body, x, girth / 2);
  }
  cairo_stroke(body);
  cairo_restore(body);
}

}  // namespace

void PaintSnagFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                        Random& random) {
  int limbs = NextInt(random, 4, 6);
  double turn = NextUnit(random) * 2 * kPi;
  for (int i = 0; i < limbs; ++i) {
    // Limbs are spread evenly from a random starting angle, each jittered by up to 0.35 rad, and
    // each gets 45–60% of the radius at width 4.5 and depth 2.
    double angle = turn + i * 2 * kPi / limbs + NextBetween(random, -0.35, 0.35);
    PaintSnagBranch(body, shadow, centre, angle, radius * NextBetween(random, 0.45, 0.6), 4.5, 2,
                    random);
  }
  // The broken top of the trunk, splintered and grey.
  EllipsePath(body, centre.x, centre.y, 5.0, 5.0);
  SetColour(body, kOutline);
  cairo_fill(body);
  // The rings are radius 4 inside the 5 px outline disc, leaving a 1 px dark rim.
  PaintRings(body, centre, 4.0, HexColour(0xB8AC98), HexColour(0x5A5048));
}

void PaintStumpAndLogFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                               Random& random) {
  constexpr Rgb kBarkLit = HexColour(0x8A7A64);
  constexpr Rgb kBarkShaded = HexColour(0x3A2E22);
  constexpr Rgb kWood = HexColour(0xD8B67E);
  constexpr Rgb kRing = HexColour(0x8A6438);
  // The log lies about 0.55 rad upward from the left, give or take 0.15.
  double angle = -0.55 + NextBetween(random, -0.15, 0.15);
  Spot logStart = Spot{centre.x - radius * 0.75, centre.y + radius * 0.25};
  // The log starts left of and below the centre and runs 1.45 × radius.
  Spot logEnd = Towards(logStart, angle, radius * 1.45);
  double girth = radius * 0.26;
  PaintWood(body, shadow, logStart, logEnd, girth, girth * 0.8, 5.0, kBarkLit, kBarkShaded);
  // Bark furrows along the log.
  cairo_set_line_width(body, 0.8);
  SetColour(body, kBarkShaded, 0.8);
  for (int i = 0; i < 9; ++i) {
    double t = NextBetween(random, 0.1, 0.85);
    double offset = NextBetween(random, -0.35, 0.35) * girth;
    // Each furrow starts at a random fraction along the log, offset sideways by up to 35% of the
    // girth, and runs 4–9 px along it. All nine share one stroke.
    Spot at = Towards(Towards(logStart, angle, radius * 1.45 * t), angle + kPi / 2, offset);
    Spot to = Towards(at, angle, NextBetween(random, 4, 9));
    cairo_move_to(body, at.x, at.y);
    cairo_line_to(body, to.x, to.y);
  }
  cairo_stroke(body);
  // The sawn end of the log, and a branch stub.
  PaintWood(body, shadow, Towards(logStart, angle, radius * 0.7),
            Towards(Towards(logStart, angle, radius * 0.7), angle - 1.2, radius * 0.35), 3.0, 2.0,
            5.0, kBarkLit, kBarkShaded);
  // The sawn end is drawn last on the log's start, so it caps the limb drawn there.
  EllipsePath(body, logStart.x, logStart.y, girth * 0.5 + 0.8, girth * 0.5 + 0.8);
  SetColour(body, kOutline);
  cairo_fill(body);
  PaintRings(body, logStart, girth * 0.5, kWood, kRing);
  // The stump stands higher, so its shadow falls farther.
  Spot stump{centre.x + radius * 0.3, centre.y - radius * 0.35};
  double stumpRadius = radius * 0.24;
  EllipsePath(shadow, stump.x + 9, stump.y + 9, stumpRadius, stumpRadius);
  cairo_set_source_rgb(shadow, 0, 0, 0);
  cairo_fill(shadow);
  // Three discs stack to form the stump: the outline 1.8 larger, the bark 1.0 larger, then the
  // wood rings at radius − 0.5.
  EllipsePath(body, stump.x, stump.y, stumpRadius + 1.8, stumpRadius + 1.8);
  SetColour(body, kOutline);
  cairo_fill(body);
  EllipsePath(body, stump.x, stump.y, stumpRadius + 1.0, stumpRadius + 1.0);
  SetColour(body, kBarkShaded);
  cairo_fill(body);
  PaintRings(body, stump, stumpRadius - 0.5, kWood, kRing);
}

void PaintHayBalesFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                            Random& random) {
  double angle = NextBetween(random, -0.3, 0.3);
  double length = radius * 0.62;
  double girth = radius * 0.75;
  // The bales sit 0.36 × radius from the centre in opposite directions (angle + 3π/4 and angle −
  // π/4). The second bale gets its own extra twist of up to 0.3 rad.
  Spot first = Towards(centre, angle + kPi * 0.75, radius * 0.36);
  Spot second = Towards(centre, angle - kPi * 0.25, radius * 0.36);
  PaintBale(body, shadow, first, length, girth, angle, random);
  PaintBale(body, shadow, second, length, girth, angle + NextBetween(random, -0.3, 0.3), random);
}
