// Where each gun lies in front of the shooter's eye, in inches, and the
// camera that puts its bead on the sight: shared by the part painters of
// the shoulder view.
#pragma once

#include "scenery/guns/GunDesigns.h"
#include "scenery/guns/ShoulderCamera.h"

struct ShoulderFrame {
  const GunDesign* design = nullptr;
  ShoulderCamera camera;
  double breech = 0.0;  // z of the front of the action, where the barrels start
  double muzzle = 0.0;  // z of the muzzle
};

// The gun's frame with the top of its bead's sight line at `sight` (the
// bead itself sits just above it).
ShoulderFrame MakeShoulderFrame(int gun, Spot sight);

double BarrelRadius(const ShoulderFrame& frame, double z);
// The barrels' axes: x of the one (or the right one of the double's two)
// and y of both.
double BarrelAxisX(const ShoulderFrame& frame, double z);
double BarrelAxisY(const ShoulderFrame& frame, double z);
// Half the width across the barrels.
double BarrelsHalfWidth(const ShoulderFrame& frame, double z);
bool IsDouble(const ShoulderFrame& frame);
// Where the bead sits, a little short of the muzzle.
double BeadZ(const ShoulderFrame& frame);
