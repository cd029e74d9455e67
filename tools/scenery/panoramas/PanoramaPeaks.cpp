/*
 * Builds a mountain range from seeded random cones and paints it onto the backdrop as a
 * translucent image. PlacePeaks turns the style's seed into a row of peaks, each with its own west
 * and east slopes. The skyline at any x is the highest cone there, roughened by noise. PeakSkyline
 * and PaintBackdropPeaks each call PlacePeaks afresh from the same seed in the same order of
 * draws, so both see the same peaks and the reported skyline matches the painted one. Below the
 * skyline each pixel takes its colour from the peak that owns it: lit or shaded face, gullies,
 * strata, snow and haze.
 */
#include "scenery/panoramas/PanoramaPeaks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Pixels.h"
#include "Random.h"

namespace {

// A cone in panorama coordinates where rows grow downwards: summit is the cone's smallest row, and
// each slope is the rows dropped per unit across on that side.
struct Peak {
  double x;
  double summit;
  double westSlope;
  double eastSlope;
};

// Peaks run from one spacing left of the picture to one spacing past its right edge, so flanks
// rising from outside still shape the edges. Summits fall between highest and 65% of the way down
// to base, and the power of 1.5 favours tall ones. For example, a unit draw of 0.5 gives a drop of
// about 0.23, so with base 500 and highest 200 the summit sits near row 269.
std::vector<Peak> PlacePeaks(const PeakRangeStyle& style) {
  Random random = MakeRandom(style.seed);
  std::vector<Peak> peaks;
  for (double x = -style.spacing; x < kPanoramaWidth + style.spacing;
       x += style.spacing * NextBetween(random, 0.6, 1.3)) {
    double drop = std::pow(NextUnit(random), 1.5) * 0.65;
    peaks.push_back(Peak{x + NextBetween(random, -0.2, 0.2) * style.spacing,
                         style.highest + (style.base - style.highest) * drop,
                         style.steepness * NextBetween(random, 0.7, 1.3),
                         style.steepness * NextBetween(random, 0.7, 1.3)});
  }
  return peaks;
}

// Row of the peak's flank at x. For example, with summit 250 and east slope 0.8, a point 100 to
// the east gives row 330.
double ConeY(const Peak& peak, double x) {
  double across = x - peak.x;
  return peak.summit + std::abs(across) * (across < 0 ? peak.westSlope : peak.eastSlope);
}

// The peak whose flank forms the skyline at x.
size_t OwnerAt(const std::vector<Peak>& peaks, double x) {
  // The lowest row, that is the highest flank, wins, and ties keep the earlier peak. peaks must
  // not be empty; PlacePeaks guarantees this when spacing is positive.
  size_t owner = 0;
  for (size_t i = 1; i < peaks.size(); ++i)
    if (ConeY(peaks[i], x) < ConeY(peaks[owner], x)) owner = i;
  return owner;
}

// Roughness scales with how far the ridge stands above the foot, capped at 60 rows. A ridge at 300
// over a base of 500 gets min(60, 70) = 60, while a ridge at the foot gets none, so the range
// meets its base cleanly. The noise depends on x alone.
double Jagged(const PeakRangeStyle& style, double x, double ridge) {
  double rise = std::max(0.0, style.base - ridge);
  double rough = FractalNoise(x / 55.0, 0.5, style.seed + 1, 5) - 0.5;
  return ridge + rough * std::min(60.0, rise * 0.35);
}

double Smooth(double edge0, double edge1, double value) {
  double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// 1 on the western face of the owning peak, 0 on the eastern, with a
// wandering arête between them and smaller facets breaking each face.
double FaceLight(const PeakRangeStyle& style, const Peak& peak, double x, double y) {
  // The arête's sideways wander grows with depth below the summit, so it starts exactly at the
  // summit.
  double drop = std::max(0.0, y - peak.summit);
  double arete = (FractalNoise(y / 70.0, peak.x / 97.0, style.seed + 2, 3) - 0.5) * 0.9 * drop;
  double light = 1.0 - Smooth(-4.0, 4.0, x - peak.x - arete);
  double facet = FractalNoise(x / 40.0 + y / 80.0, y / 28.0, style.seed + 3, 3) - 0.5;
  // Light is rescaled into 0.1–0.95 before the facet noise is added.
  return std::clamp(light * 0.85 + 0.1 + facet * 0.45, 0.0, 1.0);
}

// The peak a point below the skyline belongs to. The border between two
// neighbours runs down from the notch between them, wandering a little.
const Peak& OwnerBelow(const PeakRangeStyle& style, const std::vector<Peak>& peaks, double x,
                       double y, double ridge) {
  // The wander is scaled by depth below the ridge. At the skyline the owner is therefore the peak
  // OwnerAt chose for the ridge, and the border drifts only further down.
  double wander = (FractalNoise(y / 45.0, x / 300.0, style.seed + 7, 3) - 0.5) * 0.8 * (y - ridge);
  return peaks[OwnerAt(peaks, x + wander)];
}

PixelPaint PeakPixel(const PeakRangeStyle& style, const Peak& peak, double x, double y,
                     double ridge) {
  // Antialiased edge: coverage is 0 one row above the ridge, 0.5 on it and 1 one row below.
  double coverage = std::clamp((y - ridge) / 2.0 + 0.5, 0.0, 1.0);
  if (coverage <= 0.0) return PixelPaint{Rgb{}, 0.0};
  double light = FaceLight(style, peak, x, y);
  // Gullies run down the fall lines, fanning out from the summit.
  double fall = (x - peak.x) / (y - peak.summit + 40.0);
  // fall stays constant along lines radiating from a point 40 rows above the summit, so noise
  // sampled on it streaks down the faces.
  double gully = FractalNoise(fall * 14.0, y / 260.0, style.seed + 4, 2);
  double strata = FractalNoise(x / 120.0, y / 14.0, style.seed + 5, 2);
  Rgb rock = MixColours(style.shaded, style.lit, light);
  rock = ScaleColour(rock, (0.92 + 0.16 * strata) * (1.0 - Smooth(0.55, 0.7, gully) * 0.2));
  // Height is 0 at the foot and 1 at the highest summit row. The max keeps the divisor at least 1
  // when base and highest coincide.
  double height = (style.base - y) / std::max(1.0, style.base - style.highest);
  double ragged = (FractalNoise(fall * 6.0, y / 50.0, style.seed + 6, 4) - 0.5) * 0.5;
  double snow = Smooth(-0.03, 0.03, height - style.snowLine + ragged);
  // Snow lingers in the gullies below the line.
  snow = std::max(snow, Smooth(0.6, 0.7, gully) * Smooth(-0.22, -0.04, height - style.snowLine));
  Rgb colour = MixColours(rock, MixColours(style.snowShaded, style.snowLit, light), snow);
  // Haze reaches hazeAlpha at the foot and fades to nothing at the highest row; the 1.6 power
  // keeps the upper slopes clear.
  double haze = style.hazeAlpha * std::pow(std::clamp(1.0 - height, 0.0, 1.0), 1.6);
  return PixelPaint{MixColours(colour, style.haze, haze), coverage};
}

}  // namespace

// Cone rows below the foot are lifted to base before roughening.
std::vector<double> PeakSkyline(const PeakRangeStyle& style) {
  std::vector<Peak> peaks = PlacePeaks(style);
  std::vector<double> skyline(kPanoramaWidth);
  for (int x = 0; x < kPanoramaWidth; ++x)
    skyline[x] = Jagged(style, x, std::min(style.base, ConeY(peaks[OwnerAt(peaks, x)], x)));
  return skyline;
}

void PaintBackdropPeaks(Backdrop& backdrop, const PeakRangeStyle& style) {
  std::vector<Peak> peaks = PlacePeaks(style);
  int width = backdrop.canvas.width;
  std::vector<size_t> owners(width);
  std::vector<double> ridge(width);
  for (int x = 0; x < width; ++x) {
    // Each canvas pixel samples the centre of a two-unit span, so canvas x 10 reads panorama x 21.
    double at = 2.0 * x + 1.0;
    owners[x] = OwnerAt(peaks, at);
    ridge[x] = Jagged(style, at, std::min(style.base, ConeY(peaks[owners[x]], at)));
  }
  // The image spans only from two canvas rows above the highest ridge point down to 20 rows below
  // the foot, clamped to the canvas.
  int top = std::max(0, static_cast<int>(*std::min_element(ridge.begin(), ridge.end()) / 2) - 2);
  int bottom = std::min(backdrop.canvas.height, static_cast<int>(style.base / 2) + 20);
  Image range = MakeTranslucentImage(width, bottom - top, [&](int x, int y) {
    double at = 2.0 * x + 1.0;
    double row = 2.0 * (y + top) + 1.0;
    if (row < ridge[x] - 1.0) return PixelPaint{Rgb{}, 0.0};
    return PeakPixel(style, OwnerBelow(style, peaks, at, row, ridge[x]), at, row, ridge[x]);
  });
  cairo_t* cr = backdrop.canvas.cr;
  cairo_save(cr);
  // The identity matrix places the image in device pixels at row top whatever transform the canvas
  // carries; save and restore put the transform back.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, range.get(), 0, top);
  cairo_paint(cr);
  cairo_restore(cr);
}
