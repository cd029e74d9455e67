/*
 * Each texture is a per-pixel function handed to MakePixelImage, built from noise layers sampled
 * at different scales. Adding an offset to the seed gives each layer of a texture its own
 * independent noise. Scaling x and y unequally stretches features along one axis, as for the grain
 * and fibres.
 */
#include "Textures.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

Image MakeWoodTexture(int width, int height, uint32_t seed, WoodColours colours) {
  return MakePixelImage(width, height, [&](int x, int y) {
    // Warp the across-grain position so the growth lines wander like real
    // boards instead of running ruler-straight.
    double warp = FractalNoise(x * 0.012, y * 0.0025, seed, 4) * 70.0;
    // The sine repeats about every 15 px across the grain, since 2π / 0.42 ≈ 15. Squaring it at
    // 544 narrows the stripes into sharp peaks.
    double lines = 0.5 + 0.5 * std::sin((x + warp) * 0.42);
    // x is scaled 50 times more than y, so the fibres are long streaks running down the image.
    double fibre = FractalNoise(x * 0.9, y * 0.018, seed + 11, 3);
    double broad = FractalNoise(x * 0.01, y * 0.004, seed + 23, 3);
    // The weights can push tone past 0..1, so it is clamped before mixing.
    double tone = 0.30 * lines * lines + 0.40 * fibre + 0.45 * broad - 0.05;
    return MixColours(colours.dark, colours.light, std::clamp(tone, 0.0, 1.0));
  });
}

Image MakeLeatherTexture(int width, int height, uint32_t seed, Rgb base) {
  return MakePixelImage(width, height, [&](int x, int y) {
    double pebble = ValueNoise(x * 0.55, y * 0.55, seed);
    double crease = FractalNoise(x * 0.08, y * 0.08, seed + 5, 3);
    double mottle = FractalNoise(x * 0.012, y * 0.012, seed + 9, 4);
    double shade = 0.72 + 0.40 * mottle + 0.10 * pebble - 0.12 * std::abs(crease - 0.5);
    return ScaleColour(base, shade);
  });
}

Image MakeParchmentTexture(int width, int height, uint32_t seed) {
  constexpr Rgb kPaper = HexColour(0xEEDFB8);
  constexpr Rgb kStain = HexColour(0xC8A66E);
  return MakePixelImage(width, height, [&](int x, int y) {
    double stain = FractalNoise(x * 0.012, y * 0.012, seed, 5);
    double fibre = FractalNoise(x * 0.05, y * 0.6, seed + 3, 2);
    double speck = ValueNoise(x * 0.9, y * 0.9, seed + 7);
    // Stain only shows above 0.42. For example, stain 0.62 gives 0.26 × 0.6 = 0.156 before the
    // small fibre term is added.
    double t = std::clamp((stain - 0.42) * 1.3, 0.0, 1.0) * 0.6 + (fibre - 0.5) * 0.12;
    Rgb colour = MixColours(kPaper, kStain, std::clamp(t, 0.0, 1.0));
    // Roughly the top 7% of speck values darken the pixel by 10%.
    return speck > 0.93 ? ScaleColour(colour, 0.9) : colour;
  });
}

Image MakeMottledTexture(int width, int height, uint32_t seed, Rgb dark, Rgb light,
                         double featureSize) {
  // The feature size turns into a frequency: featureSize 20 samples the noise at 0.05 per pixel.
  double scale = 1.0 / featureSize;
  return MakePixelImage(width, height, [&](int x, int y) {
    return MixColours(dark, light, FractalNoise(x * scale, y * scale, seed, 5));
  });
}

void SetTextureSource(cairo_t* cr, const Image& texture, double left, double top) {
  cairo_set_source_surface(cr, texture.get(), left, top);
}
