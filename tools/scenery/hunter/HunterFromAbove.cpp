#include "scenery/hunter/HunterFromAbove.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "FigureShading.h"
#include "Rgb.h"
#include "WalkCycle.h"

namespace {

constexpr Rgb kBlazeOrange = HexColour(0xEC5E1A);
constexpr Rgb kCapOrange = HexColour(0xFF7A22);
constexpr Rgb kBrimOrange = HexColour(0xA63C0E);
constexpr Rgb kCollarBrown = HexColour(0x5C3A22);
constexpr Rgb kCanvasTan = HexColour(0xC4A068);
constexpr Rgb kTrouserBrown = HexColour(0x6A482C);
constexpr Rgb kBootLeather = HexColour(0x4A2F1B);
constexpr Rgb kGlove = HexColour(0x8C6440);
constexpr Rgb kSkin = HexColour(0xD39A76);
constexpr Rgb kWalnut = HexColour(0x7A4520);
constexpr Rgb kBluedSteel = HexColour(0x3A4452);
constexpr Rgb kSteelGleam = HexColour(0xA8B4C4);
constexpr Rgb kContour = HexColour(0x2A160A);

// Where the body is in one moment of the stride, in the hunter's frame:
// up is forward, x grows to his right.
struct HunterPose {
  double legSwing = 0.0;  // +1: left foot forward, right foot back
  double sway = 0.0;      // the upper body over the foot that carries it
  double twist = 0.0;     // shoulders turning against the hips
  double armSwing = 0.0;  // +1: the free right hand forward
};

constexpr double kScale = 1.3;
constexpr double kStride = 7.5;
constexpr double kHipY = 1.5;
constexpr double kFootEasing = 0.55;
// The head sits ahead of the shoulders, as a man leans a little into his
// walk; with the brim it is what shows which way he faces.
constexpr Spot kHeadCentre{0, -2.9};

// The feet pass under the broad shoulders, where they are hidden, so they
// move quickly there and slowly at the ends of the stride, where every
// pixel shows: the picture then changes by about as much in every frame.
double FootReach(double phase) {
  double swing = StrideSwing(phase);
  return std::copysign(std::pow(std::abs(swing), kFootEasing), swing);
}

HunterPose PoseAt(double phase) {
  // The weight is over the left foot as the right one passes it (phase
  // 0.25), over the right at 0.75, so the two passing poses (the standing
  // ones) differ.
  return HunterPose{FootReach(phase), -0.35 * StrideSwing(phase - 0.25), -0.05 * StrideSwing(phase),
                    StrideSwing(phase)};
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

// A dark contour that keeps overlapping parts apart.
void OutlineEllipse(cairo_t* cr, Spot centre, double radiusX, double radiusY, double width) {
  SetColour(cr, kContour, 0.85);
  cairo_set_line_width(cr, width);
  EllipsePath(cr, centre.x, centre.y, radiusX, radiusY);
  cairo_stroke(cr);
}

// A limb with a dark contour round it, so it stands apart from what it
// lies across.
void FillContouredLimb(cairo_t* cr, const std::vector<Spot>& joints,
                       const std::vector<double>& widths, Rgb colour) {
  std::vector<double> wider = widths;
  for (double& width : wider) width += 1.2;
  SetColour(cr, kContour, 0.85);
  FillLimb(cr, joints, wider);
  SetColour(cr, colour);
  FillLimb(cr, joints, widths);
}

// A trouser leg from the hip to the ankle, then the boot, toe forward.
void PaintLeg(cairo_t* cr, Spot hip, Spot foot, FigureLight light) {
  FillContouredLimb(cr, {hip, foot}, {5.0, 3.6}, kTrouserBrown);
  Spot boot{foot.x, foot.y - 1.4};
  OutlineEllipse(cr, boot, 1.9, 3.2, 1.0);
  FillEllipse(cr, boot, 1.9, 3.2, kBootLeather);
  ShadeEllipse(cr, boot, 1.9, 3.2, light);
  // Laces catch a glint along the top of the boot.
  cairo_set_source_rgba(cr, 0.85, 0.72, 0.5, 0.55);
  FillLimb(cr, {{boot.x, boot.y - 1.8}, {boot.x, boot.y + 0.6}}, {0.6, 0.6});
}

void PaintLegs(cairo_t* cr, const HunterPose& pose, FigureLight light) {
  double reach = pose.legSwing * kStride;
  PaintLeg(cr, {-3.2, kHipY}, {-3.9, kHipY - reach}, light);
  PaintLeg(cr, {3.2, kHipY}, {3.9, kHipY + reach}, light);
}

// The right arm hangs free and swings against the right leg.
void PaintFreeArm(cairo_t* cr, const HunterPose& pose, FigureLight light) {
  Spot shoulder{7.6, 0.3};
  Spot elbow{9.2, 0.8 - pose.armSwing * 2.6};
  Spot hand{9.5, 1.4 - pose.armSwing * 5.6};
  FillContouredLimb(cr, {shoulder, elbow, hand}, {4.2, 3.4, 2.8}, kCanvasTan);
  SetPartShade(cr, elbow, 4.5, light, 0.8);
  FillLimb(cr, {shoulder, elbow, hand}, {4.2, 3.4, 2.8});
  SetColour(cr, ScaleColour(kCanvasTan, 0.78));
  FillLimb(cr, {{hand.x, hand.y + (elbow.y - hand.y) * 0.25}, hand}, {3.0, 2.8});
  FillEllipse(cr, hand, 1.5, 1.6, kGlove);
  ShadeEllipse(cr, hand, 1.5, 1.6, light);
}

// Coat across the shoulders, the vest over it with its game pouch behind,
// and the corduroy collar round the neck, under the head.
void PaintTorso(cairo_t* cr, FigureLight light) {
  const std::vector<Spot> shoulders = {{-8.6, 0.3}, {-7.5, -2.4}, {-3.7, -3.6}, {0, -3.9},
                                       {3.7, -3.6}, {7.5, -2.4},  {8.6, 0.3},   {7.2, 3.0},
                                       {3.6, 4.3},  {0, 4.6},     {-3.6, 4.3},  {-7.2, 3.0}};
  SetColour(cr, kContour, 0.85);
  cairo_set_line_width(cr, 1.2);
  SmoothClosedPath(cr, shoulders);
  cairo_stroke_preserve(cr);
  SetColour(cr, kCanvasTan);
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
  SetColour(cr, kContour, 0.5);
  cairo_set_line_width(cr, 0.6);
  SmoothClosedPath(cr, vest);
  cairo_stroke(cr);
  FillEllipse(cr, {kHeadCentre.x, kHeadCentre.y + 1.6}, 3.8, 3.2, kCollarBrown);
}

// The gun lies across the body in the crook of the left arm, from the butt
// under the arm to the muzzle ahead and to the left, clear of his feet.
Spot AlongGun(double share) {
  Spot butt{-4.6, 0.8};
  Spot muzzle{-11.4, -12.6};
  return Spot{butt.x + (muzzle.x - butt.x) * share, butt.y + (muzzle.y - butt.y) * share};
}

// The left arm folds forward; its hand holds the gun's fore-end.
void PaintCradlingArm(cairo_t* cr, FigureLight light) {
  Spot shoulder{-7.3, 0.0};
  Spot elbow{-9.6, -2.4};
  Spot hand = AlongGun(0.55);
  std::vector<Spot> joints = {shoulder, elbow, {hand.x + 0.4, hand.y + 0.8}};
  std::vector<double> widths = {3.8, 3.3, 2.8};
  FillContouredLimb(cr, joints, widths, kCanvasTan);
  SetPartShade(cr, elbow, 5.0, light, 0.8);
  FillLimb(cr, joints, widths);
}

void PaintGun(cairo_t* cr) {
  SetColour(cr, kContour, 0.85);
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
  Spot grip = AlongGun(0.55);
  FillEllipse(cr, grip, 1.6, 1.5, kGlove);
  ShadeEllipse(cr, grip, 1.6, 1.5, light);
}

// The cap's brim juts forward from under the crown: a darker crescent with a
// dark edge, the clearest sign from above of which way he looks.
void PaintBrim(cairo_t* cr) {
  Spot brim{kHeadCentre.x, kHeadCentre.y - 3.4};
  OutlineEllipse(cr, brim, 3.0, 3.4, 1.4);
  FillEllipse(cr, brim, 3.0, 3.4, kBrimOrange);
}

// Ears show at the sides of the cap; the crown is round, with a dark seam
// where it meets the brim.
void PaintHead(cairo_t* cr, FigureLight light) {
  for (double side : {-1.0, 1.0})
    FillEllipse(cr, {kHeadCentre.x + side * 3.1, kHeadCentre.y + 0.5}, 0.9, 1.3, kSkin);
  PaintBrim(cr);
  OutlineEllipse(cr, kHeadCentre, 3.1, 3.2, 1.2);
  FillEllipse(cr, kHeadCentre, 3.1, 3.2, kCapOrange);
  ShadeEllipse(cr, kHeadCentre, 3.1, 3.2, light, 1.2);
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
  PaintGun(cr);
  PaintCradlingArm(cr, light);
  PaintHands(cr, light);
  cairo_translate(cr, pose.sway * 0.3, 0);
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
