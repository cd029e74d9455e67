// Fair-weather cumulus for the big prairie sky: billowing tops lit from
// the upper left, flat grey-blue bases, soft edges, painted on the backdrop.
#pragma once

#include <cstdint>

#include "scenery/panoramas/PanoramaKit.h"

struct CumulusStyle {
  // Clouds float with their flat bases between these rows.
  double highestBase = 200.0;
  double lowestBase = 340.0;
  int count = 6;
  // Widths of the clouds, from..to.
  double smallest = 200.0;
  double largest = 480.0;
  Rgb lit{};
  Rgb shaded{};
  uint32_t seed = 1;
};

void PaintBackdropCumulus(Backdrop& backdrop, const CumulusStyle& style);
