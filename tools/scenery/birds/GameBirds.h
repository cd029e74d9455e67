// The ten game birds, painted by code in any pose and size, with each
// species' field marks, for the bird screen, the game-bag icons and the
// flying bird sheets.
#pragma once

#include <cairo.h>

// Species 1..10: Scaled Quail, Gambel's Quail, Blue Grouse, White-tailed
// Ptarmigan, Ruffed Grouse, Chukar, Sharp-tailed Grouse, Bobwhite, Sage
// Grouse, Pheasant. Plumage 0 is the first look (the male), 1 the second.
enum class BirdPose {
  Standing,  // side view on the ground
  Flying,    // side view in flight; wingPhase sets the wing
  Hanging,   // a taken bird hanging head down by its feet (game-bag icon)
  Falling,   // shot: tumbling, wings loose; wingPhase turns the tumble
};

struct BirdPainting {
  int species = 1;
  int plumage = 0;
  BirdPose pose = BirdPose::Standing;
  bool facingRight = true;
  // Flying: 0 wings full up, 4/9 full down, back up towards 1 (the nine
  // frames of a wing beat sample it). Falling: 0..1 turns the bird once.
  double wingPhase = 0;
  // Flying only: how steeply the bird climbs, 0 level .. 1 steep.
  double climb = 0;
  // When above 0, the bird is painted with its body (breast to rump,
  // without head or tail) this many pixels long, centred in the box, and
  // made smaller only where it would not fit the box.
  double bodyLength = 0;
  // When set, smaller species fill less of the box (a quail about three
  // quarters of what a pheasant or sage grouse does), so birds painted into
  // equal boxes keep their size relations; when clear, every bird fills it.
  bool lifeSize = true;
};

// Paints the bird to fill the box (x, y, width, height) of the context,
// keeping its proportions, centred; a standing bird stands on the box's
// bottom edge. A flying bird keeps one size and place through its wing beat
// and at every climb, a falling one through its tumble. Anti-aliased, dark
// outline, lit from the upper left.
void PaintGameBird(cairo_t* cr, const BirdPainting& bird, double x, double y, double width,
                   double height);
