/*
 * Paints sky gradients, a glow, a sun disc, cloud streaks and noise-built ranges of hills. A
 * range's ridge is a function of screen x from RidgeProfile; PaintRange samples it once per pixel
 * column, and RangePixel shades every pixel below it from the slope of that sampled ridge, fine
 * creases, snow and haze before the whole range is painted as one image. RangeRidgeY gives the
 * same ridge so things can stand on it.
 */
#include "scenery/land/SkiesAndRanges.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Noise.h"
#include "Pixels.h"

namespace {

// Blends smooth noise with ridged noise, 1 - |2n - 1|, which peaks sharply where n is 0.5, in the
// ratio set by sharpness; the two are read from different noise rows, 0.5 and 3.5. The result maps
// 0.2..0.85 to 0..1 and clamps, flattening the lowest and highest parts.
double RidgeProfile(const RangeStyle& style, double x) {
  double smooth = FractalNoise(x / style.peakSpacing, 0.5, style.seed, 6, 0.55);
  double ridged =
      1.0 - std::abs(2.0 * FractalNoise(x / style.peakSpacing, 3.5, style.seed, 6, 0.55) - 1.0);
  double profile = smooth * (1.0 - style.sharpness) + ridged * style.sharpness;
  return std::clamp((profile - 0.2) / 0.65, 0.0, 1.0);
}

// Fine creases running down the slopes, lighter or darker by how they turn
// to the upper-left light.
double CreaseLight(const RangeStyle& style, double x, double y) {
  // The stretch makes creases narrow across and long downward, and shearing down by across sets
  // them on a diagonal; the difference of two samples 0.08 apart, times three, gives a light of
  // -1..1.
  double across = x / (style.peakSpacing * 0.18);
  double down = y / (style.peakSpacing * 0.35) + 0.6 * across;
  constexpr double kStep = 0.08;
  double left = FractalNoise(across - kStep, down, style.seed + 101, 3);
  double right = FractalNoise(across + kStep, down, style.seed + 101, 3);
  return std::clamp((right - left) * 3.0, -1.0, 1.0);
}

// Slopes rising to the right face the light. Below the ridge a face's
// slope is judged over a widening stretch of ridge, so small bumps shade
// only near the top and the big faces run down to the valleys between peaks.
double FaceLight(const std::vector<double>& ridge, int x, double pixelsBelow) {
  int width = static_cast<int>(ridge.size());
  // reach grows with depth: 2 columns at the ridge, 20 at 20 px below it. Ridge values are screen
  // y, so left minus right is positive where the ridge rises to the right, and the indices clamp
  // at the first and last column.
  int reach = 2 + static_cast<int>(pixelsBelow * 0.9);
  double rise = ridge[std::max(0, x - reach)] - ridge[std::min(width - 1, x + reach)];
  return std::clamp(rise / (2.0 * reach) * 2.5, -1.0, 1.0);
}

PixelPaint RangePixel(const RangeStyle& style, Box area, const std::vector<double>& ridge, int x,
                      int y) {
  double screenX = area.left + x + 0.5;
  double screenY = area.top + y + 0.5;
  // coverage antialiases the ridge line: a pixel centre half a pixel above the ridge gets 0, one
  // half a pixel below gets 1, and pixels wholly above it stay transparent.
  double coverage = std::clamp(screenY - ridge[x] + 0.5, 0.0, 1.0);
  if (coverage <= 0.0) return PixelPaint{Rgb{}, 0.0};
  double pixelsBelow = screenY - ridge[x];
  double depth = std::clamp(pixelsBelow / std::max(style.height, 1.0), 0.0, 1.0);
  // The face light fades as e^(-1.2 depth), leaving about 30% at the foot, while the creases keep
  // their 0.3 weight everywhere.
  double faceLight = FaceLight(ridge, x, pixelsBelow) * std::exp(-depth * 1.2) +
                     0.3 * CreaseLight(style, screenX, screenY);
  double light = std::clamp(faceLight, -1.0, 1.0) * style.lightContrast;
  Rgb colour = ScaleColour(style.colour, 1.0 + light);
  // heightAbove is the pixel's height over base in units of style.height. Snow starts above
  // snowLine, its edge shifted by (noise - 0.5) * 0.3, and is whiter on lit faces; a snowLine of 1
  // turns it off.
  double heightAbove = (style.base - screenY) / std::max(style.height, 1.0);
  double snowNoise = FractalNoise(screenX * 0.08, screenY * 0.15, style.seed + 7, 3);
  if (style.snowLine < 1.0 && heightAbove > style.snowLine + (snowNoise - 0.5) * 0.3)
    colour = MixColours(colour, Rgb{0.95, 0.96, 1.0}, light > 0 ? 0.85 : 0.6);
  // Haze is mixed in last and grows linearly with depth, reaching hazeAlpha at style.height below
  // the ridge.
  colour = MixColours(colour, style.haze, style.hazeAlpha * depth);
  return PixelPaint{colour, coverage};
}

}  // namespace

void PaintSky(cairo_t* cr, Box box, Rgb top, Rgb middle, Rgb horizon) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, box.top, 0, box.Bottom());
  AddColourStop(sky, 0.0, top);
  AddColourStop(sky, 0.6, middle);
  AddColourStop(sky, 1.0, horizon);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
}

// The glow falls to 45% of alpha by 35% of the radius and to nothing at the rim, and it fills only
// its own circle.
void PaintGlow(cairo_t* cr, Spot centre, double radius, Rgb colour, double alpha) {
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
  AddColourStop(glow, 0.0, colour, alpha);
  AddColourStop(glow, 0.35, colour, alpha * 0.45);
  AddColourStop(glow, 1.0, colour, 0.0);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void PaintSunDisc(cairo_t* cr, Spot centre, double radius, Rgb core, Rgb rim) {
  cairo_pattern_t* disc =
      cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
  AddColourStop(disc, 0.0, core);
  AddColourStop(disc, 0.7, MixColours(core, rim, 0.4));
  AddColourStop(disc, 1.0, rim);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
}

void PaintCloudWisps(cairo_t* cr, Box box, uint32_t seed, Rgb lit, Rgb shaded, double cover) {
  // Sizes round up to whole pixels, and the image is placed at the box's top-left corner.
  int width = static_cast<int>(std::ceil(box.width));
  int height = static_cast<int>(std::ceil(box.height));
  Image clouds = MakeTranslucentImage(width, height, [&](int x, int y) {
    // Stretched noise makes long streaks, as high cloud looks at evening.
    double body = FractalNoise(x * 0.006, y * 0.035, seed, 5);
    // cover sets the threshold: density is zero where the noise is below 1 - cover and full a
    // third above that, and the wisps are never more than 85% opaque.
    double density = std::clamp((body - (1.0 - cover)) * 3.0, 0.0, 1.0);
    // underside rises, at eight times the difference, where the noise here exceeds the noise 3 px
    // higher, and it mixes the colour towards shaded.
    double above = FractalNoise(x * 0.006, (y - 3) * 0.035, seed, 5);
    double underside = std::clamp((body - above) * 8.0, 0.0, 1.0);
    return PixelPaint{MixColours(lit, shaded, underside), density * 0.85};
  });
  cairo_set_source_surface(cr, clouds.get(), box.left, box.top);
  cairo_paint(cr);
}

// The result is a screen y: base itself where the profile is 0, and base - height where it is 1.
double RangeRidgeY(const RangeStyle& style, double x) {
  return style.base - style.height * RidgeProfile(style, x);
}

void PaintRange(cairo_t* cr, Box area, const RangeStyle& style) {
  int width = static_cast<int>(std::ceil(area.width));
  int height = static_cast<int>(std::ceil(area.height));
  std::vector<double> ridge(width);
  // Sampling the ridge at column centres once lets every pixel in a column share it, and lets
  // FaceLight compare neighbouring columns.
  for (int x = 0; x < width; ++x) ridge[x] = RangeRidgeY(style, area.left + x + 0.5);
  Image range = MakeTranslucentImage(
      width, height, [&](int x, int y) { return RangePixel(style, area, ridge, x, y); });
  cairo_set_source_surface(cr, range.get(), area.left, area.top);
  cairo_paint(cr);
}
