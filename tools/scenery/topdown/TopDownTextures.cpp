/*
 * Builds seamless ground tiles one pixel at a time. Each texture maker hands a per-pixel function
 * to MakePixelImage or MakeTranslucentImage. That function mixes tileable noise, fractal and
 * cell-distance lookups sized to the tile, then blends colours with MixColours. Slab rock and snow
 * fake light by summing height differences to neighbouring pixels, so surfaces rising toward the
 * lower right come out brighter. StrokeAlongEdges only adds cairo path segments for tracks between
 * the edges set in its mask; the caller strokes them.
 */
#include "scenery/topdown/TopDownTextures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TileableNoise.h"

namespace {

// Eases from 0 at or below from to 1 at or above to; from 0, to 0.2, value 0.1 gives t 0.5 and
// returns 0.5.
double SmoothStep(double from, double to, double value) {
  double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Height of the rock surface: high inside a slab or stone, falling into the
// cracks between them.
double RockHeight(double x, double y, int size, uint32_t seed, const SlabRockStyle& style) {
  // Converts pixels to cell units so style.cells cells span the tile, e.g. 3 cells on a 64-pixel
  // tile is 3/64 per pixel.
  double scale = static_cast<double>(style.cells) / size;
  CellDistances cells = TileableCells(x * scale, y * scale, style.cells, seed);
  // The gap between the second-nearest and nearest cell distances falls to 0 on a border, so slab
  // is 0 in a joint and 1 once the gap passes jointWidth.
  double slab = SmoothStep(0.0, style.jointWidth, cells.second - cells.nearest);
  // Dome is 1 at a cell centre and 0 once nearest squared reaches 0.6; rounding blends it with a
  // flat top of 1.
  double dome = std::sqrt(std::max(0.0, 1.0 - cells.nearest * cells.nearest / 0.6));
  return slab * (1.0 - style.rounding + style.rounding * dome);
}

}  // namespace

Image MakeMottleTexture(int size, uint32_t seed, Rgb dark, Rgb light, int cells, double alpha) {
  return MakeTranslucentImage(size, size, [&](int x, int y) {
    double broad = TileableFractal(x, y, size, cells, seed, 3);
    double grain = TileableNoise(x * 0.5, y * 0.5, size / 2, seed + 5);
    double t = std::clamp((broad - 0.5) * 1.8 + 0.5 + (grain - 0.5) * 0.35, 0.0, 1.0);
    return PixelPaint{MixColours(dark, light, t), alpha};
  });
}

Image MakeSlabRockTexture(int size, uint32_t seed, const SlabRockStyle& style) {
  auto height = [&](double x, double y) { return RockHeight(x, y, size, seed, style); };
  double scale = static_cast<double>(style.cells) / size;
  return MakePixelImage(size, size, [&](int x, int y) {
    double cx = x + 0.5;
    double cy = y + 0.5;
    double here = height(cx, cy);
    // Central differences along x and y, summed: positive where height rises toward the lower
    // right, which brightens the pixel below.
    double slope =
        height(cx + 1, cy) - height(cx - 1, cy) + height(cx, cy + 1) - height(cx, cy - 1);
    CellDistances cells = TileableCells(cx * scale, cy * scale, style.cells, seed);
    // Hashing the cell gives a whole slab one fixed tone offset.
    double tone = LatticeHash(cells.cell, 0, seed + 3);
    double grain = TileableFractal(cx, cy, size, 8, seed + 7, 3);
    // Bedding lines curve across the rock, wandering with the noise.
    double warp = TileableFractal(cx, cy, size, 2, seed + 9, 2) * 12.0;
    // Three sine periods per tile height keep the bands repeating with the tile; warp bends them.
    double bedding = std::sin((cy + warp) * 2 * std::numbers::pi * 3 / size);
    double light = 0.45 + 0.25 * (tone - 0.5) + 0.45 * (grain - 0.5) + 1.1 * slope;
    Rgb colour = MixColours(style.shaded, style.lit, std::clamp(light, 0.0, 1.0));
    // Only bedding crests above 0.75 darken toward the crack colour, scaled by strata, so strata 0
    // leaves no lines.
    colour = MixColours(colour, style.crack, style.strata * SmoothStep(0.75, 0.98, bedding));
    // Joints are darkened last: height 0 keeps 20% of the rock colour, height 1 all of it.
    return MixColours(style.crack, colour, 0.2 + 0.8 * here);
  });
}

Image MakeWaterTexture(int size, uint32_t seed, const WaterStyle& style) {
  return MakePixelImage(size, size, [&](int x, int y) {
    double depth = TileableFractal(x, y, size, 2, seed, 3);
    double warp = TileableFractal(x, y, size, 4, seed + 3, 2) * 6.0;
    double ripple = std::sin((y + warp) * 2 * std::numbers::pi * style.ripples / size);
    double speck = TileableNoise(x * 0.5, y * 0.5, size / 2, seed + 5);
    // Depth times 1.2 minus 0.1 saturates: below about 0.08 is fully deep, above about 0.92 fully
    // shallow.
    Rgb colour = MixColours(style.deep, style.shallow, std::clamp(depth * 1.2 - 0.1, 0.0, 1.0));
    colour = ScaleColour(colour, 1.0 + 0.06 * ripple);
    // Sky glints on a few ripple crests only.
    double glint = SmoothStep(0.85, 0.99, ripple) * SmoothStep(0.55, 0.8, speck);
    return MixColours(colour, style.glint, glint * 0.7);
  });
}

Image MakeCrustTexture(int size, uint32_t seed, Rgb light, Rgb dark, Rgb crack, int cells) {
  double scale = static_cast<double>(cells) / size;
  return MakePixelImage(size, size, [&](int x, int y) {
    double cx = x + 0.5;
    double cy = y + 0.5;
    CellDistances plates = TileableCells(cx * scale, cy * scale, cells, seed);
    // Gap is near 0 along a crack between plates.
    double gap = plates.second - plates.nearest;
    double mottle = TileableFractal(cx, cy, size, 4, seed + 3, 3);
    Rgb colour = MixColours(dark, light, std::clamp(mottle * 1.4 - 0.2, 0.0, 1.0));
    // Plates curl up at their rims, which catch the light.
    colour = ScaleColour(colour, 1.0 + 0.08 * (1.0 - SmoothStep(0.05, 0.2, gap)));
    // Gap below 0.02 is pure crack colour, above 0.07 pure plate colour.
    return MixColours(crack, colour, SmoothStep(0.02, 0.07, gap));
  });
}

Image MakeSnowTexture(int size, uint32_t seed, Rgb lit, Rgb shaded) {
  auto drift = [&](double x, double y) { return TileableFractal(x, y, size, 2, seed, 3); };
  return MakePixelImage(size, size, [&](int x, int y) {
    double cx = x + 0.5;
    double cy = y + 0.5;
    double slope = drift(cx + 1, cy) - drift(cx - 1, cy) + drift(cx, cy + 1) - drift(cx, cy - 1);
    double sparkle = TileableNoise(cx * 0.5, cy * 0.5, size / 2, seed + 3);
    // Flat snow sits at 0.7; a slope of 0.05 lifts it to full light.
    double light = std::clamp(0.7 + 6.0 * slope, 0.0, 1.0);
    Rgb colour = MixColours(shaded, lit, light);
    return sparkle > 0.82 ? MixColours(colour, Rgb{1, 1, 1}, 0.6) : colour;
  });
}

namespace {

// A corner between two set edges: where it lies and where the quarter of
// the circle about it that lies inside the tile starts.
struct Corner {
  // Set only when both edges meeting at this corner are set.
  bool used;
  // Angles follow cairo's y-down convention, so each start angle turns the quarter circle into the
  // tile.
  double x, y, startAngle;
};

// Quarter circles round each such corner, through the point `along` of
// both its edges.
void CornerArcs(cairo_t* cr, const Corner (&corners)[4], double along) {
  for (const Corner& corner : corners) {
    if (!corner.used) continue;
    cairo_new_sub_path(cr);
    // Radius |along - x| puts the arc through along on both edges: along for a corner at x 0, size
    // minus along at x size.
    cairo_arc(cr, corner.x, corner.y, std::abs(along - corner.x), corner.startAngle,
              corner.startAngle + std::numbers::pi / 2);
  }
}

}  // namespace

void StrokeAlongEdges(cairo_t* cr, int edgeMask, int size, const std::vector<double>& offsets) {
  constexpr double kQuarter = std::numbers::pi / 2;
  double half = size / 2.0;
  bool north = edgeMask & 1;
  bool east = edgeMask & 2;
  bool south = edgeMask & 4;
  bool west = edgeMask & 8;
  int setCount = int(north) + int(east) + int(south) + int(west);
  // Order is north-east, south-east, south-west, north-west, with start angles π/2, π, 3π/2 and 0.
  const Corner corners[4] = {{north && east, double(size), 0.0, kQuarter},
                             {east && south, double(size), double(size), 2 * kQuarter},
                             {south && west, 0.0, double(size), 3 * kQuarter},
                             {west && north, 0.0, 0.0, 0.0}};
  for (double offset : offsets) {
    // Size 64 with offset 6 gives along 38.
    double along = half + offset;
    if (north && south) {
      cairo_move_to(cr, along, 0);
      cairo_line_to(cr, along, size);
    }
    if (east && west) {
      cairo_move_to(cr, 0, along);
      cairo_line_to(cr, size, along);
    }
    CornerArcs(cr, corners, along);
    // Only a lone edge needs a spur; with no edges set, nothing is added.
    if (setCount != 1) continue;
    // A dead end: from the one set edge to the middle.
    double edgeX = west ? 0 : east ? size : along;
    double edgeY = north ? 0 : south ? size : along;
    cairo_move_to(cr, edgeX, edgeY);
    cairo_line_to(cr, (north || south) ? along : half, (east || west) ? along : half);
  }
}
