#include "TileCorners.h"

#include <algorithm>
#include <cmath>

namespace {

// How deep the edges' textures reach into the tile, in pixels; the two
// outer pixels are the edge's alone.
constexpr double kSharedDepth = 1.5;
constexpr double kEdgeDepth = 5.0;
// Along an edge, the share of its length over which one corner's texture
// passes into the other's, about the edge's middle. Outside it, and so
// everywhere within kEdgeDepth of a corner, only the corner's texture shows.
constexpr double kPassageStart = 0.3;
constexpr double kPassageEnd = 0.7;

struct Paint {
  Rgb colour;
  double alpha = 0.0;
};

double SmoothStep(double from, double to, double value) {
  double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

Paint PaintAt(cairo_surface_t* image, int x, int y) {
  uint32_t pixel = PixelRow(image, y)[x];
  double alpha = ((pixel >> 24u) & 0xFFu) / 255.0;
  if (alpha <= 0.0) return Paint{};
  return Paint{ScaleColour(UnpackPixel(pixel), 1.0 / alpha), alpha};
}

// Mixes two unrelated textures keeping their spread about `mean`: a plain
// mix would flatten the middle of every passage into a dull band.
Paint Blend(Paint from, Paint to, double t, Rgb mean) {
  if (t <= 0.0) return from;
  if (t >= 1.0) return to;
  double spread = 1.0 / std::hypot(1.0 - t, t);
  auto channel = [&](double a, double b, double middle) {
    return std::clamp(middle + ((1.0 - t) * (a - middle) + t * (b - middle)) * spread, 0.0, 1.0);
  };
  return Paint{Rgb{channel(from.colour.red, to.colour.red, mean.red),
                   channel(from.colour.green, to.colour.green, mean.green),
                   channel(from.colour.blue, to.colour.blue, mean.blue)},
               from.alpha + (to.alpha - from.alpha) * t};
}

struct Edge {
  int firstCorner;   // colour bit of the corner where `along` is 0
  int secondCorner;  // and where it is 1
  double along;      // position along the edge, 0..1
  double depth;      // distance in from the edge, pixels
};

// The edge nearest the pixel centre (x + 0.5, y + 0.5) of a tile of `size`.
Edge NearestEdge(int x, int y, int size) {
  double u = x + 0.5;
  double v = y + 0.5;
  const Edge edges[] = {{kCornerNorthWest, kCornerNorthEast, u / size, v},
                        {kCornerSouthWest, kCornerSouthEast, u / size, size - v},
                        {kCornerNorthWest, kCornerSouthWest, v / size, u},
                        {kCornerNorthEast, kCornerSouthEast, v / size, size - u}};
  return *std::min_element(std::begin(edges), std::end(edges),
                           [](const Edge& a, const Edge& b) { return a.depth < b.depth; });
}

Paint EdgePaint(const CornerTextures& corners, int cornerColours, const Edge& edge, int x, int y) {
  auto texture = [&](int corner) {
    return corners.textures[(cornerColours & corner) ? 1 : 0].get();
  };
  Paint from = PaintAt(texture(edge.firstCorner), x, y);
  Paint to = PaintAt(texture(edge.secondCorner), x, y);
  return Blend(from, to, SmoothStep(kPassageStart, kPassageEnd, edge.along), corners.mean);
}

Rgb MeanColour(cairo_surface_t* image) {
  int size = cairo_image_surface_get_width(image);
  Rgb sum{};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb colour = PaintAt(image, x, y).colour;
      sum = Rgb{sum.red + colour.red, sum.green + colour.green, sum.blue + colour.blue};
    }
  }
  return ScaleColour(sum, 1.0 / (double(size) * size));
}

}  // namespace

CornerTextures MakeCornerTextures(Image colourZero, Image colourOne) {
  cairo_surface_flush(colourZero.get());
  cairo_surface_flush(colourOne.get());
  Rgb mean = MeanColour(colourZero.get());
  return CornerTextures{{std::move(colourZero), std::move(colourOne)}, mean};
}

Image JoinCorners(const CornerTextures& corners, int cornerColours, cairo_surface_t* inside) {
  cairo_surface_flush(inside);
  int size = cairo_image_surface_get_width(inside);
  Image tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  cairo_surface_flush(tile.get());
  for (int y = 0; y < size; ++y) {
    uint32_t* row = PixelRow(tile.get(), y);
    for (int x = 0; x < size; ++x) {
      Edge edge = NearestEdge(x, y, size);
      Paint outer = EdgePaint(corners, cornerColours, edge, x, y);
      double inward = SmoothStep(kSharedDepth, kEdgeDepth, edge.depth);
      Paint paint = Blend(outer, PaintAt(inside, x, y), inward, corners.mean);
      row[x] = PackPixel(paint.colour, paint.alpha);
    }
  }
  cairo_surface_mark_dirty(tile.get());
  return tile;
}
