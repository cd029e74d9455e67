// A kennel dog's skeleton in one pose, seen from the side facing right: the
// ground at y = 0, up towards negative y as on screen. The body and the head
// each carry their own frame, so the shapes hung on them (torso, skull,
// muzzle, ears, markings) follow however the pose tilts them.
#pragma once

#include <vector>

#include "Shapes.h"
#include "scenery/dogs/DogBreeds.h"
#include "scenery/dogs/KennelDogLooks.h"

// A frame's local x runs forward along it, local y at right angles
// "downwards" (towards the belly, or the jaw).
struct DogFrame {
  Spot origin;
  double angle = 0.0;  // radians, screen orientation of local x
};

Spot InFrame(const DogFrame& frame, Spot local);

struct DogLimb {
  std::vector<Spot> joints;
  std::vector<double> widths;
};

struct DogFigure {
  DogFrame body;  // origin at the hip joint, x towards the shoulder joint
  double bodyLength = 0.0;
  DogFrame head;  // origin at the back of the skull, x along the muzzle
  DogLimb neck;
  DogLimb nearFore, farFore, nearHind, farHind;
  DogLimb tail;
};

// The side-view poses; Coming is drawn from the front and has no skeleton.
DogFigure PoseKennelDog(const KennelDogLook& look, DogPose pose);
