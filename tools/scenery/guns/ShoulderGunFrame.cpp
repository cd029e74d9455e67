#include "scenery/guns/ShoulderGunFrame.h"

namespace {

// The eye a little left of the gun and well above it, so the barrel runs up
// the picture from the lower right and the receiver's left flank shows.
constexpr Point3 kEye{-2.0, -6.5, 0.0};
// The sun, low on the upper left and a little ahead.
constexpr Point3 kTowardSun{-0.55, -0.75, 0.2};
// The cant that shows the left flank of the receiver and fore-end.
constexpr double kCant = 0.3;
constexpr double kFocal = 1450.0;
// From the eye's plane to the front of the action.
constexpr double kBreechDistance = 32.0;
// The double's barrels lie a little below their rib.
constexpr double kDoubleBarrelDrop = 0.1;

}  // namespace

ShoulderFrame MakeShoulderFrame(int gun, Spot sight) {
  ShoulderFrame frame;
  frame.design = &GetGunDesign(gun);
  frame.breech = kBreechDistance;
  frame.muzzle = kBreechDistance + frame.design->barrelLength;
  frame.camera = AimCamera(kEye, kTowardSun, kCant, kFocal, Point3{0, 0, BeadZ(frame)}, sight);
  return frame;
}

bool IsDouble(const ShoulderFrame& frame) {
  return frame.design->action == GunAction::Double;
}

double BarrelRadius(const ShoulderFrame& frame, double z) {
  double along = (z - frame.breech) / (frame.muzzle - frame.breech);
  const GunDesign& design = *frame.design;
  return (design.breechDiameter + (design.muzzleDiameter - design.breechDiameter) * along) / 2;
}

double BarrelAxisX(const ShoulderFrame& frame, double z) {
  return IsDouble(frame) ? BarrelRadius(frame, z) : 0.0;
}

double BarrelAxisY(const ShoulderFrame& frame, double z) {
  double top = IsDouble(frame) ? kDoubleBarrelDrop : RibHeight(*frame.design);
  return top + BarrelRadius(frame, z);
}

double BarrelsHalfWidth(const ShoulderFrame& frame, double z) {
  return BarrelRadius(frame, z) * (IsDouble(frame) ? 2.0 : 1.0);
}

double BeadZ(const ShoulderFrame& frame) {
  return frame.muzzle - 0.35;
}
