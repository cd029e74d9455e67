// The receivers seen from behind the gun: the top and the left flank of the
// action, each gun's shape and finish as on the gun screens.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Random.h"
#include "scenery/guns/GoldBirdInlay.h"
#include "scenery/guns/ShoulderGunParts.h"
#include "scenery/guns/ShoulderLooks.h"

namespace {

// The rear of a long receiver passes the eye's plane; nothing behind this
// is in the picture anyway.
constexpr double kNearest = 12.0;
constexpr double kHumpTop = -0.55;
constexpr double kHumpSlope = 3.6;
constexpr uint32_t kEngravingSeed = 6301;

struct ReceiverBox {
  double rear;
  double front;
  double halfWidth;
  double depth;
};

ReceiverBox MeasureReceiver(const ShoulderFrame& frame) {
  const GunDesign& design = *frame.design;
  return ReceiverBox{std::max(kNearest, frame.breech - design.receiverLength), frame.breech,
                     design.breechDiameter * 0.8, design.receiverDepth};
}

// The receiver's top at z: level, but the humpback's rises behind the barrel.
double ReceiverTop(const ShoulderFrame& frame, double z) {
  if (frame.design->receiver != ReceiverShape::Humpback) return 0.0;
  double rise = std::clamp((frame.breech - z) / kHumpSlope, 0.0, 1.0);
  return kHumpTop * (1.0 - std::pow(1.0 - rise, 1.7));
}

Section ReceiverSection(const ShoulderFrame& frame, double top, double halfWidth, double depth) {
  switch (frame.design->receiver) {
    case ReceiverShape::Rounded:
      return BoxSection(halfWidth, top, depth, halfWidth * 0.55, halfWidth * 0.95);
    case ReceiverShape::Sleek:
      return BoxSection(halfWidth, top, depth, halfWidth * 0.7, halfWidth * 0.5);
    case ReceiverShape::Humpback:
      return BoxSection(halfWidth, top, depth, 0.12, 0.25);
    case ReceiverShape::Square:
    case ReceiverShape::Boxlock:
      break;
  }
  return BoxSection(halfWidth, top, depth, 0.1, 0.3);
}

Solid ReceiverSolid(const ShoulderFrame& frame, const ReceiverBox& box) {
  constexpr int kStations = 14;
  Solid receiver;
  for (int station = 0; station <= kStations; ++station) {
    double z = box.rear + (box.front - box.rear) * station / kStations;
    // The front edge is eased off where the barrel leaves it.
    double ease = station == kStations ? 0.04 : 0.0;
    receiver.rings.push_back(PlaceSection(
        ReceiverSection(frame, ReceiverTop(frame, z) + ease, box.halfWidth - ease, box.depth),
        Point3{0, 0, z}));
  }
  receiver.closedEnd = true;
  return receiver;
}

Spot FlankSpot(const ShoulderFrame& frame, const ReceiverBox& box, double y, double z) {
  return Project(frame.camera, Point3{-box.halfWidth - 0.01, y, z});
}

// The slot the pump's action bar runs in, along the left flank.
void CutActionSlot(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box) {
  double y = box.depth * 0.55;
  Spot from = FlankSpot(frame, box, y, box.rear);
  Spot to = FlankSpot(frame, box, y, box.front - 0.6);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_set_line_width(cr, 2.2);
  cairo_set_source_rgba(cr, 0.02, 0.02, 0.03, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, from.x - 1.5, from.y - 2.5);
  cairo_line_to(cr, to.x - 0.6, to.y - 1.2);
  cairo_set_line_width(cr, 0.8);
  cairo_set_source_rgba(cr, 0.7, 0.78, 0.95, 0.35);
  cairo_stroke(cr);
}

// A groove along the top, carrying the sight line back from the rib.
void CutSightGroove(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box) {
  for (double side : {-1.0, 1.0}) {
    std::vector<Spot> line;
    for (double z = box.rear; z <= box.front - 0.05; z += 0.25) {
      Spot at = Project(frame.camera, Point3{side * 0.1, ReceiverTop(frame, z) - 0.005, z});
      line.push_back(at);
    }
    cairo_move_to(cr, line.front().x, line.front().y);
    for (Spot at : line) cairo_line_to(cr, at.x, at.y);
  }
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 0.02, 0.02, 0.03, 0.6);
  cairo_stroke(cr);
}

// One curl of scrollwork, winding in from `radius` round (y, z) on the flank;
// `spin` is 1 or -1 for the way it turns.
void StrokeFlankCurl(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box, double y,
                     double z, double radius, double turn, double spin) {
  constexpr int kSteps = 24;
  for (int step = 0; step <= kSteps; ++step) {
    double t = double(step) / kSteps;
    double angle = turn + spin * t * 2.6 * std::numbers::pi;
    double r = radius * (1.0 - 0.8 * t);
    Spot at = FlankSpot(frame, box, y + r * std::sin(angle), z + r * std::cos(angle));
    if (step == 0)
      cairo_move_to(cr, at.x, at.y);
    else
      cairo_line_to(cr, at.x, at.y);
  }
}

// Scroll engraving on the left flank: curls laid out in the flank's plane,
// each a little off the grid and turning its own way.
void EngraveFlank(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box, Rgb colour) {
  Random random = MakeRandom(kEngravingSeed);
  constexpr double kSize = 0.42;
  for (double z = box.rear + kSize; z < box.front - kSize; z += kSize * 2.3) {
    for (double y = 0.45; y < box.depth - 0.3; y += kSize * 2.2) {
      double shiftedY = y + NextBetween(random, -0.12, 0.12);
      double shiftedZ = z + NextBetween(random, -0.15, 0.15);
      double radius = kSize * NextBetween(random, 0.6, 1.0);
      double turn = NextBetween(random, 0, 2 * std::numbers::pi);
      double spin = NextUnit(random) < 0.5 ? -1.0 : 1.0;
      StrokeFlankCurl(cr, frame, box, shiftedY, shiftedZ, radius, turn, spin);
    }
  }
  cairo_set_line_width(cr, 0.7);
  SetColour(cr, colour, 0.45);
  cairo_stroke(cr);
}

// A gold flying bird inlaid in the flank.
void InlayGoldBird(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box) {
  double z = box.front - 2.2;
  double y = box.depth * 0.5;
  Spot centre = FlankSpot(frame, box, y, z);
  Spot forward = FlankSpot(frame, box, y, z + 1.0);
  Spot down = FlankSpot(frame, box, y + 1.0, z);
  cairo_save(cr);
  cairo_matrix_t flank;
  cairo_matrix_init(&flank, forward.x - centre.x, forward.y - centre.y, down.x - centre.x,
                    down.y - centre.y, centre.x, centre.y);
  cairo_transform(cr, &flank);
  cairo_scale(cr, 1.3, 1.3);
  GoldBirdPath(cr);
  cairo_restore(cr);
  FillWithGold(cr, Spot{centre.x, centre.y - 8}, Spot{centre.x, centre.y + 4});
  cairo_set_line_width(cr, 0.7);
  cairo_set_source_rgba(cr, 0.1, 0.06, 0.02, 0.8);
  cairo_stroke(cr);
}

// The receiver's edges catch the light: bright along the top's left edge,
// a fainter glint along its right.
void LightEdges(cairo_t* cr, const ShoulderFrame& frame, const Solid& receiver) {
  // BoxSection puts five points round each corner; the top-left corner's
  // middle is the eighteenth of twenty, the top-right's the third.
  double last = double(receiver.rings.size() - 1);
  for (auto [around, alpha, width] :
       {std::array{17.0 / 20, 0.55, 1.4}, std::array{2.0 / 20, 0.3, 1.0}}) {
    SurfaceLinePath(cr, frame.camera, receiver,
                    {{0, around}, {last * 0.5, around}, {last, around}});
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 0.92, 0.95, 1.0, alpha);
    cairo_stroke(cr);
  }
}

// The sky's sheen on the top, strongest at the front.
void SheenTop(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box) {
  Spot front = Project(frame.camera, Point3{0, ReceiverTop(frame, box.front), box.front});
  Spot rear = Project(frame.camera, Point3{0, ReceiverTop(frame, box.rear), box.rear});
  cairo_pattern_t* sheen = cairo_pattern_create_linear(front.x, front.y, rear.x, rear.y);
  cairo_pattern_add_color_stop_rgba(sheen, 0.0, 0.9, 0.94, 1.0, 0.28);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 0.9, 0.94, 1.0, 0.0);
  cairo_pattern_add_color_stop_rgba(sheen, 1.0, 0.0, 0.0, 0.0, 0.25);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
}

void DecorateReceiver(cairo_t* cr, const ShoulderFrame& frame, const ReceiverBox& box,
                      const Solid& receiver) {
  const GunDesign& design = *frame.design;
  SheenTop(cr, frame, box);
  LightEdges(cr, frame, receiver);
  if (design.action == GunAction::Pump) CutActionSlot(cr, frame, box);
  CutSightGroove(cr, frame, box);
  if (design.engraved) {
    bool silver = design.finish == MetalFinish::EngravedSilver;
    EngraveFlank(cr, frame, box, silver ? HexColour(0x2E2C28) : HexColour(0xD8DCE4));
  }
  if (design.goldTrigger) InlayGoldBird(cr, frame, box);
}

}  // namespace

Ring ActionRearRing(const ShoulderFrame& frame) {
  if (IsDouble(frame)) return BoxlockRearRing(frame);
  ReceiverBox box = MeasureReceiver(frame);
  return ReceiverSolid(frame, box).rings.front();
}

void PaintShoulderReceiver(cairo_t* cr, const ShoulderFrame& frame) {
  if (IsDouble(frame)) {
    PaintDoubleAction(cr, frame);
    return;
  }
  ReceiverBox box = MeasureReceiver(frame);
  Solid receiver = ReceiverSolid(frame, box);
  PaintSolid(cr, frame.camera, receiver, FlatSteelLook(frame.design->finish),
             [&] { DecorateReceiver(cr, frame, box, receiver); });
}
