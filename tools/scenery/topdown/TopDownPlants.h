// Trees, shrubs, grasses and cacti seen from straight above, for the cover
// sprites of the field. Each paints the plant on `body` and the shade it
// casts (to the lower right, away from the afternoon sun) on `shadow`.
// Crowns are built of lobes with gaps between them, so what walks beneath
// shows through.
#pragma once

#include <cairo.h>

#include "Random.h"
#include "Rgb.h"
#include "Shapes.h"
#include "scenery/land/Foliage.h"

struct CrownStyle {
  FoliageColours leaves;
  // The dark rim round the whole crown.
  Rgb outline;
  // Branches that show in the gaps.
  Rgb bark;
  double branchWidth = 2.0;
  // Lobes round the middle one, and their size as a share of the radius.
  int lobes = 6;
  double lobeSize = 0.42;
  // Leaf dabs: their size, how many fill a lobe, and how long and narrow
  // they are (1 round; more, leaves pointing outwards).
  double dabSize = 4.0;
  double density = 1.0;
  double leafStretch = 1.0;
  // Berries, fruit or flowers dotted over the crown.
  Rgb accent{};
  int accents = 0;
  double accentSize = 1.0;
  // How far the crown's shadow falls, as a share of its radius.
  double shadowReach = 0.35;
};

// A broad-leaved tree or shrub: a round, lobed mass of leaves.
void PaintCrownFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                         const CrownStyle& style, Random& random);

struct ConiferStyle {
  FoliageColours needles;
  Rgb outline;
  // Whorls of branches from the outermost (lowest) to the leader.
  int whorls = 4;
  double shadowReach = 0.5;
};

// A spruce or fir: a star of drooping branch sprays, tier above tier.
void PaintConiferFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                           const ConiferStyle& style, Random& random);

struct ClumpStyle {
  Rgb dark;
  Rgb light;
  Rgb outline;
  Rgb seedHead;
  int tufts = 4;
  int blades = 14;
  double bladeWidth = 1.2;
  double seedShare = 0.3;
};

// Grass or sedge: a few tufts of long blades arching out from their roots.
void PaintGrassClumpFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                              const ClumpStyle& style, Random& random);

// Reeds or cattails at the water's edge: narrow leaves leaning out, with
// brown cattail heads when `cattails` is set.
void PaintReedsFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius, bool cattails,
                         Random& random);
