// The ground tiles of an area's tile sheet. Every area has one base ground
// whose texture repeats every tile, so plain ground joins anywhere; every
// other terrain is a layer over it that runs on across the edges it shares
// with the same terrain and fades back to base ground before the others.
#pragma once

#include <array>
#include <functional>

#include "AreaTerrain.h"
#include "Canvas.h"
#include "Pixels.h"
#include "Rgb.h"
#include "TileBlend.h"

struct TerrainLook {
  // The layer's texture: repeats every tile, may be partly transparent.
  Image pattern;
  // Extra marks for each variation, kept inside the tile (may be empty).
  std::array<Image, terrain::kVariations> details;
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
  Image base;
  std::array<Image, terrain::kVariations> baseDetails;
  // Indexed by terrain; the Ground entry is unused (Ground is the base).
  std::array<TerrainLook, terrain::TerrainCount> looks;
};

// Fills rows 0..8 of the sheet with every terrain, variation and edge mask.
void PaintGroundTiles(Canvas& sheet, const AreaGround& ground);
