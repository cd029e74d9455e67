// The double's boxlock seen from behind: the domed fences round the
// barrels' breech ends, the case-coloured body, and the top strap with the
// top lever lying back along it.
#include <algorithm>
#include <numbers>

#include "Random.h"
#include "scenery/guns/ShoulderGunParts.h"
#include "scenery/guns/ShoulderLooks.h"

namespace {

// The body's rear is never placed nearer to the eye than z = 12.
constexpr double kNearest = 12.0;
// This is the y of the body's top face, with y growing downward.
constexpr double kBodyTop = 0.16;
// A fixed seed makes the stains fall the same way on every paint.
constexpr uint32_t kCaseSeed = 6401;

// The blues, purples and straw browns of bone-charcoal case hardening,
// stained over the body where it shows.
void StainCaseColours(cairo_t* cr, const ShoulderFrame& frame, double rear, double halfWidth,
                      double depth) {
  constexpr Rgb kColours[] = {HexColour(0x2A3C86), HexColour(0x6A3C78), HexColour(0xC8A04A),
                              HexColour(0x7A5030), HexColour(0x5A7AA8), HexColour(0x3A2A4A)};
  Random random = MakeRandom(kCaseSeed);
  for (int blob = 0; blob < 60; ++blob) {
    // Each blob lands at a random point inside the body's box: between its top and `depth`, and
    // between its rear and the breech.
    Point3 at{NextBetween(random, -halfWidth, halfWidth), NextBetween(random, kBodyTop, depth),
              NextBetween(random, rear, frame.breech)};
    // About half the blobs are pinned to x = -halfWidth, the left flank, which the camera's cant
    // shows.
    if (NextUnit(random) < 0.5) at.x = -halfWidth;
    Spot spot = Project(frame.camera, at);
    // Blob size is 0.2 to 0.5 in, converted to pixels at the blob's depth.
    double radius = ApparentSize(frame.camera, at, NextBetween(random, 0.2, 0.5));
    Rgb colour = kColours[NextInt(random, 0, 5)];
    cairo_pattern_t* stain = cairo_pattern_create_radial(spot.x, spot.y, 0, spot.x, spot.y, radius);
    AddColourStop(stain, 0.0, colour, 0.35);
    AddColourStop(stain, 1.0, colour, 0.0);
    cairo_set_source(cr, stain);
    // cairo_paint covers the whole clip, so the radial fade to zero alpha at `radius` is what
    // keeps each blob round and soft.
    cairo_paint(cr);
    cairo_pattern_destroy(stain);
  }
}

// The rear, width and section are kept together so that PaintBody and BoxlockRearRing build from
// the same measurements.
struct BodyShape {
  double rear;
  double halfWidth;
  Section section;
};

BodyShape MeasureBody(const ShoulderFrame& frame) {
  const GunDesign& design = *frame.design;
  // The body is 2% wider than the barrels, so its flanks stand just proud of them.
  double halfWidth = BarrelsHalfWidth(frame, frame.breech) * 1.02;
  // With a 4 in receiver the rear is at 28. A receiver longer than 20 would reach past z = 12, so
  // it is cut off there.
  return BodyShape{std::max(kNearest, frame.breech - design.receiverLength), halfWidth,
                   BoxSection(halfWidth, kBodyTop, design.receiverDepth, 0.2, 0.45)};
}

void PaintBody(cairo_t* cr, const ShoulderFrame& frame) {
  const GunDesign& design = *frame.design;
  BodyShape shape = MeasureBody(frame);
  double rear = shape.rear;
  double halfWidth = shape.halfWidth;
  Solid body;
  // Seven rings run from the rear to the breech, all with the same section.
  for (int station = 0; station <= 6; ++station)
    body.rings.push_back(
        PlaceSection(shape.section, Point3{0, 0, rear + (frame.breech - rear) * station / 6}));
  // Only the front is closed, and the open rear ring is the one BoxlockRearRing returns.
  body.closedEnd = true;
  PaintSolid(cr, frame.camera, body, FlatSteelLook(MetalFinish::CaseColoured),
             [&] { StainCaseColours(cr, frame, rear, halfWidth, design.receiverDepth); });
}

// The domed shoulders of the action round each barrel's breech end: a
// shallow half ball, `depth` deep.
Solid FenceDome(Point3 centre, double radius, double depth) {
  constexpr int kRings = 9;
  Section round = EllipseSection(1, 1, 24);
  Solid dome;
  // The rings run from the dome's tip out to its full width. The angle falls from 0.97 of a right
  // angle to 0, widening each ring by cos and bringing it forward by sin until it lies at
  // centre.z. The 0.97 keeps the first ring from shrinking to a point. With a radius of 0.43 and
  // depth 0.45, the first ring is about 0.02 across and 0.45 behind the centre.
  for (int ring = kRings; ring >= 0; --ring) {
    double angle = (std::numbers::pi / 2) * 0.97 * ring / kRings;
    double across = radius * std::cos(angle);
    dome.rings.push_back(PlaceSection(
        round, Point3{centre.x, centre.y, centre.z - depth * std::sin(angle)}, across, across));
  }
  // A last ring 0.2 in ahead at full radius gives the dome a short straight skirt.
  dome.rings.push_back(PlaceSection(round, centre + Point3{0, 0, 0.2}, radius, radius));
  // Only the small tip ring is marked closed.
  dome.closedStart = true;
  return dome;
}

void PaintFences(cairo_t* cr, const ShoulderFrame& frame) {
  for (double side : {1.0, -1.0}) {
    // Each fence is 8% wider than its barrel at the breech and is centred on that barrel's axis.
    double radius = BarrelRadius(frame, frame.breech) * 1.08;
    Point3 axis{side * BarrelAxisX(frame, frame.breech), BarrelAxisY(frame, frame.breech),
                frame.breech};
    PaintSolid(cr, frame.camera, FenceDome(axis, radius, 0.45),
               SteelLook(MetalFinish::CaseColoured));
  }
}

double TopAt(const ShoulderFrame& frame, double z) {
  // Ahead of the stock's front the strip rides on the body's top. Behind it, the strip takes the
  // height StockTop gives for that z.
  return z >= StockFront(frame) ? kBodyTop : StockTop(frame, z);
}

// A strip of steel along the top of the stock's wrist, from the action back.
template <typename SectionAt>
Solid AlongWrist(const ShoulderFrame& frame, double from, double to, SectionAt section) {
  Solid strip;
  // The strip has nine rings, each raised to the surface height at its own z, so it bends with the
  // wrist.
  for (int station = 0; station <= 8; ++station) {
    double z = from + (to - from) * station / 8;
    strip.rings.push_back(PlaceSection(section(z), Point3{0, TopAt(frame, z), z}));
  }
  strip.closedStart = true;
  strip.closedEnd = true;
  return strip;
}

// The top lever lies back along the strap, its thumb piece swung right.
void PaintTopLever(cairo_t* cr, const ShoulderFrame& frame) {
  // The outline points are pairs of x and z offset from the breech. Negative offsets lie behind
  // the breech, and the thumb piece swings out to about x = 0.6 on the right.
  const Spot outline[] = {{-0.14, -0.6}, {0.14, -0.6}, {0.18, -1.6}, {0.62, -2.1},
                          {0.58, -2.45}, {0.0, -2.3},  {-0.18, -1.7}};
  cairo_new_path(cr);
  for (Spot point : outline) {
    double z = frame.breech + point.y;
    // Each point is lifted 0.12 above the surface under it, so the lever lies over the strap.
    Spot at = Project(frame.camera, Point3{point.x, TopAt(frame, z) - 0.12, z});
    cairo_line_to(cr, at.x, at.y);
  }
  cairo_close_path(cr);
  // The shade runs from the lever's front back to its thumb piece, lightest at the front.
  Spot front = Project(frame.camera, Point3{0, kBodyTop, frame.breech - 0.6});
  Spot back = Project(frame.camera, Point3{0.5, kBodyTop, frame.breech - 2.4});
  cairo_pattern_t* shade = cairo_pattern_create_linear(front.x, front.y, back.x, back.y);
  AddColourStop(shade, 0.0, HexColour(0x76809A));
  AddColourStop(shade, 0.5, HexColour(0x3E4658));
  AddColourStop(shade, 1.0, HexColour(0x222836));
  cairo_set_source(cr, shade);
  // The fill keeps the path so the same outline can be stroked dark afterwards.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_line_width(cr, 1.1);
  cairo_set_source_rgba(cr, 0.07, 0.04, 0.02, 0.9);
  cairo_stroke(cr);
}

}  // namespace

Ring BoxlockRearRing(const ShoulderFrame& frame) {
  BodyShape shape = MeasureBody(frame);
  // This uses the same section and rear as PaintBody.
  return PlaceSection(shape.section, Point3{0, 0, shape.rear});
}

void PaintDoubleAction(cairo_t* cr, const ShoulderFrame& frame) {
  PaintBody(cr, frame);
  // The fences are painted after the body so they lie over its front.
  PaintFences(cr, frame);
}

void PaintDoubleTopStrap(cairo_t* cr, const ShoulderFrame& frame) {
  // The strap runs back from 0.35 to 6 in behind the breech, so `from` is greater than `to` here.
  Solid strap = AlongWrist(frame, frame.breech - 0.35, frame.breech - 6.0,
                           [](double) { return BoxSection(0.26, -0.1, 0.12, 0.1, 0.04); });
  PaintSolid(cr, frame.camera, strap, SteelLook(MetalFinish::CaseColoured));
  // The lever is painted after the strap so it lies over it. The safety, at 3.4 to 3.9 in behind
  // the breech, sits behind the lever's rear end at 2.45.
  PaintTopLever(cr, frame);
  // The safety's thumb slide on the tang.
  Solid safety = AlongWrist(frame, frame.breech - 3.4, frame.breech - 3.9,
                            [](double) { return BoxSection(0.12, -0.2, -0.05, 0.05, 0.02); });
  PaintSolid(cr, frame.camera, safety, SteelLook(MetalFinish::Blued));
}
