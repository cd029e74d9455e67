/*
 * Paints a row of cumulus across the panorama backdrop. Each cloud is rendered pixel by pixel at
 * half resolution into a translucent image, then painted on the canvas with an identity transform.
 * For each pixel, fractal noise shapes a dome-topped density, two smoothsteps turn it into alpha
 * with a flat base, and offset noise samples give the shading. The style's seed drives both the
 * placement draws and each cloud's noise seed.
 */
#include "scenery/panoramas/PanoramaClouds.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Pixels.h"
#include "Random.h"

namespace {

struct Cloud {
  double centre;
  double base;
  double width;
  double height;
  uint32_t seed;
};

// This is a smoothstep: 0 below edge0, 1 above edge1, easing in between. For example, the midpoint
// gives 0.5.
double Smooth(double edge0, double edge1, double value) {
  double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

double Billow(const Cloud& cloud, double x, double y) {
  return FractalNoise(x / 46.0, y / 40.0, cloud.seed, 4);
}

// One pixel of a cloud at full-size (x, y).
PixelPaint CloudPixel(const CumulusStyle& style, const Cloud& cloud, double x, double y) {
  // `across` runs from -1 to 1 over the cloud's width. `up` is 0 at the base and 1 at one cloud
  // height above it.
  double across = (x - cloud.centre) / (cloud.width / 2);
  double up = (cloud.base - y) / cloud.height;
  if (std::abs(across) >= 1.0 || up < -0.05) return PixelPaint{Rgb{}, 0.0};
  double billow = Billow(cloud, x, y);
  // A semicircular profile is scaled by noise sampled along x only, so the dome's height varies
  // across the cloud.
  double dome = std::sqrt(1.0 - across * across) * (0.55 + 0.5 * Billow(cloud, x * 0.3, 0.0));
  double density = dome - up + (billow - 0.5) * 0.55;
  // A flat base, sharp but not cut.
  double alpha = Smooth(0.0, 0.14, density) * Smooth(-0.03, 0.05, up);
  if (alpha <= 0.0) return PixelPaint{Rgb{}, 0.0};
  double towardLight = Billow(cloud, x - 7.0, y - 7.0);
  // Noise sampled 7 units towards the upper left is compared with the local noise. Bumps rising
  // towards the light come out brighter.
  double light = 0.25 + 0.7 * up - 0.2 * across + 2.5 * (billow - towardLight);
  Rgb colour = MixColours(style.shaded, style.lit, std::clamp(light, 0.0, 1.0));
  return PixelPaint{colour, alpha * 0.95};
}

void PaintCloud(Backdrop& backdrop, const CumulusStyle& style, const Cloud& cloud) {
  // The image is at half scale, so canvas columns are the cloud's extent halved and clamped to the
  // canvas. For example, centre 400 and width 300 give columns 125 to 275.
  int left = std::max(0, static_cast<int>((cloud.centre - cloud.width / 2) / 2));
  int right = std::min(backdrop.canvas.width,
                       static_cast<int>(std::ceil((cloud.centre + cloud.width / 2) / 2)));
  int top = std::max(0, static_cast<int>((cloud.base - cloud.height * 1.3) / 2));
  int bottom = std::min(backdrop.canvas.height, static_cast<int>(cloud.base / 2) + 3);
  if (right <= left || bottom <= top) return;
  Image image = MakeTranslucentImage(right - left, bottom - top, [&](int x, int y) {
    // Each image pixel samples the cloud at its centre in full-size coordinates.
    return CloudPixel(style, cloud, 2.0 * (x + left) + 1.0, 2.0 * (y + top) + 1.0);
  });
  cairo_t* cr = backdrop.canvas.cr;
  cairo_save(cr);
  // The identity matrix maps image pixels one to one onto canvas pixels, whatever transform the
  // caller left on the context.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, image.get(), left, top);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintBackdropCumulus(Backdrop& backdrop, const CumulusStyle& style) {
  Random random = MakeRandom(style.seed);
  // The width is split into one slot per cloud. Each cloud is centred randomly between 0.2 and 0.8
  // of its slot, so clouds spread out rather than bunch.
  double stride = static_cast<double>(kPanoramaWidth) / style.count;
  for (int i = 0; i < style.count; ++i) {
    // Clouds lower in the sky are farther off: smaller and flatter.
    double lowness = NextUnit(random);
    double width = (style.largest - (style.largest - style.smallest) * lowness) *
                   NextBetween(random, 0.8, 1.1);
    Cloud cloud{stride * (i + NextBetween(random, 0.2, 0.8)),
                style.highestBase + (style.lowestBase - style.highestBase) * lowness, width,
                width * NextBetween(random, 0.22, 0.34) * (1.0 - 0.35 * lowness),
                style.seed * 31 + static_cast<uint32_t>(i)};
    PaintCloud(backdrop, style, cloud);
  }
}
