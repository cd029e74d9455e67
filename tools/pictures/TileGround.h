// The ground tiles of an area's tile sheet. Every area has one base ground
// whose tiles join wherever their corner colours agree; every other terrain
// is a layer over it that runs on across the edges it shares with the same
// terrain and fades back to base ground before the others.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "AreaTerrain.h"
#include "Canvas.h"
#include "Pixels.h"
#include "Random.h"
#include "Rgb.h"
#include "TileBlend.h"
#include "TileCorners.h"

// Paints a texture that repeats every tile, drawn from `seed`.
using TexturePainter = std::function<Image(uint32_t seed)>;
// Paints marks that set one look of a tile apart, inside the tile.
using MarkPainter = std::function<void(cairo_t*, Random&)>;

// The looks of one kind of tile. Two textures are painted, from `seed` and
// from `seed` + 1000; every tile is joined from them near its corners and
// edges (by its corner colours, see TileCorners.h) and shows one of them
// inside, shifted by an offset of its own, with one of `marks` over it
// (none if the list is empty), so no two tiles are alike and the eye finds
// no grid.
struct TileLooks {
  TexturePainter texture;
  uint32_t seed = 0;
  std::vector<MarkPainter> marks;
  // A texture laid out in rows (drill rows) shifts down only by whole rows.
  int rowSpacing = 1;
};

// The usual texture: two colours mottled by noise with `features` across the
// tile (`alpha` below 1 makes a tint for laying over other ground), with
// `marks` (may be empty) strewn over it so that they repeat every tile.
TexturePainter MottledTexture(Rgb dark, Rgb light, int features, double alpha, MarkPainter marks);

struct TerrainLook {
  // The layer's looks: may be partly transparent.
  TileLooks layer;
  TileEdgeStyle edge;
  // Light and shade along the layer's border: above 0 it stands up from the
  // ground (lit on its upper-left side), below 0 it lies lower (water).
  double relief = 0.0;
  // Darkness of the shadow it casts on the ground to the lower right.
  double castShadow = 0.0;
  int shadowOffset = 2;
  // A ring of another colour round the layer (a wet bank, a rubble fringe).
  Rgb bank{};
  double bankWidth = 0.0;
  double bankStrength = 0.0;
  // Marks that follow the terrain through its same-terrain edges, such as
  // wheel ruts; drawn over the layer's texture for each edge mask.
  std::function<void(cairo_t*, int edgeMask)> alongTrack;
};

struct AreaGround {
  // The base ground's looks: opaque.
  TileLooks base;
  // Indexed by terrain; the Ground entry is unused (Ground is the base).
  std::array<TerrainLook, terrain::TerrainCount> looks;
};

// Fills rows 0..8 of the sheet with every terrain, shape and look.
void PaintGroundTiles(Canvas& sheet, const AreaGround& ground);
