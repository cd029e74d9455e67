/*
 * Lays each breed's colouring over one part of the side-view figure that has already been filled
 * with the base coat. Each per-part entry point switches on look.breed and builds the marks from
 * ragged blobs, radial glows, a coat-coloured blaze band and scattered flecks. The marks rely on
 * the operator the caller has set: under the ATOP operator that PaintDogPart sets, a bare
 * cairo_paint colours the whole part, and every other mark is trimmed to the part's edge. Each
 * random mark seeds its own generator with look.seed plus a distinct offset.
 */
#include "scenery/dogs/KennelDogCoats.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Random.h"
#include "scenery/dogs/KennelDogShapes.h"

namespace {

// A patch with a ragged edge, as real markings have, in a frame's units.
void FrameBlob(cairo_t* cr, const DogFrame& frame, Spot centre, double radiusX, double radiusY,
               uint32_t seed) {
  // Nine points at even angles round an ellipse are each pushed in or out to between 72% and 115%
  // of the radius, then joined into a smooth closed curve. For example, point 2 sits at 4π/9,
  // which is 80°.
  Random random = MakeRandom(seed);
  std::vector<Spot> edge;
  constexpr int kPoints = 9;
  for (int point = 0; point < kPoints; ++point) {
    double angle = 2 * std::numbers::pi * point / kPoints;
    double reach = NextBetween(random, 0.72, 1.15);
    // The centre and radii are in frame-local units, and each point is passed through InFrame, so
    // the whole blob turns with the body or head frame.
    edge.push_back(InFrame(frame, Spot{centre.x + radiusX * reach * std::cos(angle),
                                       centre.y + radiusY * reach * std::sin(angle)}));
  }
  SmoothClosedPath(cr, edge);
  cairo_fill(cr);
}

// A soft-edged tint, for the shading of a one-coloured coat.
void FrameGlow(cairo_t* cr, const DogFrame& frame, Spot centre, double radiusX, double radiusY,
               Rgb colour, double alpha) {
  // Translating to the mapped centre, rotating by the frame angle and scaling by the radii turns
  // the unit-circle gradient below into an ellipse aligned with the frame.
  Spot at = InFrame(frame, centre);
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, frame.angle);
  cairo_scale(cr, radiusX, radiusY);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // Alpha falls from `alpha` at the centre to 0 at radius 1, and the outer stop is fully
  // transparent, so the full-area paint only tints inside the ellipse.
  AddColourStop(glow, 0.0, colour, alpha);
  AddColourStop(glow, 1.0, colour, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

void SetMarking(cairo_t* cr, const KennelDogLook& look, double alpha = 1.0) {
  SetColour(cr, look.marking, alpha);
}

// The white blaze up the middle of the face, seen side-on as a band along
// the top of the muzzle.
void PaintBlaze(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure, double width) {
  // The three points run from the brow, across the stop, to near the muzzle tip. They use
  // head-local positions through DogHeadSpot and the head frame, and the widths make the band
  // broadest at the middle point. It is drawn in coat colour, so it only shows as a blaze after
  // the head has been flooded with the marking.
  double s = look.skullLength;
  double h = look.skullHeight;
  std::vector<Spot> stripe = {
      InFrame(figure.head, DogHeadSpot(Spot{s - 3, -h * 0.78})),
      InFrame(figure.head, DogHeadSpot(Spot{s + 2, -h * 0.5})),
      InFrame(figure.head, DogHeadSpot(Spot{s + look.muzzleLength - 1.5, -h * 0.45}))};
  SetColour(cr, look.coat);
  FillLimb(cr, stripe, {width * 0.6, width, width * 0.8});
}

void MarkPointerTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  double d = figure.bodyLength;
  SetMarking(cr, look);
  // Two ragged patches sit in body-frame units, one near the hip and one 60% of the way to the
  // shoulder.
  FrameBlob(cr, figure.body, Spot{1, -10}, 13, 8, look.seed + 5);
  FrameBlob(cr, figure.body, Spot{d * 0.6, -8}, 8, 6.5, look.seed + 6);
  // The liver of the head runs a little down the back of the neck.
  Spot neckTop = figure.neck.joints.back();
  EllipsePath(cr, neckTop.x - 2, neckTop.y + 1, 8, 7);
  cairo_fill(cr);
  // The fleck box is in screen units, not the body frame, so it stays upright even when the pose
  // tilts the body. It spans from 8 behind the hip to the shoulder end.
  SprinkleFlecks(cr, look, Box{figure.body.origin.x - 8, figure.body.origin.y - 6, d + 8, 20}, 16,
                 0.9, look.seed + 1);
}

void MarkSetterTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  double d = figure.bodyLength;
  Spot hip = figure.body.origin;
  // The setter's orange is drawn at 85% alpha and is mostly flecks: 170 over a box reaching 16
  // behind the hip and 14 past the shoulder. Only the part under ATOP receives them.
  SetMarking(cr, look, 0.85);
  FrameBlob(cr, figure.body, Spot{-2, -8}, 7, 5, look.seed + 5);
  Box body{hip.x - 16, hip.y - 22, d + 30, 46};
  SprinkleFlecks(cr, look, body, 170, 0.9, look.seed + 1);
  Spot neckTop = figure.neck.joints.back();
  SprinkleFlecks(cr, look, Box{neckTop.x - 14, neckTop.y - 8, 22, 26}, 40, 0.8, look.seed + 2);
}

// A liver blanket over the back, neck and rump; the chest, belly and the
// front of the neck stay white.
void MarkSpanielTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  double d = figure.bodyLength;
  SetMarking(cr, look);
  // Local y grows towards the belly, so the points at −20 to −22 trace the back line and the
  // points at −4 to 5 trace the lower edge of the blanket. The blanket stretches from 15 behind
  // the hip to just past the shoulder (d + 2).
  SmoothClosedPath(
      cr, {InFrame(figure.body, Spot{-15, -4}), InFrame(figure.body, Spot{-6, -20}),
           InFrame(figure.body, Spot{d * 0.5, -22}), InFrame(figure.body, Spot{d + 2, -22}),
           InFrame(figure.body, Spot{d - 2, -4}), InFrame(figure.body, Spot{d * 0.5, 2}),
           InFrame(figure.body, Spot{6, 5})});
  cairo_fill(cr);
  const DogLimb& neck = figure.neck;
  // Only the first two neck joints are covered, and at 70% and 90% of the neck's width, so the
  // rest of the neck stays white.
  FillLimb(cr, {neck.joints[0], neck.joints[1]}, {neck.widths[0] * 0.7, neck.widths[1] * 0.9});
  SprinkleFlecks(cr, look, Box{figure.body.origin.x, figure.body.origin.y + 2, d, 18}, 18, 0.9,
                 look.seed + 1);
}

// A yellow coat is not one flat colour: a darker line down the back, a paler
// chest and belly.
void MarkRetrieverTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  double d = figure.bodyLength;
  // The first glow is the marking colour centred above the body axis (local y −16) and is long
  // enough to cover most of the back. The second is a pale cream centred towards the belly (y 14)
  // and nearer the shoulder.
  FrameGlow(cr, figure.body, Spot{d * 0.45, -16}, d * 0.75, 7, look.marking, 0.55);
  FrameGlow(cr, figure.body, Spot{d * 0.75, 14}, d * 0.5, 9, HexColour(0xF8E2B0), 0.7);
}

}  // namespace

void SprinkleFlecks(cairo_t* cr, const KennelDogLook& look, Box area, int count, double size,
                    uint32_t seed) {
  // For each fleck the generator is drawn in a fixed order: x, y, radius and alpha. Changing that
  // order changes the pattern a given seed produces. A count of zero or less draws nothing.
  Random random = MakeRandom(seed);
  for (int fleck = 0; fleck < count; ++fleck) {
    double x = NextBetween(random, area.left, area.Right());
    double y = NextBetween(random, area.top, area.Bottom());
    double radius = size * NextBetween(random, 0.6, 1.4);
    // Each fleck is 1.3 times wider than tall, with a radius between 0.6 and 1.4 times `size`.
    // Flecks are filled one at a time, so where they overlap the colour builds up darker.
    EllipsePath(cr, x, y, radius * 1.3, radius);
    SetMarking(cr, look, NextBetween(random, 0.55, 0.95));
    cairo_fill(cr);
  }
}

void MarkDogTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  switch (look.breed) {
    case 2:
      MarkSetterTorso(cr, look, figure);
      break;
    case 3:
      MarkSpanielTorso(cr, look, figure);
      break;
    case 4:
      MarkRetrieverTorso(cr, look, figure);
      break;
    // Breed 1, and any value outside 2 to 4, gets the pointer's marks.
    default:
      MarkPointerTorso(cr, look, figure);
      break;
  }
}

void MarkDogHead(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  double s = look.skullLength;
  double h = look.skullHeight;
  switch (look.breed) {
    case 2:
      // Orange round the eye and ear, the muzzle white and lightly flecked.
      SetMarking(cr, look);
      FrameBlob(cr, figure.head, DogHeadSpot(Spot{s * 0.35, -h * 0.2}), s * 0.7, h * 0.65,
                look.seed + 9);
      // This box is in screen units, offset from the head origin by the skull length, so it
      // ignores the head frame's angle.
      SprinkleFlecks(cr, look,
                     Box{figure.head.origin.x + s, figure.head.origin.y - 2, look.muzzleLength, 8},
                     10, 0.5, look.seed + 3);
      break;
    case 4:
      FrameGlow(cr, figure.head, DogHeadSpot(Spot{s * 0.4, -h * 0.7}), s * 0.8, h * 0.45,
                look.marking, 0.5);
      break;
    case 3:
      // Liver head, white blaze and a white, ticked muzzle.
      SetMarking(cr, look);
      // Under ATOP this floods the whole head with liver. The blaze and the muzzle blob are then
      // painted back over it in coat colour.
      cairo_paint(cr);
      PaintBlaze(cr, look, figure, 3.6);
      SetColour(cr, look.coat);
      FrameBlob(cr, figure.head, DogHeadSpot(Spot{s + look.muzzleLength * 0.75, h * 0.1}),
                look.muzzleLength * 0.55, look.muzzleDepth * 0.55, look.seed + 7);
      SprinkleFlecks(cr, look,
                     Box{InFrame(figure.head, DogHeadSpot(Spot{s + 4, 0})).x - 3,
                         InFrame(figure.head, DogHeadSpot(Spot{s + 4, 0})).y - 2, 10, 6},
                     8, 0.45, look.seed + 3);
      break;
    default:
      SetMarking(cr, look);
      cairo_paint(cr);
      PaintBlaze(cr, look, figure, 2.6);
      break;
  }
}

void MarkDogEar(cairo_t* cr, const KennelDogLook& look) {
  // The retriever's ear is only a 45% tint of its marking, giving a slightly darker yellow. The
  // other breeds' ears are wholly marked.
  SetMarking(cr, look, look.breed == 4 ? 0.45 : 1.0);
  cairo_paint(cr);
}

void MarkDogTail(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  Spot root = figure.tail.joints.front();
  switch (look.breed) {
    // The pointer gets a liver patch at the tail root and the spaniel a wholly liver tail. The
    // setter and retriever tails keep their base coat.
    case 1:
      SetMarking(cr, look);
      EllipsePath(cr, root.x, root.y, 6, 5);
      cairo_fill(cr);
      break;
    case 3:
      SetMarking(cr, look);
      cairo_paint(cr);
      break;
    default:
      break;
  }
}

void MarkDogLeg(cairo_t* cr, const KennelDogLook& look, const DogLimb& leg, bool hind,
                uint32_t seed) {
  Spot top = leg.joints[0];
  Spot paw = leg.joints.back();
  // The box runs from the top joint down to the paw, which has the larger y since y grows
  // downwards. It is widened by 5 on each side of the leg's horizontal span.
  Box area{std::min(top.x, paw.x) - 5, top.y, std::abs(paw.x - top.x) + 10, paw.y - top.y};
  if (look.breed == 4) return;
  // A thigh patch goes on the hind legs of the pointer and the spaniel only. The setter has flecks
  // alone, and the retriever has already returned.
  if (hind && look.breed != 2) {
    // The patch on the thigh joins the saddle.
    SetMarking(cr, look);
    EllipsePath(cr, top.x - 2, top.y - 2, 9, 8);
    cairo_fill(cr);
  }
  SprinkleFlecks(cr, look, area, look.breed == 2 ? 26 : 10, 0.75, seed);
}
