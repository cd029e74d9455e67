// The side-view poses as joint positions of a pointer-sized dog; each breed
// stretches them by its leg and body length, so paws that touch the ground
// still do.
#include <cmath>
#include <numbers>

#include "scenery/dogs/KennelDogFigure.h"

namespace {

// Every leg as the offsets of its next three joints (elbow or stifle, wrist
// or hock, paw) from its root at the shoulder or hip.
struct LegPose {
  Spot joints[3];
};

struct PoseData {
  Spot hip;
  Spot shoulder;
  LegPose nearFore, farFore, nearHind, farHind;
  double neckRaise;  // degrees above level, forwards
  double headTilt;   // degrees, nose down
  double tailRaise;  // degrees above level, added to the breed's carriage
  double tailCurve;  // degrees the tail bends up along its length
  bool tailFixed;    // the tail's angle ignores the breed's carriage
};

const PoseData kStanding{{0, -42},
                         {46, -44},
                         {{{-4, 14}, {-2, 36}, {1, 44}}},
                         {{{-3, 14}, {-6, 36}, {-4, 44}}},
                         {{{7, 15}, {-5, 31}, {-3, 42}}},
                         {{{9, 15}, {0, 31}, {2, 42}}},
                         55,
                         12,
                         0,
                         0,
                         false};

// Rigid and leaning in: head and muzzle level towards the scent, the near
// foreleg folded up, the hind legs driving back.
const PoseData kPointing{{0, -43},
                         {46, -41},
                         {{{-1, 13}, {7, 25}, {3, 32}}},
                         {{{-3, 14}, {0, 33}, {3, 41}}},
                         {{{5, 16}, {-9, 30}, {-8, 43}}},
                         {{{7, 16}, {-4, 30}, {-2, 43}}},
                         28,
                         2,
                         38,
                         0,
                         true};

// Stretched out at the gallop, nose down on the scent.
const PoseData kRunning{{0, -38},
                        {48, -37},
                        {{{5, 12}, {18, 21}, {25, 25}}},
                        {{{3, 13}, {13, 26}, {19, 31}}},
                        {{{-3, 15}, {-18, 22}, {-26, 26}}},
                        {{{-1, 15}, {-14, 25}, {-21, 30}}},
                        12,
                        42,
                        8,
                        0,
                        false};

// A calm walk: the near foreleg stepping forward, the tail relaxed.
const PoseData kHeeling{{0, -42},
                        {46, -44},
                        {{{-2, 14}, {5, 32}, {9, 39}}},
                        {{{-4, 14}, {-8, 36}, {-6, 44}}},
                        {{{5, 15}, {-9, 30}, {-8, 42}}},
                        {{{10, 15}, {3, 31}, {7, 42}}},
                        50,
                        14,
                        -12,
                        0,
                        false};

// On its haunches, forelegs straight, head up; the tail lies on the ground.
const PoseData kSitting{{2, -12},
                        {33, -45},
                        {{{-1, 14}, {1, 38}, {4, 46}}},
                        {{{-2, 14}, {-2, 38}, {1, 46}}},
                        {{{15, 2}, {-3, 9}, {10, 12}}},
                        {{{16, 1}, {0, 9}, {13, 12}}},
                        62,
                        10,
                        -25,
                        30,
                        true};

const PoseData& PoseDataFor(DogPose pose) {
  switch (pose) {
    case DogPose::Pointing:
      return kPointing;
    case DogPose::Running:
      return kRunning;
    case DogPose::Heeling:
      return kHeeling;
    case DogPose::Sitting:
      return kSitting;
    case DogPose::Standing:
    case DogPose::Coming:
      break;
  }
  return kStanding;
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

Spot Offset(Spot from, Spot by, double scale) {
  return Spot{from.x + by.x * scale, from.y + by.y * scale};
}

DogLimb MakeLeg(Spot root, const LegPose& leg, double scale, bool hind, double bulk) {
  DogLimb limb;
  limb.joints = {root, Offset(root, leg.joints[0], scale), Offset(root, leg.joints[1], scale),
                 Offset(root, leg.joints[2], scale)};
  if (hind)
    limb.widths = {15 * bulk, 9.5 * bulk, 5.4 * bulk, 5.6 * bulk};
  else
    limb.widths = {12 * bulk, 8.5 * bulk, 5.4 * bulk, 5.6 * bulk};
  return limb;
}

DogLimb MakeNeck(const KennelDogLook& look, const DogFrame& body, double bodyLength, double raise) {
  Spot base = InFrame(body, Spot{bodyLength + 1, -9});
  double length = 20.0 * (0.5 + 0.5 * look.legLength);
  double angle = Radians(raise);
  Spot top{base.x + length * std::cos(angle), base.y - length * std::sin(angle)};
  return DogLimb{{base, top}, {19 * look.bulk, 12 * look.bulk}};
}

std::vector<double> TailWidths(const KennelDogLook& look) {
  double width = look.tailWidth;
  switch (look.tail) {
    case TailKind::Whip:
      return {width, width * 0.62, width * 0.34, width * 0.12};
    case TailKind::Flag:
      return {width, width * 0.8, width * 0.55, width * 0.28};
    case TailKind::Docked:
      return {width, width * 0.92, width * 0.8, width * 0.7};
    case TailKind::Otter:
      return {width, width * 0.78, width * 0.52, width * 0.22};
  }
  return {width, width, width, width};
}

DogLimb MakeTail(const KennelDogLook& look, const DogFrame& body, const PoseData& pose) {
  double raise = pose.tailRaise + (pose.tailFixed ? 0.0 : look.tailCarriage);
  double angle = Radians(raise);
  double bend = Radians(pose.tailCurve) / 3.0;
  double step = look.tailLength / 3.0;
  DogLimb tail{{InFrame(body, Spot{-8, -10})}, TailWidths(look)};
  for (int joint = 0; joint < 3; ++joint) {
    Spot last = tail.joints.back();
    tail.joints.push_back(Spot{last.x - step * std::cos(angle), last.y - step * std::sin(angle)});
    angle += bend;
  }
  return tail;
}

}  // namespace

Spot InFrame(const DogFrame& frame, Spot local) {
  double c = std::cos(frame.angle);
  double s = std::sin(frame.angle);
  return Spot{frame.origin.x + local.x * c - local.y * s,
              frame.origin.y + local.x * s + local.y * c};
}

DogFigure PoseKennelDog(const KennelDogLook& look, DogPose pose) {
  const PoseData& data = PoseDataFor(pose);
  double legs = look.legLength;
  Spot hip{data.hip.x, data.hip.y * legs};
  Spot shoulder{hip.x + (data.shoulder.x - data.hip.x) * look.bodyLength, data.shoulder.y * legs};
  DogFigure figure;
  figure.body = DogFrame{hip, std::atan2(shoulder.y - hip.y, shoulder.x - hip.x)};
  figure.bodyLength = std::hypot(shoulder.x - hip.x, shoulder.y - hip.y);
  figure.neck = MakeNeck(look, figure.body, figure.bodyLength, data.neckRaise);
  figure.head = DogFrame{figure.neck.joints.back(), Radians(data.headTilt)};
  figure.nearFore = MakeLeg(shoulder, data.nearFore, legs, false, look.bulk);
  figure.farFore = MakeLeg(shoulder, data.farFore, legs, false, look.bulk);
  figure.nearHind = MakeLeg(hip, data.nearHind, legs, true, look.bulk);
  figure.farHind = MakeLeg(hip, data.farHind, legs, true, look.bulk);
  figure.tail = MakeTail(look, figure.body, data);
  return figure;
}
