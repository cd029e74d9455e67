/*
 * Soft, far layers are painted onto a half-size backdrop and scaled up under the sharper near
 * layers; the finishing pass then touches every picture pixel once. Backdrop's context is scaled
 * by 0.5, while PaintBackdropRange and PaintBackdropWisps reset the matrix and halve their own
 * inputs. The mottling and speckling passes write raw pixels between a surface flush and a
 * mark-dirty. Callers build the backdrop, call LayBackdrop, paint the near layers, then call
 * FinishPanorama last.
 */
#include "scenery/panoramas/PanoramaKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Pixels.h"
#include "TileableNoise.h"

namespace {

// Side of the square grain tile in pixels; the tile repeats across the picture every 256 px both
// ways.
constexpr int kGrainTile = 256;

// Maps a full-size box onto backdrop pixels by halving every field.
Box HalveBox(Box box) {
  return Box{box.left / 2, box.top / 2, box.width / 2, box.height / 2};
}

// Brightness factors of a small repeating tile of canvas weave.
std::vector<float> MakeGrainTile(uint32_t seed, double strength) {
  std::vector<float> tile(kGrainTile * kGrainTile);
  for (int y = 0; y < kGrainTile; ++y) {
    for (int x = 0; x < kGrainTile; ++x) {
      // Two tileable noise scales, wrapping at the tile's edge so repeats show no seam, blended
      // 0.6 / 0.4. A weave value of 0.5 gives factor 1; 0.75 with strength 0.035 gives 1 + 0.25 ×
      // 2 × 0.035 = 1.0175.
      double weave = TileableFractal(x, y, kGrainTile, 180, seed, 1) * 0.6 +
                     TileableFractal(x, y, kGrainTile, 54, seed + 1, 1) * 0.4;
      tile[y * kGrainTile + x] = static_cast<float>(1.0 + (weave - 0.5) * 2.0 * strength);
    }
  }
  return tile;
}

// The mottled colour of one backdrop pixel at full-size (x, y).
Rgb MottlePixel(const GroundMottle& mottle, double x, double y, Rgb colour) {
  // Rows at or within half a pixel below the horizon are left as they are, which also keeps the
  // division by `below` away from zero.
  double below = y - mottle.horizon;
  if (below <= 0.5) return colour;
  double nearRow = kPanoramaHeight - mottle.horizon;
  // A flat-ground projection: distance is 1 at the bottom row and grows towards the horizon. With
  // horizon 540, y = 800 gives 260 / 260 = 1 and y = 670 gives 2.
  double distance = nearRow / below;
  // Scaling the offset from centre by distance makes patches shrink towards the horizon.
  double across = (x - kPanoramaWidth / 2.0) * distance / mottle.featureSize;
  // The along axis also grows with distance, and the factor of 3 packs more patches per row nearer
  // the horizon, so they flatten. For featureSize 150 it reads 5.2 at the bottom row and 10.4 at y
  // = 670.
  double along = nearRow * distance * 3.0 / mottle.featureSize;
  // Far off the patches would shimmer pixel by pixel: let them fade out.
  double fade = std::clamp(below / 60.0, 0.0, 1.0);
  double tone = FractalNoise(across, along, mottle.seed, 4) - 0.5;
  colour = ScaleColour(colour, 1.0 + tone * 2.0 * mottle.strength * fade);
  double patch = FractalNoise(across / 3.0, along / 3.0, mottle.seed + 1, 3);
  // The patch colour shows only where the coarser noise passes 0.48 and reaches full share at
  // 0.73, scaled by patchAlpha and the fade.
  double share = std::clamp((patch - 0.48) * 4.0, 0.0, 1.0) * mottle.patchAlpha * fade;
  return MixColours(colour, mottle.patch, share);
}

// Mottles the canvas from the mottle's top row down; `pixelSize` is how
// many picture pixels one canvas pixel covers.
void MottleRows(Canvas& canvas, int pixelSize, const GroundMottle& mottle) {
  cairo_surface_t* image = canvas.surface;
  // Flushing before the raw writes and marking dirty afterwards keeps cairo's view of the surface
  // in step with the edited pixels.
  cairo_surface_flush(image);
  // Each canvas pixel is sampled at the centre of the full-size block it covers: 1 for the
  // backdrop's 2 × 2 blocks, 0.5 for the picture.
  double half = pixelSize / 2.0;
  // The first row is the mottle's top in canvas rows: 590 / 2 = 295 on the backdrop.
  int firstRow = std::max(0, static_cast<int>(mottle.top / pixelSize));
  for (int y = firstRow; y < canvas.height; ++y) {
    uint32_t* row = PixelRow(image, y);
    for (int x = 0; x < canvas.width; ++x) {
      Rgb colour =
          MottlePixel(mottle, pixelSize * x + half, pixelSize * y + half, UnpackPixel(row[x]));
      row[x] = PackPixel(colour);
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace

// Scaling by 0.5 lets callers paint with full-size coordinates onto the half-size canvas.
Backdrop::Backdrop() : canvas(kPanoramaWidth / 2, kPanoramaHeight / 2) {
  cairo_scale(canvas.cr, 0.5, 0.5);
}

// The style is taken by value, so halving its lengths leaves the caller's constant alone. The
// halving pairs with the identity matrix: PaintRange then works directly in backdrop pixels, and
// keeping the 0.5 scale as well would shrink it twice.
void PaintBackdropRange(Backdrop& backdrop, Box area, RangeStyle style) {
  style.base /= 2;
  style.height /= 2;
  style.peakSpacing /= 2;
  cairo_t* cr = backdrop.canvas.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  PaintRange(cr, HalveBox(area), style);
  cairo_restore(cr);
}

void PaintBackdropWisps(Backdrop& backdrop, Box area, uint32_t seed, Rgb lit, Rgb shaded,
                        double cover) {
  cairo_t* cr = backdrop.canvas.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  PaintCloudWisps(cr, HalveBox(area), seed, lit, shaded, cover);
  cairo_restore(cr);
}

// pixelSize 2 because each backdrop pixel stands for a 2 × 2 block of the picture.
void MottleBackdropGround(Backdrop& backdrop, const GroundMottle& mottle) {
  MottleRows(backdrop.canvas, 2, mottle);
}

// pixelSize 1 works on the picture's own pixels.
void MottleNearGround(Canvas& picture, const GroundMottle& mottle) {
  MottleRows(picture, 1, mottle);
}

void SpeckleBackdrop(Backdrop& backdrop, Box area, double featureSize, double strength,
                     uint32_t seed, const GroundTest& onRock) {
  cairo_surface_t* image = backdrop.canvas.surface;
  cairo_surface_flush(image);
  // The area is halved into backdrop pixels and clamped to the canvas, so boxes reaching past the
  // edges are cut off.
  int top = std::max(0, static_cast<int>(area.top / 2));
  int bottom = std::min(backdrop.canvas.height, static_cast<int>(area.Bottom() / 2));
  int left = std::max(0, static_cast<int>(area.left / 2));
  int right = std::min(backdrop.canvas.width, static_cast<int>(area.Right() / 2));
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = PixelRow(image, y);
    for (int x = left; x < right; ++x) {
      // The rock test and the noise both see the full-size centre of the backdrop pixel.
      Spot at{2.0 * x + 1.0, 2.0 * y + 1.0};
      if (!onRock(at)) continue;
      // Stones are wider than tall as the slope is seen from below.
      double grit = FractalNoise(at.x / featureSize, at.y * 1.6 / featureSize, seed, 3);
      row[x] = PackPixel(ScaleColour(UnpackPixel(row[x]), 1.0 + (grit - 0.5) * 2.0 * strength));
    }
  }
  cairo_surface_mark_dirty(image);
}

// The 2× scale fills the picture with the backdrop. Bilinear filtering smooths the upscale, and
// PAD extends the edge pixels so the filter does not fade to transparent along the borders.
void LayBackdrop(Canvas& picture, const Backdrop& backdrop) {
  cairo_t* cr = picture.cr;
  cairo_save(cr);
  cairo_scale(cr, 2.0, 2.0);
  cairo_set_source_surface(cr, backdrop.canvas.surface, 0, 0);
  cairo_pattern_t* source = cairo_get_source(cr);
  cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The grain tile is rebuilt on each call from the seed. Each pixel is multiplied by a light lift
// and the tile's weave factor, with red raised and blue lowered slightly for warmth.
void FinishPanorama(Canvas& picture, uint32_t seed, double grain, double light) {
  std::vector<float> weave = MakeGrainTile(seed, grain);
  cairo_surface_t* image = picture.surface;
  cairo_surface_flush(image);
  for (int y = 0; y < picture.height; ++y) {
    uint32_t* row = PixelRow(image, y);
    // The weave row repeats every kGrainTile rows.
    const float* weaveRow = &weave[(y % kGrainTile) * kGrainTile];
    for (int x = 0; x < picture.width; ++x) {
      // The sun stands off to the upper left: warmer and brighter there,
      // a little dimmer towards the lower right.
      double fromLight = (x * 0.25 + y) / (picture.width * 0.25 + picture.height);
      // With light 0.12 the lift is 1 + 0.12 × 0.4 = 1.048 at the top left and 1 + 0.12 × (−0.6) =
      // 0.928 at the bottom right, before the weave factor.
      double lift = (1.0 + light * (0.4 - fromLight)) * weaveRow[x % kGrainTile];
      Rgb colour = UnpackPixel(row[x]);
      row[x] = PackPixel(Rgb{colour.red * lift * (1.0 + light * 0.04 * (1.0 - fromLight)),
                             colour.green * lift, colour.blue * lift * (1.0 - light * 0.03)});
    }
  }
  cairo_surface_mark_dirty(image);
}

double NearnessAt(double horizon, double y) {
  // Rows above the horizon give 0, and rows below the picture give 1.
  return std::clamp((y - horizon) / (kPanoramaHeight - horizon), 0.0, 1.0);
}

// Each spot takes two draws, x then y, and its scale comes from its row. Sorting by y puts far
// spots first; a count of 0 gives an empty list.
std::vector<Planting> ScatterPlantings(Box band, int count, double horizon, Random& random) {
  std::vector<Planting> plantings(count);
  for (Planting& planting : plantings) {
    planting.root =
        Spot{band.left + NextUnit(random) * band.width, band.top + NextUnit(random) * band.height};
    planting.scale = NearnessAt(horizon, planting.root.y);
  }
  std::sort(plantings.begin(), plantings.end(),
            [](const Planting& a, const Planting& b) { return a.root.y < b.root.y; });
  return plantings;
}
