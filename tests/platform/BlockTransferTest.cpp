#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

// A surface whose pixels all differ and mix set and clear bits, so that copy,
// AND and OR give different results.
Surface PatternSurface(int width, int height, uint32_t seed) {
  Surface surface;
  surface.width = width;
  surface.height = height;
  for (int i = 0; i < width * height; ++i) {
    surface.pixels.push_back((seed * 0x9E3779B1u + uint32_t(i) * 0x01234567u) & 0x00FFFFFFu);
  }
  return surface;
}

uint32_t Combine(uint32_t to, uint32_t from, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      return from;
    case RasterOp::And:
      return to & from;
    case RasterOp::Or:
      return to | from;
  }
  return to;
}

struct Transfer {
  int x;
  int y;
  int width;
  int height;
  int sourceX;
  int sourceY;
};

// The obvious version: every destination pixel asks whether it lies in the
// rectangle and whether its source pixel lies in the source. Reads a snapshot
// of the source, so it also stands for same-surface transfers.
std::vector<uint32_t> Reference(const Surface& destination, const Surface& source, Transfer t,
                                RasterOp op, bool& touched) {
  std::vector<uint32_t> result = destination.pixels;
  touched = false;
  for (int64_t py = 0; py < destination.height; ++py) {
    for (int64_t px = 0; px < destination.width; ++px) {
      const int64_t i = px - t.x;
      const int64_t j = py - t.y;
      if (i < 0 || j < 0 || i >= t.width || j >= t.height) continue;
      const int64_t sx = t.sourceX + i;
      const int64_t sy = t.sourceY + j;
      if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) continue;
      uint32_t& pixel = result[size_t(py * destination.width + px)];
      pixel = Combine(pixel, source.pixels[size_t(sy * source.width + sx)], op);
      touched = true;
    }
  }
  return result;
}

std::string Describe(Transfer t, RasterOp op) {
  return "at " + std::to_string(t.x) + "," + std::to_string(t.y) + " size " +
         std::to_string(t.width) + "x" + std::to_string(t.height) + " from " +
         std::to_string(t.sourceX) + "," + std::to_string(t.sourceY) + " op " +
         std::to_string(int(op));
}

void ExpectLikeReference(Surface destination, const Surface& source, Transfer t, RasterOp op) {
  SCOPED_TRACE(Describe(t, op));
  bool touched = false;
  const std::vector<uint32_t> expected = Reference(destination, source, t, op, touched);
  destination.dirty = false;
  BlockTransfer(destination, t.x, t.y, t.width, t.height, source, t.sourceX, t.sourceY, op);
  EXPECT_EQ(destination.pixels, expected);
  EXPECT_EQ(destination.dirty, touched);
}

void ExpectSameSurfaceLikeReference(const Surface& original, Transfer t, RasterOp op) {
  SCOPED_TRACE(Describe(t, op));
  Surface surface = original;
  bool touched = false;
  const std::vector<uint32_t> expected = Reference(surface, original, t, op, touched);
  BlockTransfer(surface, t.x, t.y, t.width, t.height, surface, t.sourceX, t.sourceY, op);
  EXPECT_EQ(surface.pixels, expected);
  EXPECT_EQ(surface.dirty, touched);
}

constexpr RasterOp AllOps[] = {RasterOp::Copy, RasterOp::And, RasterOp::Or};

// Inside, across each edge of either surface, far out, and sizes and
// positions at the ends of the int range (whose sums overflow 32 bits).
const Transfer EdgeCases[] = {
    {1, 1, 2, 2, 0, 0},
    {0, 0, 3, 3, 0, 0},
    {1, 0, 2, 3, 1, 0},
    {-1, 1, 3, 2, 0, 0},
    {1, -2, 2, 3, 0, 0},
    {4, 0, 3, 3, 0, 0},
    {2, 3, 3, 3, 0, 0},
    {0, 0, 3, 3, 1, 1},
    {2, 1, 3, 3, -1, -2},
    {0, 0, 5, 4, 2, 2},
    {-2, -2, 9, 9, -2, -2},
    {-100000, 0, 3, 3, 0, 0},
    {0, -100000, 3, 3, 0, 0},
    {0, 0, 3, 3, -100000, 100000},
    {-100000, 0, 200000, 200000, -100000, 0},
    {0, 0, INT_MAX, INT_MAX, 0, 0},
    {-1, -1, INT_MAX, INT_MAX, -1, -1},
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
    {INT_MAX - 1, 0, INT_MAX, 2, 0, 0},
    {0, 0, INT_MAX, INT_MAX, INT_MAX, 0},
    {1, 1, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    {INT_MIN, 0, INT_MAX, 3, 0, 0},
    {0, 0, 0, 2, 0, 0},
    {0, 0, 2, 0, 0, 0},
    {1, 1, -2, 2, 0, 0},
    {1, 1, 2, -2, 0, 0},
    {0, 0, INT_MIN, INT_MIN, 0, 0},
};

TEST(BlockTransfer, ClipsLikePerPixelReference) {
  const struct {
    int destinationWidth, destinationHeight, sourceWidth, sourceHeight;
  } sizes[] = {{5, 4, 3, 3}, {3, 3, 5, 4}, {5, 4, 5, 4}};
  for (const auto& size : sizes) {
    const Surface destination = PatternSurface(size.destinationWidth, size.destinationHeight, 1);
    const Surface source = PatternSurface(size.sourceWidth, size.sourceHeight, 2);
    for (const Transfer& t : EdgeCases) {
      for (RasterOp op : AllOps) ExpectLikeReference(destination, source, t, op);
    }
  }
}

TEST(BlockTransfer, SpriteByMaskAndImage) {
  // Sheet: a 2x2 image on the left (black outside the sprite), its mask on
  // the right (black where the sprite is, white elsewhere).
  Surface sheet;
  sheet.width = 4;
  sheet.height = 2;
  sheet.pixels = {0xFF0000, 0x000000, 0x000000, 0xFFFFFF,  //
                  0x00FF00, 0x0000FF, 0x000000, 0x000000};
  Surface scene;
  scene.width = 3;
  scene.height = 3;
  scene.pixels.assign(9, 0x808080);
  BlockTransfer(scene, 1, 1, 2, 2, sheet, 2, 0, RasterOp::And);
  BlockTransfer(scene, 1, 1, 2, 2, sheet, 0, 0, RasterOp::Or);
  EXPECT_EQ(scene.pixels, (std::vector<uint32_t>{0x808080, 0x808080, 0x808080,  //
                                                 0x808080, 0xFF0000, 0x808080,  //
                                                 0x808080, 0x00FF00, 0x0000FF}));
  EXPECT_TRUE(scene.dirty);
}

// Overlapping moves in every direction must read the source as it was.
TEST(BlockTransfer, SameSurfaceOverlap) {
  const Surface original = PatternSurface(5, 4, 3);
  const Transfer moves[] = {
      {1, 0, 4, 4, 0, 0}, {0, 0, 4, 4, 1, 0}, {0, 1, 5, 3, 0, 0},   {0, 0, 5, 3, 0, 1},
      {1, 1, 4, 3, 0, 0}, {0, 0, 4, 3, 1, 1}, {1, 0, 4, 3, 0, 1},   {0, 1, 4, 3, 1, 0},
      {0, 0, 5, 4, 0, 0}, {3, 2, 2, 2, 0, 0}, {-1, -1, 9, 9, 0, 0}, {2, 2, 9, 9, -1, -1},
  };
  for (const Transfer& t : moves) {
    for (RasterOp op : AllOps) ExpectSameSurfaceLikeReference(original, t, op);
  }
}

// Wider blocks than the small tables, so that the row loops run past any
// unrolled or vector width and their tails; random positions around and across
// the edges, between two surfaces and within one.
TEST(BlockTransfer, RandomBlocksLikeReference) {
  const Surface destination = PatternSurface(37, 23, 4);
  const Surface source = PatternSurface(29, 31, 5);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> position(-40, 45);
  std::uniform_int_distribution<int> size(-2, 40);
  for (int i = 0; i < 300; ++i) {
    const Transfer t{position(random), position(random), size(random),
                     size(random),     position(random), position(random)};
    const RasterOp op = AllOps[i % 3];
    ExpectLikeReference(destination, source, t, op);
    ExpectSameSurfaceLikeReference(destination, t, op);
  }
}

TEST(BlockTransfer, EmptySurfacesTakeNothing) {
  Surface empty;
  const Surface source = PatternSurface(3, 3, 6);
  BlockTransfer(empty, 0, 0, 3, 3, source, 0, 0, RasterOp::Copy);
  EXPECT_TRUE(empty.pixels.empty());
  EXPECT_FALSE(empty.dirty);
  Surface destination = PatternSurface(3, 3, 7);
  const Surface before = destination;
  BlockTransfer(destination, 0, 0, 3, 3, empty, 0, 0, RasterOp::Copy);
  EXPECT_EQ(destination.pixels, before.pixels);
  EXPECT_FALSE(destination.dirty);
}

// --- Grids of cells ---------------------------------------------------------

struct Grid {
  int x;
  int y;
  int cellWidth;
  int cellHeight;
  int rows;
  std::vector<Point> corners;
};

std::string Describe(const Grid& grid) {
  return "grid at " + std::to_string(grid.x) + "," + std::to_string(grid.y) + " cells " +
         std::to_string(grid.cellWidth) + "x" + std::to_string(grid.cellHeight) + ", " +
         std::to_string(grid.rows) + " to a column, " + std::to_string(grid.corners.size()) +
         " cells";
}

bool FitsInt(int64_t value) {
  return value >= INT_MIN && value <= INT_MAX;
}

// What the grid stands for: one clipped transfer per cell, column by column.
// A cell whose place is beyond the int range lies off every surface.
void CellByCell(Surface& destination, const Grid& grid, const Surface& source) {
  if (grid.rows <= 0) return;
  for (size_t i = 0; i < grid.corners.size(); ++i) {
    const int64_t x = grid.x + int64_t(i) / grid.rows * grid.cellWidth;
    const int64_t y = grid.y + int64_t(i) % grid.rows * grid.cellHeight;
    if (!FitsInt(x) || !FitsInt(y)) continue;
    BlockTransfer(destination, int(x), int(y), grid.cellWidth, grid.cellHeight, source,
                  grid.corners[i].x, grid.corners[i].y, RasterOp::Copy);
  }
}

void ExpectGridLikeCellByCell(const Surface& destination, const Surface& source, const Grid& grid) {
  SCOPED_TRACE(Describe(grid));
  Surface expected = destination;
  CellByCell(expected, grid, source);
  Surface drawn = destination;
  CellGridTransfer(drawn, grid.x, grid.y, grid.cellWidth, grid.cellHeight, grid.rows, grid.corners,
                   source);
  EXPECT_EQ(drawn.pixels, expected.pixels);
  EXPECT_EQ(drawn.dirty, expected.dirty);
}

// A grid drawn from its own surface reads each cell as the cells before it
// left the surface, as the transfers one by one do.
void ExpectSameSurfaceGridLikeCellByCell(const Surface& original, const Grid& grid) {
  SCOPED_TRACE("same surface, " + Describe(grid));
  Surface expected = original;
  CellByCell(expected, grid, expected);
  Surface drawn = original;
  CellGridTransfer(drawn, grid.x, grid.y, grid.cellWidth, grid.cellHeight, grid.rows, grid.corners,
                   drawn);
  EXPECT_EQ(drawn.pixels, expected.pixels);
  EXPECT_EQ(drawn.dirty, expected.dirty);
}

std::vector<Point> RandomCorners(std::mt19937& random, int count, int low, int high) {
  std::uniform_int_distribution<int> position(low, high);
  std::vector<Point> corners;
  for (int i = 0; i < count; ++i) corners.push_back({position(random), position(random)});
  return corners;
}

// Grids placed all over and across the edges of the destination, their cells'
// sources inside, across and beyond the source's edges, in the map view's
// cell width (copied by its own path) and others; the last column may be
// short and a column may hold more rows than there are cells.
TEST(CellGridTransfer, LikeOneBlockTransferPerCell) {
  const Surface destination = PatternSurface(37, 23, 8);
  const Surface source = PatternSurface(29, 31, 9);
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> position(-45, 45);
  std::uniform_int_distribution<int> cellSize(1, 7);
  std::uniform_int_distribution<int> rows(1, 9);
  std::uniform_int_distribution<int> count(0, 60);
  for (int i = 0; i < 400; ++i) {
    const int cellWidth = i % 2 == 0 ? 4 : cellSize(random);
    Grid grid{position(random), position(random), cellWidth,
              cellSize(random), rows(random),     RandomCorners(random, count(random), -6, 34)};
    ExpectGridLikeCellByCell(destination, source, grid);
    ExpectSameSurfaceGridLikeCellByCell(destination, grid);
  }
}

// Positions and sizes at the ends of the int range, and grids that draw
// nothing at all.
TEST(CellGridTransfer, FarOutAndEmptyGrids) {
  const Surface destination = PatternSurface(37, 23, 10);
  const Surface source = PatternSurface(29, 31, 11);
  const std::vector<Point> corners = {{0, 0}, {25, 27}, {-3, 2}, {INT_MIN, INT_MAX}, {4, 4}};
  const Grid grids[] = {
      {0, 0, 4, 4, 2, corners},
      {-4, -4, 4, 4, 2, corners},
      {33, 19, 4, 4, 2, corners},
      {INT_MIN, INT_MIN, 4, 4, 2, corners},
      {INT_MAX, INT_MAX, 4, 4, 2, corners},
      {INT_MAX - 4, 0, 4, 4, 2, corners},
      {-1, -1, INT_MAX, INT_MAX, 1, corners},
      {INT_MIN, 0, INT_MAX, 3, 5, corners},
      {0, 0, 4, 4, INT_MAX, corners},
      {0, 0, 4, 4, 2, {}},
      {0, 0, 0, 4, 2, corners},
      {0, 0, 4, -4, 2, corners},
      {0, 0, INT_MIN, 4, 2, corners},
      {0, 0, 4, 4, 0, corners},
      {0, 0, 4, 4, -3, corners},
  };
  for (const Grid& grid : grids) {
    ExpectGridLikeCellByCell(destination, source, grid);
    ExpectSameSurfaceGridLikeCellByCell(destination, grid);
  }
  Surface empty;
  CellGridTransfer(empty, 0, 0, 4, 4, 2, corners, source);
  EXPECT_TRUE(empty.pixels.empty());
  EXPECT_FALSE(empty.dirty);
}

// Stretching: each destination pixel takes the source pixel under its centre.
Surface Numbered(int width, int height) {
  Surface surface;
  surface.width = width;
  surface.height = height;
  for (int i = 0; i < width * height; ++i) surface.pixels.push_back(uint32_t(i + 1));
  return surface;
}

TEST(StretchTransfer, HalvesByTakingCentres) {
  Surface surface = Numbered(4, 4);
  StretchTransfer(surface, Rect{0, 0, 2, 2}, Rect{0, 0, 4, 4});
  EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{6, 8, 3, 4,     //
                                                   14, 16, 7, 8,   //
                                                   9, 10, 11, 12,  //
                                                   13, 14, 15, 16}));
  EXPECT_TRUE(surface.dirty);
}

// Doubling in place: the destination covers its own source, which must be read
// as it was before the transfer.
TEST(StretchTransfer, DoublesInPlaceFromCopy) {
  Surface surface = Numbered(4, 4);
  StretchTransfer(surface, Rect{0, 0, 4, 4}, Rect{0, 0, 2, 2});
  EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{1, 1, 2, 2,  //
                                                   1, 1, 2, 2,  //
                                                   5, 5, 6, 6,  //
                                                   5, 5, 6, 6}));
}

TEST(StretchTransfer, SameSizeIsCopy) {
  Surface surface = Numbered(4, 3);
  StretchTransfer(surface, Rect{1, 1, 3, 2}, Rect{0, 0, 3, 2});
  EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{1, 2, 3, 4,  //
                                                   5, 1, 2, 3,  //
                                                   9, 5, 6, 7}));
}

// Destination pixels off the surface are dropped; those whose source is off
// the surface keep their colour.
TEST(StretchTransfer, ClipsBothRectangles) {
  struct Case {
    const char* name;
    Rect destination;
    Rect source;
    std::vector<uint32_t> expected;
  };
  const Case cases[] = {
      {"destination over the left edge",
       {-1, 1, 4, 2},
       {0, 0, 2, 1},
       {1, 2, 3, 4, 1, 2, 2, 8, 1, 2, 2, 12}},
      {"source over the right edge",
       {0, 2, 2, 1},
       {3, 0, 2, 1},
       {1, 2, 3, 4, 5, 6, 7, 8, 4, 10, 11, 12}},
      {"source wholly outside",
       {0, 0, 4, 3},
       {4, 0, 2, 2},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"destination wholly outside",
       {4, 0, 2, 2},
       {0, 0, 2, 2},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"empty destination", {0, 0, 0, 2}, {0, 0, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"negative source", {0, 0, 2, 2}, {2, 2, -2, -2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      // Centre columns 0..3 of a 2e9-wide destination starting at -1e9 all
      // fall on source column 2; rows likewise on source row 1.
      {"huge destination",
       {-1000000000, -1000000000, 2000000000, 2000000000},
       {0, 0, 4, 3},
       std::vector<uint32_t>(12, 7)},
      {"extreme rectangles",
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface surface = Numbered(4, 3);
    StretchTransfer(surface, c.destination, c.source);
    EXPECT_EQ(surface.pixels, c.expected);
    EXPECT_EQ(surface.dirty, surface.pixels != Numbered(4, 3).pixels);
  }
}

// A bird sheet: images in the top half, black outside the bird; masks in the
// bottom half, black exactly where the image is not. After scaling by any of
// the shooting scene's factors (size / 64 for even sizes 48..66) into the
// top-left corner, every scaled image pixel must still face a mask pixel that
// is black exactly when the image pixel is not black.
TEST(StretchTransfer, ScaledSheetKeepsMasksMatchingImages) {
  constexpr int Width = 1152;
  constexpr int Height = 1024;
  constexpr int MaskOffset = 512;
  Surface sheet;
  sheet.width = Width;
  sheet.height = Height;
  sheet.pixels.assign(size_t(Width) * Height, 0);
  std::mt19937 random(99);
  for (int y = 0; y < MaskOffset; ++y) {
    for (int x = 0; x < Width; ++x) {
      const uint32_t image = random() % 3 == 0 ? 0 : (random() & 0xFFFFFF) | 0x010101;
      sheet.pixels[size_t(y) * Width + x] = image;
      sheet.pixels[size_t(y + MaskOffset) * Width + x] = image == 0 ? 0xFFFFFF : 0;
    }
  }
  for (int birdSize = 48; birdSize <= 66; birdSize += 2) {
    SCOPED_TRACE(birdSize);
    Surface scaled = sheet;
    const int width = Width * birdSize / 64;
    const int height = Height * birdSize / 64;
    const int maskOffset = MaskOffset * birdSize / 64;
    StretchTransfer(scaled, Rect{0, 0, width, height}, Rect{0, 0, Width, Height});
    int mismatches = 0;
    // Above 64 the scaled sheet is cut at the surface's edges.
    for (int y = 0; y < std::min(maskOffset, Height - maskOffset); ++y) {
      for (int x = 0; x < std::min(width, Width); ++x) {
        const uint32_t image = scaled.pixels[size_t(y) * Width + x];
        const uint32_t mask = scaled.pixels[size_t(y + maskOffset) * Width + x];
        if ((image == 0) != (mask == 0xFFFFFF) || (mask != 0 && mask != 0xFFFFFF)) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0);
    if (width < Width) {
      // Beyond the scaled part the sheet is as it was.
      EXPECT_EQ(scaled.pixels[Width - 1], sheet.pixels[Width - 1]);
      EXPECT_EQ(scaled.pixels.back(), sheet.pixels.back());
    }
  }
}

}  // namespace
