// Painting the shooting scene's wide landscapes. The far, soft layers (sky,
// clouds, ranges, the broad shapes of the ground) go on a half-size
// backdrop, where their per-pixel noise costs a quarter, and are scaled up
// under the crisp near layers; the picture then gets one finishing pass.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Random.h"
#include "Rgb.h"
#include "Shapes.h"
#include "scenery/land/Foliage.h"
#include "scenery/land/SkiesAndRanges.h"

constexpr int kPanoramaWidth = 2400;
constexpr int kPanoramaHeight = 800;

// The full width of the picture between two rows.
inline Box RowsAcross(double top, double bottom) {
  return Box{0, top, kPanoramaWidth, bottom - top};
}

// A half-size canvas whose context is scaled so that everything is painted
// in the full picture's coordinates.
struct Backdrop {
  Backdrop();
  Canvas canvas;
};

// PaintRange and PaintCloudWisps on the backdrop, in full-size coordinates.
void PaintBackdropRange(Backdrop& backdrop, Box area, RangeStyle style);
void PaintBackdropWisps(Backdrop& backdrop, Box area, uint32_t seed, Rgb lit, Rgb shaded,
                        double cover);

// Patches of colour and brightness laid on the ground as a hunter sees it:
// large near the viewer, shrinking and flattening towards the horizon.
struct GroundMottle {
  // Eye level: the row where a flat ground would meet the sky.
  double horizon = 480.0;
  // The first row the mottling touches (at or below the horizon).
  double top = 480.0;
  // Width of a patch at the picture's bottom edge, in pixels.
  double featureSize = 120.0;
  // Brightness swing, 0..1.
  double strength = 0.2;
  // A second colour that shows through in patches.
  Rgb patch{};
  double patchAlpha = 0.0;
  uint32_t seed = 1;
};

void MottleBackdropGround(Backdrop& backdrop, const GroundMottle& mottle);

// The same at full size, for the fine grit of the near ground.
void MottleNearGround(Canvas& picture, const GroundMottle& mottle);

// Speckles the backdrop where `onRock` allows: the grain of scree and
// talus, `featureSize` pixels across.
void SpeckleBackdrop(Backdrop& backdrop, Box area, double featureSize, double strength,
                     uint32_t seed, const GroundTest& onRock);

// Scales the backdrop up to fill the picture.
void LayBackdrop(Canvas& picture, const Backdrop& backdrop);

// A faint canvas grain over everything and the warm light from the upper
// left, in one pass.
void FinishPanorama(Canvas& picture, uint32_t seed, double grain, double light);

// Where a flat ground's row at screen y lies, 0 at the horizon and 1 at the
// picture's bottom edge: the scale of things standing there.
double NearnessAt(double horizon, double y);

// A spot on the ground and how large things standing there look (1 at the
// picture's bottom edge).
struct Planting {
  Spot root;
  double scale = 1.0;
};

// `count` spots scattered over `band`, far ones first so that nearer plants
// are painted over them.
std::vector<Planting> ScatterPlantings(Box band, int count, double horizon, Random& random);
