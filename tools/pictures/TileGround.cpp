#include "TileGround.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "scenery/topdown/TopDownGround.h"
#include "scenery/topdown/TopDownTextures.h"

namespace {

using terrain::kTileSize;

// The two textures and each tile's marks are drawn from seeds this far
// apart, clear of the few seeds a texture uses after its own.
constexpr uint32_t kSeedStep = 1000;
constexpr uint32_t kFirstMarksSeed = 2 * kSeedStep;

// The tile number of a look with its corner colours, which picks its
// inside's texture, offset and marks.
int InsideNumber(int cornerColours, int look) {
  return kCornerSets * look + cornerColours;
}

int Wrap(int value) {
  return (value % kTileSize + kTileSize) % kTileSize;
}

// A texture that repeats every tile, shifted: still seamless, but its
// blotches lie elsewhere in the tile.
Image Shifted(cairo_surface_t* texture, int right, int down) {
  Image shifted = MakeTileImage(kTileSize);
  cairo_surface_flush(texture);
  cairo_surface_flush(shifted.get());
  for (int y = 0; y < kTileSize; ++y) {
    const uint32_t* from = PixelRow(texture, Wrap(y - down));
    uint32_t* to = PixelRow(shifted.get(), y);
    for (int x = 0; x < kTileSize; ++x) to[x] = from[Wrap(x - right)];
  }
  cairo_surface_mark_dirty(shifted.get());
  return shifted;
}

class LookPainter {
 public:
  explicit LookPainter(const TileLooks& looks)
      : looks_(looks),
        corners_(
            MakeCornerTextures(looks.texture(looks.seed), looks.texture(looks.seed + kSeedStep))) {}

  // The tile's layer, made once and kept.
  cairo_surface_t* Tile(int cornerColours, int look) {
    int number = InsideNumber(cornerColours, look);
    auto found = tiles_.find(number);
    if (found == tiles_.end())
      found =
          tiles_.emplace(number, JoinCorners(corners_, cornerColours, Inside(number).get())).first;
    return found->second.get();
  }

 private:
  // The inside of tile `number`: one of the two textures, shifted by an
  // offset of its own (each pair of tiles showing the same texture is
  // shifted across by a different amount), and its marks.
  Image Inside(int number) const {
    cairo_surface_t* texture = corners_.textures[size_t(number) % 2].get();
    int pair = number / 2;
    int right = (7 + 5 * pair) % kTileSize;
    int down = (11 + 19 * pair) % kTileSize / looks_.rowSpacing * looks_.rowSpacing;
    Image inside = Shifted(texture, right, down);
    if (!looks_.marks.empty()) {
      const MarkPainter& marks = looks_.marks[size_t(number) % looks_.marks.size()];
      PaintOnce(inside.get(), [&](cairo_t* cr) {
        Random random = MakeRandom(looks_.seed + kFirstMarksSeed + uint32_t(number));
        marks(cr, random);
      });
    }
    cairo_surface_flush(inside.get());
    return inside;
  }

  const TileLooks& looks_;
  CornerTextures corners_;
  std::map<int, Image> tiles_;
};

Image CopyImage(cairo_surface_t* source) {
  Image copy = MakeTileImage(kTileSize);
  PaintOnce(copy.get(), [&](cairo_t* cr) {
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
  });
  return copy;
}

// Every shape a terrain's tile can have.
std::vector<terrain::TileShape> AllShapes() {
  std::vector<terrain::TileShape> shapes;
  for (int edgeMask = 0; edgeMask < terrain::kEdgeMasks; ++edgeMask) {
    for (int cutCorners = 0; cutCorners < 16; ++cutCorners) {
      if (terrain::IsShape({edgeMask, cutCorners})) shapes.push_back({edgeMask, cutCorners});
    }
  }
  return shapes;
}

// A tile's corner colours and look, which pick its layer and the open
// ground under it.
struct TileLook {
  int cornerColours = 0;
  int look = 0;
};

// The corner colours and looks a terrain's tile of one shape comes in.
std::vector<TileLook> LooksOfShape(terrain::Terrain kind, terrain::TileShape shape) {
  std::vector<TileLook> looks;
  int colourable = terrain::ColourableCorners(kind, shape);
  for (int colours = 0; colours < kCornerSets; ++colours) {
    if (colours & ~colourable) continue;
    for (int look = 0; look < terrain::LooksOf(kind, shape, colours); ++look)
      looks.push_back({colours, look});
  }
  return looks;
}

// What a terrain's border does to each pixel of a tile of one shape: how
// much of the layer shows, how much of the bank ring, how much cast shadow
// and how much the relief lights or shades it. Worked out once per shape,
// since every look of the shape shares it.
struct BorderPixel {
  double layer = 0.0;
  double bank = 0.0;
  double shade = 1.0;
};

std::vector<BorderPixel> BorderOf(const TerrainLook& look, const TileEdge& edge,
                                  terrain::TileShape shape) {
  auto coverage = [&](int x, int y, double extra = 0.0) {
    return EdgeCoverage(edge, shape.edgeMask, shape.cutCorners, x, y, extra);
  };
  std::vector<BorderPixel> border(size_t(kTileSize) * kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      BorderPixel& pixel = border[size_t(y) * kTileSize + x];
      pixel.layer = coverage(x, y);
      if (look.bankStrength > 0.0)
        pixel.bank =
            look.bankStrength * std::max(0.0, coverage(x, y, look.bankWidth) - pixel.layer);
      if (look.castShadow > 0.0) {
        int offset = look.shadowOffset;
        pixel.shade *=
            1.0 - look.castShadow * std::max(0.0, coverage(x - offset, y - offset) - pixel.layer);
      }
      if (look.relief != 0.0) {
        double slope =
            (coverage(x + 1, y) - coverage(x - 1, y) + coverage(x, y + 1) - coverage(x, y - 1)) /
            2.0;
        pixel.shade *= std::max(0.0, 1.0 + look.relief * slope);
      }
    }
  }
  return border;
}

// One pixel of a terrain tile: base ground, the layer by its coverage, then
// the bank, the cast shadow and the relief along the border.
Rgb TerrainPixel(const TerrainLook& look, const BorderPixel& border, PixelPaint layer, Rgb base) {
  Rgb colour = MixColours(base, layer.colour, layer.alpha * border.layer);
  colour = MixColours(colour, look.bank, border.bank);
  return ScaleColour(colour, border.shade);
}

void PaintTile(Canvas& sheet, int left, int top, const std::function<Rgb(int, int)>& shade) {
  for (int y = 0; y < kTileSize; ++y) {
    uint32_t* row = PixelRow(sheet.surface, top + y);
    for (int x = 0; x < kTileSize; ++x) row[left + x] = PackPixel(shade(x, y));
  }
}

int SheetLeft(terrain::Terrain kind, terrain::TileShape shape, TileLook tile) {
  return kTileSize * terrain::TileColumn(kind, shape, tile.cornerColours, tile.look);
}

// Open ground has no edges, only corner colours and looks.
void PaintGroundRow(Canvas& sheet, LookPainter& ground) {
  for (int look = 0; look < terrain::kLooks; ++look) {
    for (int colours = 0; colours < kCornerSets; ++colours) {
      cairo_surface_t* tile = ground.Tile(colours, look);
      PaintTile(sheet, SheetLeft(terrain::Ground, {}, {colours, look}),
                terrain::TileY(terrain::Ground),
                [&](int x, int y) { return ReadPixel(tile, x, y).colour; });
    }
  }
}

// The layer of one tile, with the marks that follow a track through it.
Image TrackedLayer(const TerrainLook& look, cairo_surface_t* layer, int edgeMask) {
  Image marked = CopyImage(layer);
  PaintOnce(marked.get(), [&](cairo_t* cr) { look.alongTrack(cr, edgeMask); });
  cairo_surface_flush(marked.get());
  return marked;
}

// Paints one terrain's row. A terrain's tile lies over the open-ground tile
// of the same corner colours and look, so the two join along every edge and
// the ground showing between a terrain's edge tiles varies with their looks.
class TerrainRowPainter {
 public:
  TerrainRowPainter(Canvas& sheet, const TerrainLook& look, terrain::Terrain kind,
                    LookPainter& ground)
      : sheet_(sheet), look_(look), kind_(kind), layers_(look.layer), ground_(ground) {}

  void PaintRow() {
    TileEdge edge = MakeTileEdge(kTileSize, look_.edge);
    for (terrain::TileShape shape : AllShapes()) {
      std::vector<BorderPixel> border = BorderOf(look_, edge, shape);
      for (TileLook tile : LooksOfShape(kind_, shape)) PaintShapeTile(shape, border, tile);
    }
  }

 private:
  void PaintShapeTile(terrain::TileShape shape, const std::vector<BorderPixel>& border,
                      TileLook tile) {
    cairo_surface_t* layer = layers_.Tile(tile.cornerColours, tile.look);
    Image tracked;
    if (look_.alongTrack) {
      tracked = TrackedLayer(look_, layer, shape.edgeMask);
      layer = tracked.get();
    }
    cairo_surface_t* base = ground_.Tile(tile.cornerColours, tile.look);
    PaintTile(sheet_, SheetLeft(kind_, shape, tile), terrain::TileY(kind_), [&](int x, int y) {
      return TerrainPixel(look_, border[size_t(y) * kTileSize + x], ReadPixel(layer, x, y),
                          ReadPixel(base, x, y).colour);
    });
  }

  Canvas& sheet_;
  const TerrainLook& look_;
  terrain::Terrain kind_;
  LookPainter layers_;
  LookPainter& ground_;
};

}  // namespace

TexturePainter MottledTexture(Rgb dark, Rgb light, int features, double alpha, MarkPainter marks) {
  return [=](uint32_t seed) {
    Image texture = MakeMottleTexture(kTileSize, seed, dark, light, features, alpha);
    if (marks) PaintTiledMarks(texture.get(), seed + 1, marks);
    return texture;
  };
}

void PaintGroundTiles(Canvas& sheet, const AreaGround& ground) {
  cairo_surface_flush(sheet.surface);
  LookPainter groundLooks(ground.base);
  PaintGroundRow(sheet, groundLooks);
  for (int kind = terrain::Track; kind < terrain::TerrainCount; ++kind) {
    auto terrainKind = static_cast<terrain::Terrain>(kind);
    TerrainRowPainter(sheet, ground.looks[size_t(kind)], terrainKind, groundLooks).PaintRow();
  }
  cairo_surface_mark_dirty(sheet.surface);
}
