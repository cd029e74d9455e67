// Where a game bird's parts go in each pose. Everything is placed in the
// body's own frame (origin at the body's centre, the head towards +x, y
// down, units of a hundredth of the body's length); the body frame itself
// is turned and stretched into the bird's space for climbing, tumbling and
// hanging.
#pragma once

#include <vector>

#include "Shapes.h"
#include "scenery/birds/BirdLooks.h"
#include "scenery/birds/GameBirds.h"

namespace birds {

// An open wing seen in perspective: the wing's own square (span 0..1 from
// root to tip, chord 0..1 from front to back edge) mapped onto the
// parallelogram root + u * span + v * chord.
struct WingSpread {
  Spot root;
  Spot span;
  Spot chord;
  bool underside = false;  // the pale lower surface faces the viewer
  double shade = 0;        // 0..1, the far wing lies in the body's shadow
};

enum class LegsPose { Standing, Tucked, Dangling, Tied };

struct BirdLayout {
  Spot bodyCentre;         // in bird space
  double bodyAngle = 0;    // radians, positive turns the head down
  double bodyStretch = 1;  // along the body
  double bodySqueeze = 1;  // across it
  Spot neckBase;           // body frame, where the neck leaves the breast
  Spot head;               // body frame, the head's centre
  double headAngle = 0;    // radians, positive turns the bill down
  double neckWidth = 1;    // a hanging bird's neck is drawn out thin
  Spot tailBase;
  double tailAngle = 0;   // direction the tail points, radians
  double tailSpread = 0;  // half the angle of the fan, radians
  bool wingsOpen = false;
  WingSpread nearWing;
  WingSpread farWing;
  LegsPose legs = LegsPose::Standing;
  bool standsOnGround = false;
};

double BodyHalfDepth(const BirdBuild& build);

// Small pictures exaggerate the head, where most field marks are: the build
// with the head (and bill and crest) grown for the pose, and aloft the
// wings and tail at their flight measures.
BirdBuild BuildForPose(BirdBuild build, BirdPose pose);

BirdLayout LayOutBird(const BirdBuild& build, const BirdPainting& bird);

// Bird-space points the painted bird reaches (a little inside its edges).
std::vector<Spot> BirdOutlinePoints(const BirdBuild& build, const BirdLayout& layout);

// The body frame point turned into bird space.
Spot BirdSpaceOf(const BirdLayout& layout, Spot bodyPoint);

}  // namespace birds
