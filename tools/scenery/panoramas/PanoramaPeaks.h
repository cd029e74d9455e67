// High mountains with distinct summits, painted pixel by pixel on the
// backdrop: each peak a rough pyramid whose western face takes the light
// and whose eastern face is in shade, cut by couloirs, snow above a ragged
// line and lying on in the gullies, haze gathering towards the foot.
#pragma once

#include <cstdint>
#include <vector>

#include "scenery/panoramas/PanoramaKit.h"

struct PeakRangeStyle {
  // Rows of the range's foot and of its highest summits.
  double base = 500.0;
  double highest = 200.0;
  // Rough distance between summits.
  double spacing = 400.0;
  // Steepness of the flanks: drop per pixel across.
  double steepness = 0.8;
  Rgb lit{};
  Rgb shaded{};
  Rgb haze{};
  double hazeAlpha = 0.5;
  // Snow above this fraction of the range's height (1 for none).
  double snowLine = 1.0;
  Rgb snowLit{};
  Rgb snowShaded{};
  uint32_t seed = 1;
};

void PaintBackdropPeaks(Backdrop& backdrop, const PeakRangeStyle& style);

// The skyline row at each whole x across the picture, as painted.
std::vector<double> PeakSkyline(const PeakRangeStyle& style);
