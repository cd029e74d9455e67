#include "TileGround.h"

#include <algorithm>
#include <cmath>

#include "scenery/topdown/TopDownGround.h"

namespace {

using terrain::kTileSize;

// Every combination of the four same-terrain neighbours.
constexpr int kEdgeMasks = 16;

double SmoothStep(double from, double to, double value) {
  double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Variation marks fade out well before the tile's edges, which therefore
// stay the same in every variation.
double InteriorWeight(int x, int y) {
  double edge = std::min({x + 0.5, kTileSize - x - 0.5, y + 0.5, kTileSize - y - 0.5});
  return SmoothStep(2.0, 6.0, edge);
}

Image CopyImage(cairo_surface_t* source) {
  Image copy = MakeTileImage(kTileSize);
  PaintOnce(copy.get(), [&](cairo_t* cr) {
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
  });
  return copy;
}

// The layer's texture with one variation's marks on it.
Image LayerOf(cairo_surface_t* pattern, cairo_surface_t* details) {
  Image layer = CopyImage(pattern);
  if (details) LayImage(layer.get(), details, InteriorWeight);
  return layer;
}

// One pixel of a terrain tile: base ground, the layer by its coverage, then
// the bank, the cast shadow and the relief along the border.
Rgb TerrainPixel(const TerrainLook& look, cairo_surface_t* layer, Rgb base, int x, int y,
                 int edgeMask) {
  auto coverage = [&](int px, int py) {
    return EdgeCoverage(px, py, edgeMask, kTileSize, look.edge);
  };
  double here = coverage(x, y);
  PixelPaint paint = ReadPixel(layer, x, y);
  Rgb colour = MixColours(base, paint.colour, paint.alpha * here);
  if (look.bankStrength > 0.0) {
    double ring = GrownCoverage(x, y, edgeMask, kTileSize, look.edge, look.bankWidth) - here;
    colour = MixColours(colour, look.bank, look.bankStrength * std::max(0.0, ring));
  }
  if (look.castShadow > 0.0) {
    int offset = look.shadowOffset;
    double shade = std::max(0.0, coverage(x - offset, y - offset) - here);
    colour = ScaleColour(colour, 1.0 - look.castShadow * shade);
  }
  if (look.relief != 0.0) {
    double slope =
        (coverage(x + 1, y) - coverage(x - 1, y) + coverage(x, y + 1) - coverage(x, y - 1)) / 2.0;
    colour = ScaleColour(colour, std::max(0.0, 1.0 + look.relief * slope));
  }
  return colour;
}

void PaintTile(Canvas& sheet, int left, int top, const std::function<Rgb(int, int)>& shade) {
  for (int y = 0; y < kTileSize; ++y) {
    uint32_t* row = PixelRow(sheet.surface, top + y);
    for (int x = 0; x < kTileSize; ++x) row[left + x] = PackPixel(shade(x, y));
  }
}

void PaintGroundRow(Canvas& sheet, const AreaGround& ground) {
  for (int variation = 0; variation < terrain::kVariations; ++variation) {
    Image plain = LayerOf(ground.base.get(), ground.baseDetails[variation].get());
    for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
      PaintTile(sheet, terrain::TileX(edgeMask, variation), terrain::TileY(terrain::Ground),
                [&](int x, int y) { return ReadPixel(plain.get(), x, y).colour; });
    }
  }
}

void PaintTerrainRow(Canvas& sheet, const AreaGround& ground, terrain::Terrain kind) {
  const TerrainLook& look = ground.looks[kind];
  for (int variation = 0; variation < terrain::kVariations; ++variation) {
    Image layer = LayerOf(look.pattern.get(), look.details[variation].get());
    for (int edgeMask = 0; edgeMask < kEdgeMasks; ++edgeMask) {
      Image marked = CopyImage(layer.get());
      if (look.alongTrack)
        PaintOnce(marked.get(), [&](cairo_t* cr) { look.alongTrack(cr, edgeMask); });
      cairo_surface_flush(marked.get());
      PaintTile(sheet, terrain::TileX(edgeMask, variation), terrain::TileY(kind),
                [&](int x, int y) {
                  Rgb base = ReadPixel(ground.base.get(), x, y).colour;
                  return TerrainPixel(look, marked.get(), base, x, y, edgeMask);
                });
    }
  }
}

}  // namespace

void PaintGroundTiles(Canvas& sheet, const AreaGround& ground) {
  cairo_surface_flush(sheet.surface);
  cairo_surface_flush(ground.base.get());
  PaintGroundRow(sheet, ground);
  for (int kind = terrain::Track; kind < terrain::TerrainCount; ++kind)
    PaintTerrainRow(sheet, ground, static_cast<terrain::Terrain>(kind));
  cairo_surface_mark_dirty(sheet.surface);
}
