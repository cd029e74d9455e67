// Whole-tile ground textures seen from above, each repeating every `size`
// pixels so tiles of it join seamlessly: mottled soil, slabs of rock, open
// water, cracked crust, snow, and the ruts or channels that follow a track
// from tile to tile.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "Pixels.h"
#include "Rgb.h"

// Two colours blended by noise with `cells` features across the tile;
// `alpha` below 1 makes a tint for laying over other ground.
Image MakeMottleTexture(int size, uint32_t seed, Rgb dark, Rgb light, int cells,
                        double alpha = 1.0);

struct SlabRockStyle {
  Rgb lit;
  Rgb shaded;
  Rgb crack;
  // Slabs across the tile.
  int cells = 3;
  // Strength of the bedding lines of sedimentary rock (0 for granite).
  double strata = 0.0;
  // Domed stones (1) rather than flat slabs (0).
  double rounding = 0.0;
  // Width of the joints between slabs, as a share of a slab.
  double jointWidth = 0.2;
};

// Rock broken into slabs or stones, each lit on its upper left, dark cracks
// between them.
Image MakeSlabRockTexture(int size, uint32_t seed, const SlabRockStyle& style);

struct WaterStyle {
  Rgb deep;
  Rgb shallow;
  Rgb glint;
  // Ripple bands across the tile (horizontal, as wind ruffles it).
  int ripples = 4;
};

Image MakeWaterTexture(int size, uint32_t seed, const WaterStyle& style);

// A pale crust broken into polygons by thin cracks: dried mud, caliche,
// alkali.
Image MakeCrustTexture(int size, uint32_t seed, Rgb light, Rgb dark, Rgb crack, int cells);

// Snow: soft drifts lit from the upper left, blue in their shade.
Image MakeSnowTexture(int size, uint32_t seed, Rgb lit, Rgb shaded);

// Strokes that run through a tile along its same-terrain edges (edge mask:
// north 1, east 2, south 4, west 8): straight through between opposite
// edges, in quarter circles round the corner between neighbouring ones, to
// the middle from a lone edge. Each offset (pixels from the middle line)
// gives one stroke, so two offsets make a pair of wheel ruts; give offsets
// in pairs of opposite sign (or 0), since a corner turns one into the other.
void StrokeAlongEdges(cairo_t* cr, int edgeMask, int size, const std::vector<double>& offsets);
