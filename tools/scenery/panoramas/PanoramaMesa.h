// Large red-rock mesas and canyon walls for the landscapes' middle
// distance, painted pixel by pixel on the backdrop: banded strata, dark
// streaks of desert varnish down the cliffs, a lit western face, and talus
// spreading from the cliff foot.
#pragma once

#include <cstdint>

#include "scenery/land/Rocks.h"
#include "scenery/panoramas/PanoramaKit.h"

struct MesaStyle {
  // The caprock lies along the box's top, the talus reaches its bottom.
  Box base{};
  // The caprock's ends as fractions of the box's width.
  double capFrom = 0.2;
  double capTo = 0.8;
  // Where the cliffs give way to talus, as a fraction of the box's height.
  double cliffFoot = 0.55;
  double strataSpacing = 12.0;
  RockColours colours{};
  Rgb talus{};
  Rgb haze{};
  double hazeAmount = 0.0;
  uint32_t seed = 1;
};

void PaintBackdropMesa(Backdrop& backdrop, const MesaStyle& style);
