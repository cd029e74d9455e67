#include "scenery/birds/BirdLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace birds {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
// The camera looks down on a flying bird a little, so a level wing shows.
constexpr double kViewElevation = 28 * kDegree;

// One pose of the beating wing: its lift as a share of the species' swing
// (1 full up, -1 full down) and how far it is spread (drawn in at the wrist
// on the way up).
struct WingPose {
  double lift;
  double span;
};

// The nine poses of one beat: down in four frames, up again in five with
// the wing drawn in. Seen from a little above, a wing near full up or full
// down changes its outline least for its turn, so the poses lie further
// apart there and closer round level: the bird's outline then changes by
// about as much from each frame to the next, and no two frames repeat.
const std::array<WingPose, 9> kWingBeat = {{{1.0, 0.94},
                                            {0.34, 1.0},
                                            {-0.04, 1.0},
                                            {-0.34, 1.0},
                                            {-1.0, 0.98},
                                            {-0.5, 0.86},
                                            {-0.2, 0.82},
                                            {0.15, 0.82},
                                            {0.55, 0.86}}};

// The pose at any phase of the beat, between the nine poses around it.
WingPose WingPoseAt(double phase) {
  double at = (phase - std::floor(phase)) * double(kWingBeat.size());
  size_t index = std::min(size_t(at), kWingBeat.size() - 1);
  double blend = at - double(index);
  const WingPose& from = kWingBeat[index];
  const WingPose& to = kWingBeat[(index + 1) % kWingBeat.size()];
  return WingPose{from.lift + (to.lift - from.lift) * blend,
                  from.span + (to.span - from.span) * blend};
}

Spot Plus(Spot a, Spot b) {
  return Spot{a.x + b.x, a.y + b.y};
}

Spot Times(Spot a, double k) {
  return Spot{a.x * k, a.y * k};
}

Spot Direction(double angle) {
  return Spot{std::cos(angle), std::sin(angle)};
}

// The wing projected from its 3-D direction: raised by `lift` (radians
// above level), `nearSide` towards the viewer.
WingSpread SpreadWing(const BirdBuild& build, double lift, double spanShare, bool nearSide) {
  double h = BodyHalfDepth(build);
  double sweep = 0.22;
  double depth = nearSide ? std::cos(lift) : -std::cos(lift);
  double x = -sweep;
  double y = -std::sin(lift);
  double length = std::hypot(x, std::hypot(y, depth));
  x /= length;
  y /= length;
  depth /= length;
  double screenY = y * std::cos(kViewElevation) + depth * std::sin(kViewElevation);
  // A wing seen exactly edge-on would collapse; keep it a sliver wide.
  if (std::abs(screenY) < 0.08) screenY = screenY < 0 ? -0.08 : 0.08;
  WingSpread wing;
  double span = build.wingLength * spanShare;
  wing.span = Spot{x * span, screenY * span};
  wing.chord = Spot{-build.wingChord, build.wingChord * 0.12};
  wing.root = nearSide ? Spot{20, -0.58 * h} : Spot{22, -0.85 * h};
  wing.underside = nearSide ? screenY < 0 : screenY > 0;
  wing.shade = nearSide ? 0.0 : 0.35;
  return wing;
}

double StandingTailAngle(const BirdBuild& build) {
  switch (build.tail) {
    case TailKind::Rounded:
      return kPi - 0.18;
    case TailKind::Fan:
      return kPi + 0.12;
    case TailKind::Pointed:
      return kPi + 0.3;
    case TailKind::Spiky:
      return build.strutting ? kPi + 1.25 : kPi + 0.08;
    case TailKind::Long:
      return kPi + 0.24;
  }
  return kPi;
}

double StandingTailSpread(const BirdBuild& build) {
  switch (build.tail) {
    case TailKind::Fan:
      return 0.34;
    case TailKind::Spiky:
      return build.strutting ? 0.95 : 0.12;
    case TailKind::Long:
      return 0.04;
    default:
      return 0.12;
  }
}

// In flight a long tail streams behind, a pointed one is held nearly
// closed to its point, and the sage grouse's stiff spikes fan apart.
double FlyingTailSpread(const BirdBuild& build) {
  switch (build.tail) {
    case TailKind::Long:
      return 0.08;
    case TailKind::Pointed:
      return 0.3;
    case TailKind::Spiky:
      return 0.8;
    default:
      return 0.42;
  }
}

void PlaceHead(BirdLayout& layout, const BirdBuild& build, Spot towards, double angle) {
  double length = std::hypot(towards.x, towards.y);
  layout.head = Plus(layout.neckBase, Times(towards, build.neckLength / length));
  layout.headAngle = angle;
}

void CommonAnchors(BirdLayout& layout, const BirdBuild& build) {
  double h = BodyHalfDepth(build);
  layout.neckBase = Spot{38, -0.5 * h};
  layout.tailBase = Spot{-44, -0.3 * h};
}

void LayOutStanding(BirdLayout& layout, const BirdBuild& build) {
  PlaceHead(layout, build, Spot{0.32, -1}, 0);
  if (build.strutting) PlaceHead(layout, build, Spot{0.18, -1}, -0.1);
  layout.tailAngle = StandingTailAngle(build);
  layout.tailSpread = StandingTailSpread(build);
  layout.legs = LegsPose::Standing;
  layout.standsOnGround = true;
  // Alert, breast up a little.
  layout.bodyAngle = build.tail == TailKind::Long ? -0.06 : -0.12;
}

void LayOutFlying(BirdLayout& layout, const BirdBuild& build, const BirdPainting& bird) {
  WingPose pose = WingPoseAt(bird.wingPhase);
  double lift = pose.lift * build.wingSwing * kDegree;
  double spanShare = pose.span;
  layout.bodyAngle = -std::clamp(bird.climb, 0.0, 1.0) * 40 * kDegree;
  layout.bodyStretch = 1.12;
  layout.bodySqueeze = 0.86;
  PlaceHead(layout, build, Spot{1, -0.3}, 0.1);
  layout.head.x -= build.neckLength * 0.15;
  layout.tailAngle = kPi + 0.06;
  layout.tailSpread = FlyingTailSpread(build);
  layout.wingsOpen = true;
  layout.nearWing = SpreadWing(build, lift, spanShare, true);
  layout.farWing = SpreadWing(build, lift, spanShare, false);
  layout.legs = LegsPose::Tucked;
}

void LayOutFalling(BirdLayout& layout, const BirdBuild& build, const BirdPainting& bird) {
  layout.bodyAngle = 2 * kPi * bird.wingPhase;
  PlaceHead(layout, build, Spot{0.55, 0.85}, 1.1);
  layout.tailAngle = kPi + 0.25;
  layout.tailSpread = build.tail == TailKind::Long ? 0.12 : 0.5;
  layout.wingsOpen = true;
  layout.nearWing = SpreadWing(build, -30 * kDegree, 0.82, true);
  layout.farWing = SpreadWing(build, 48 * kDegree, 0.78, false);
  layout.legs = LegsPose::Dangling;
}

// The wings fall open towards the ground, out past the back.
void SpreadHangingWings(BirdLayout& layout, const BirdBuild& build) {
  double h = BodyHalfDepth(build);
  WingSpread& nearWing = layout.nearWing;
  nearWing.root = Spot{10, -0.7 * h};
  nearWing.span = Times(Spot{0.86, -0.45}, build.wingLength * 0.6);
  nearWing.chord = Spot{-build.wingChord * 0.55, -build.wingChord * 0.35};
  WingSpread& farWing = layout.farWing;
  farWing.root = Spot{6, -0.85 * h};
  farWing.span = Times(Spot{0.5, -0.86}, build.wingLength * 0.58);
  farWing.chord = Spot{-build.wingChord * 0.7, build.wingChord * 0.05};
  farWing.underside = true;
  farWing.shade = 0.3;
  layout.wingsOpen = true;
}

void LayOutHanging(BirdLayout& layout, const BirdBuild& build) {
  layout.bodyAngle = kPi / 2;
  layout.bodySqueeze = 0.92;
  PlaceHead(layout, build, Spot{1, 0.2}, 0.45);
  layout.neckWidth = 0.7;
  layout.tailAngle = kPi - 0.1;
  layout.tailSpread = 0.3;
  if (build.tail == TailKind::Long) {
    // A long tail falls back along the bird rather than standing up.
    layout.tailAngle = -0.3;
    layout.tailSpread = 0.05;
  }
  SpreadHangingWings(layout, build);
  layout.legs = LegsPose::Tied;
}

}  // namespace

double BodyHalfDepth(const BirdBuild& build) {
  return build.bodyDepth / 2;
}

BirdBuild BuildForPose(BirdBuild build, BirdPose pose) {
  double grow = pose == BirdPose::Hanging ? 1.6 : pose == BirdPose::Standing ? 1.0 : 1.45;
  build.headRadius *= grow;
  build.billLength *= grow;
  if (pose == BirdPose::Hanging) build.neckLength *= 1.5;
  if (pose == BirdPose::Flying || pose == BirdPose::Falling) {
    build.crestSize *= 1.25;
    build.wingChord = build.flightChord;
    build.wingLength *= build.flightSpan;
    build.tailLength *= build.flightTailLength;
    build.tailWidth *= build.flightTailWidth;
    // Of a fan of stiff spikes only a few show apart in flight.
    if (build.tail == TailKind::Spiky) build.tailFeathers = 5;
  }
  return build;
}

BirdLayout LayOutBird(const BirdBuild& build, const BirdPainting& bird) {
  BirdLayout layout;
  CommonAnchors(layout, build);
  switch (bird.pose) {
    case BirdPose::Standing:
      LayOutStanding(layout, build);
      break;
    case BirdPose::Flying:
      LayOutFlying(layout, build, bird);
      break;
    case BirdPose::Falling:
      LayOutFalling(layout, build, bird);
      break;
    case BirdPose::Hanging:
      LayOutHanging(layout, build);
      break;
  }
  return layout;
}

Spot BirdSpaceOf(const BirdLayout& layout, Spot bodyPoint) {
  Spot stretched{bodyPoint.x * layout.bodyStretch, bodyPoint.y * layout.bodySqueeze};
  double c = std::cos(layout.bodyAngle);
  double s = std::sin(layout.bodyAngle);
  return Spot{layout.bodyCentre.x + stretched.x * c - stretched.y * s,
              layout.bodyCentre.y + stretched.x * s + stretched.y * c};
}

std::vector<Spot> BirdOutlinePoints(const BirdBuild& build, const BirdLayout& layout) {
  double h = BodyHalfDepth(build);
  std::vector<Spot> points = {{50, 0}, {-52, 0}, {0, -h}, {0, h}};
  double r = build.headRadius;
  Spot bill = Plus(layout.head, Times(Direction(layout.headAngle), r + build.billLength));
  points.push_back(bill);
  double crest = build.crest == CrestKind::None ? 0 : 0.8 * build.crestSize;
  points.push_back(Plus(layout.head, Spot{0, -r * (1 + crest)}));
  points.push_back(Plus(layout.head, Spot{-r, 0}));
  points.push_back(Plus(layout.head, Spot{0, r}));
  for (double side : {-1.0, 0.0, 1.0}) {
    Spot tip = Times(Direction(layout.tailAngle + side * layout.tailSpread), build.tailLength);
    points.push_back(Plus(layout.tailBase, tip));
  }
  if (layout.wingsOpen) {
    for (const WingSpread* wing : {&layout.nearWing, &layout.farWing}) {
      points.push_back(Plus(wing->root, wing->span));
      points.push_back(Plus(Plus(wing->root, Times(wing->span, 0.7)), Times(wing->chord, 0.9)));
    }
  }
  if (layout.legs == LegsPose::Standing) {
    // The feet, and the shadow they stand in.
    double ground = h + build.legLength;
    for (double x : {-30.0, 0.0, 46.0}) points.push_back(Spot{x, ground + 3});
  }
  if (layout.legs == LegsPose::Tied) points.push_back(Spot{-62 - build.legLength * 1.2, 0});
  for (Spot& point : points) point = BirdSpaceOf(layout, point);
  return points;
}

}  // namespace birds
