#include "scenery/hunter/HunterFromAbove.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "FigureShading.h"
#include "Rgb.h"

namespace {

constexpr Rgb kBlazeOrange = HexColour(0xEC5E1A);
constexpr Rgb kCapOrange = HexColour(0xFF8A2C);
constexpr Rgb kCollarBrown = HexColour(0x5C3A22);
constexpr Rgb kCanvasTan = HexColour(0xC4A068);
constexpr Rgb kTrouserBrown = HexColour(0x6A482C);
constexpr Rgb kBootLeather = HexColour(0x4A2F1B);
constexpr Rgb kGlove = HexColour(0x8C6440);
constexpr Rgb kSkin = HexColour(0xD39A76);
constexpr Rgb kWalnut = HexColour(0x7A4520);
constexpr Rgb kBluedSteel = HexColour(0x3A4452);
constexpr Rgb kSteelGleam = HexColour(0xA8B4C4);

// Where the body is in one moment of the stride, in the hunter's frame:
// up is forward, x grows to his right.
struct HunterPose {
  double legSwing = 0.0;  // +1: left foot forward, right foot back
  double sway = 0.0;      // the upper body over the foot that carries it
  double twist = 0.0;     // shoulders turning against the hips
  double armSwing = 0.0;  // +1: the free right hand forward
};

constexpr double kScale = 1.3;
constexpr double kStride = 8.0;
constexpr double kHipY = 1.5;

HunterPose PoseAt(double phase) {
  double turn = 2 * std::numbers::pi * phase;
  // The arm lags the legs a little, so the two passing poses differ.
  return HunterPose{std::cos(turn), 0.7 * std::sin(turn), -0.12 * std::cos(turn),
                    std::cos(turn - 0.6)};
}

void FillEllipse(cairo_t* cr, Spot centre, double radiusX, double radiusY, Rgb colour) {
  SetColour(cr, colour);
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  cairo_fill(cr);
}

void ShadeEllipse(cairo_t* cr, Spot centre, double radiusX, double radiusY, FigureLight light,
                  double strength = 1.0) {
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  ShadeRoundedPart(cr, centre, std::max(radiusX, radiusY), light, strength);
}

// A thin dark contour that keeps overlapping parts apart.
void OutlineEllipse(cairo_t* cr, Spot centre, double radiusX, double radiusY) {
  cairo_set_source_rgba(cr, 0.16, 0.08, 0.03, 0.55);
  cairo_set_line_width(cr, 0.7);
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  cairo_stroke(cr);
}

constexpr Rgb kContour = HexColour(0x2A160A);

// A limb with a dark contour round it, so it stands apart from what it
// lies across.
void FillContouredLimb(cairo_t* cr, const std::vector<Spot>& joints,
                       const std::vector<double>& widths, Rgb colour) {
  std::vector<double> wider = widths;
  for (double& width : wider) width += 1.1;
  SetColour(cr, kContour, 0.8);
  FillLimb(cr, joints, wider);
  SetColour(cr, colour);
  FillLimb(cr, joints, widths);
}

// A trouser leg from the hip to the ankle, then the boot, toe forward.
void PaintLeg(cairo_t* cr, Spot hip, Spot foot, FigureLight light) {
  SetColour(cr, kTrouserBrown);
  FillLimb(cr, {hip, foot}, {5.0, 3.6});
  Spot boot{foot.x, foot.y - 1.4};
  FillEllipse(cr, boot, 1.9, 3.2, kBootLeather);
  ShadeEllipse(cr, boot, 1.9, 3.2, light);
  // Laces catch a glint along the top of the boot.
  cairo_set_source_rgba(cr, 0.85, 0.72, 0.5, 0.55);
  FillLimb(cr, {{boot.x, boot.y - 1.8}, {boot.x, boot.y + 0.6}}, {0.6, 0.6});
}

void PaintLegs(cairo_t* cr, const HunterPose& pose, FigureLight light) {
  double reach = pose.legSwing * kStride;
  PaintLeg(cr, {-3.0, kHipY}, {-3.5, kHipY - reach}, light);
  PaintLeg(cr, {3.0, kHipY}, {3.5, kHipY + reach}, light);
}

// The right arm hangs free and swings against the left leg.
void PaintFreeArm(cairo_t* cr, const HunterPose& pose, FigureLight light) {
  Spot shoulder{7.6, 0.3};
  Spot elbow{9.3, 0.8 - pose.armSwing * 2.6};
  Spot hand{9.6, 1.4 - pose.armSwing * 5.6};
  FillContouredLimb(cr, {shoulder, elbow, hand}, {4.2, 3.4, 2.8}, kCanvasTan);
  SetPartShade(cr, elbow, 4.5, light, 0.8);
  FillLimb(cr, {shoulder, elbow, hand}, {4.2, 3.4, 2.8});
  SetColour(cr, ScaleColour(kCanvasTan, 0.78));
  FillLimb(cr, {{hand.x, hand.y + (elbow.y - hand.y) * 0.25}, hand}, {3.0, 2.8});
  FillEllipse(cr, hand, 1.5, 1.6, kGlove);
  ShadeEllipse(cr, hand, 1.5, 1.6, light);
}

// Coat across the shoulders, the vest over it with its game pouch behind,
// and the corduroy collar round the neck.
void PaintTorso(cairo_t* cr, FigureLight light) {
  const std::vector<Spot> shoulders = {{-8.4, 0.3}, {-7.3, -2.3}, {-3.6, -3.4}, {0, -3.6},
                                       {3.6, -3.4}, {7.3, -2.3},  {8.4, 0.3},   {7.1, 2.9},
                                       {3.6, 4.2},  {0, 4.5},     {-3.6, 4.2},  {-7.1, 2.9}};
  SetColour(cr, kCanvasTan);
  SmoothClosedPath(cr, shoulders);
  cairo_fill(cr);
  std::vector<Spot> vest = shoulders;
  for (Spot& point : vest) point = Spot{point.x * 0.86, point.y * 0.97 + 0.15};
  SetColour(cr, kBlazeOrange);
  SmoothClosedPath(cr, vest);
  cairo_fill(cr);
  SetColour(cr, ScaleColour(kBlazeOrange, 0.8));
  RoundedBoxPath(cr, Box{-4.4, 2.2, 8.8, 2.6}, 1.2);
  cairo_fill(cr);
  SmoothClosedPath(cr, shoulders);
  ShadeRoundedPart(cr, {0, 0.4}, 8.6, light, 0.9);
  cairo_set_source_rgba(cr, 0.16, 0.08, 0.03, 0.5);
  cairo_set_line_width(cr, 0.6);
  SmoothClosedPath(cr, vest);
  cairo_stroke(cr);
  FillEllipse(cr, {0, -0.1}, 3.9, 3.6, kCollarBrown);
}

Spot AlongGun(double share) {
  Spot butt{7.6, -1.6};
  Spot muzzle{-13.5, -10.5};
  return Spot{butt.x + (muzzle.x - butt.x) * share, butt.y + (muzzle.y - butt.y) * share};
}

// The left arm folds across the front of the body; the gun rests in it.
void PaintCradlingArm(cairo_t* cr, FigureLight light) {
  Spot shoulder{-7.2, 0.0};
  Spot elbow{-7.0, -5.6};
  Spot hand = AlongGun(0.42);
  SetColour(cr, kCanvasTan);
  std::vector<Spot> joints = {shoulder, elbow, {hand.x - 1.5, hand.y + 0.6}};
  std::vector<double> widths = {3.6, 3.2, 2.8};
  FillContouredLimb(cr, joints, widths, kCanvasTan);
  SetPartShade(cr, elbow, 5.0, light, 0.8);
  FillLimb(cr, joints, widths);
}

void PaintGun(cairo_t* cr) {
  SetColour(cr, kContour, 0.8);
  FillLimb(cr, {AlongGun(0.0), AlongGun(0.36), AlongGun(1.0)}, {4.0, 3.2, 3.0});
  SetColour(cr, kWalnut);
  FillLimb(cr, {AlongGun(0.0), AlongGun(0.24), AlongGun(0.36)}, {3.0, 2.2, 2.2});
  SetColour(cr, ScaleColour(kBluedSteel, 1.3));
  FillLimb(cr, {AlongGun(0.35), AlongGun(0.46)}, {2.5, 2.4});
  SetColour(cr, kBluedSteel);
  FillLimb(cr, {AlongGun(0.45), AlongGun(1.0)}, {2.2, 2.0});
  SetColour(cr, kSteelGleam, 0.75);
  FillLimb(cr, {AlongGun(0.47), AlongGun(0.98)}, {0.7, 0.6});
  SetColour(cr, ScaleColour(kWalnut, 1.25));
  FillLimb(cr, {AlongGun(0.03), AlongGun(0.2)}, {0.8, 0.6});
}

void PaintHands(cairo_t* cr, FigureLight light) {
  Spot grip = AlongGun(0.42);
  FillEllipse(cr, grip, 1.6, 1.5, kGlove);
  ShadeEllipse(cr, grip, 1.6, 1.5, light);
}

// Ears show at the sides of the cap; its peak points forward.
void PaintHead(cairo_t* cr, FigureLight light) {
  FillEllipse(cr, {-3.2, 0.3}, 0.9, 1.3, kSkin);
  FillEllipse(cr, {3.2, 0.3}, 0.9, 1.3, kSkin);
  FillEllipse(cr, {0, -3.2}, 2.9, 1.9, ScaleColour(kCapOrange, 0.8));
  OutlineEllipse(cr, {0, -3.2}, 2.9, 1.9);
  FillEllipse(cr, {0, 0}, 3.2, 3.4, kCapOrange);
  ShadeEllipse(cr, {0, 0}, 3.2, 3.4, light, 1.2);
  OutlineEllipse(cr, {0, 0}, 3.2, 3.4);
  // The button on the crown.
  FillEllipse(cr, {0, -0.1}, 0.6, 0.6, ScaleColour(kCapOrange, 0.65));
}

// Everything above the hips turns with the shoulders and sways over the
// supporting foot.
void PaintUpperBody(cairo_t* cr, const HunterPose& pose, double angle) {
  cairo_save(cr);
  cairo_translate(cr, pose.sway, kHipY - 1.0);
  cairo_rotate(cr, pose.twist);
  FigureLight light = LightForTurn(angle + pose.twist);
  PaintFreeArm(cr, pose, light);
  PaintTorso(cr, light);
  PaintCradlingArm(cr, light);
  PaintGun(cr);
  PaintHands(cr, light);
  cairo_translate(cr, pose.sway * 0.3, -0.4);
  PaintHead(cr, light);
  cairo_restore(cr);
}

}  // namespace

void PaintHunterFromAbove(cairo_t* cr, Spot centre, double angle, double phase) {
  HunterPose pose = PoseAt(phase);
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, kScale, kScale);
  PaintLegs(cr, pose, LightForTurn(angle));
  PaintUpperBody(cr, pose, angle);
  cairo_restore(cr);
}
