#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// A transfer after clipping. Kept in 64 bits while clipping so that sums of
// far-out positions and sizes near the int limits cannot overflow.
struct Block {
  int64_t x = 0;
  int64_t y = 0;
  int64_t width = 0;
  int64_t height = 0;
  int64_t sourceX = 0;
  int64_t sourceY = 0;
};

// Rows that really exist in the buffer, in case the size and the pixels
// disagree; nothing is ever addressed past the vector.
int64_t UsableRows(const Surface& surface) {
  if (surface.width <= 0 || surface.height <= 0) return 0;
  return std::min<int64_t>(surface.height, int64_t(surface.pixels.size() / size_t(surface.width)));
}

// Moves a start below 0 up to 0, moving the paired start and shortening the
// length by the same amount so both rectangles stay aligned.
void ClipStart(int64_t& start, int64_t& pairedStart, int64_t& length) {
  if (start >= 0) return;
  pairedStart -= start;
  length += start;
  start = 0;
}

void ClipEnd(int64_t start, int64_t& length, int64_t limit) {
  if (start + length > limit) length = limit - start;
}

// Clips against the source first, then the destination; each step keeps the
// two rectangles in step. Returns false when nothing is left to transfer.
bool ClipBlock(Block& block, const Surface& destination, const Surface& source) {
  ClipStart(block.sourceX, block.x, block.width);
  ClipStart(block.sourceY, block.y, block.height);
  ClipEnd(block.sourceX, block.width, source.width);
  ClipEnd(block.sourceY, block.height, UsableRows(source));
  ClipStart(block.x, block.sourceX, block.width);
  ClipStart(block.y, block.sourceY, block.height);
  ClipEnd(block.x, block.width, destination.width);
  ClipEnd(block.y, block.height, UsableRows(destination));
  return block.width > 0 && block.height > 0;
}

// The row loops. Source and destination rows never alias here (overlapping
// transfers go through a copy), which lets the compiler vectorise them.
void AndRow(uint32_t* __restrict to, const uint32_t* __restrict from, size_t count) {
  for (size_t i = 0; i < count; ++i) to[i] &= from[i];
}

void OrRow(uint32_t* __restrict to, const uint32_t* __restrict from, size_t count) {
  for (size_t i = 0; i < count; ++i) to[i] |= from[i];
}

void CombineRow(uint32_t* to, const uint32_t* from, size_t count, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      std::memcpy(to, from, count * sizeof(uint32_t));
      break;
    case RasterOp::And:
      AndRow(to, from, count);
      break;
    case RasterOp::Or:
      OrRow(to, from, count);
      break;
  }
}

bool BlocksOverlap(const Block& block) {
  return block.x < block.sourceX + block.width && block.sourceX < block.x + block.width &&
         block.y < block.sourceY + block.height && block.sourceY < block.y + block.height;
}

// The source block gathered into its own buffer, rows of `width` pixels.
std::vector<uint32_t> CopyOfSource(const Block& block, const Surface& source) {
  std::vector<uint32_t> copy(size_t(block.width) * size_t(block.height));
  for (int64_t row = 0; row < block.height; ++row) {
    const uint32_t* from = source.pixels.data() +
                           size_t(block.sourceY + row) * size_t(source.width) +
                           size_t(block.sourceX);
    std::memcpy(copy.data() + size_t(row) * size_t(block.width), from,
                size_t(block.width) * sizeof(uint32_t));
  }
  return copy;
}

void CombineRows(Surface& destination, const Block& block, const uint32_t* from, size_t fromStride,
                 RasterOp op) {
  uint32_t* to =
      destination.pixels.data() + size_t(block.y) * size_t(destination.width) + size_t(block.x);
  for (int64_t row = 0; row < block.height; ++row) {
    CombineRow(to, from, size_t(block.width), op);
    to += destination.width;
    from += fromStride;
  }
}

// Scaling picks, for each destination pixel, the source pixel under its
// centre (nearest neighbour) rather than blending neighbours. The sheets
// scaled this way hold masks that must stay black exactly where their images
// are not black: a blended edge would give grey mask pixels, and AND/OR with
// grey leaves stray bits of the background in the sprite's outline. With the
// centre rule, image and mask cells whose offset scales to whole pixels are
// sampled from the same source offsets, so the pair stays in agreement.
//
// The source index under the centre of destination index `step` when `length`
// destination pixels cover `sourceLength` source pixels.
int64_t SourceIndex(int64_t sourceStart, int64_t sourceLength, int64_t step, int64_t length) {
  const uint64_t scaled = (2 * uint64_t(step) + 1) * uint64_t(sourceLength);
  return sourceStart + int64_t(scaled / (2 * uint64_t(length)));
}

// The part of a rectangle that lies on a surface, edges right and bottom
// outside; empty when right <= left or bottom <= top.
struct Area {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

Area VisibleArea(const Surface& surface, Rect rect) {
  return Area{std::max<int64_t>(rect.left, 0), std::max<int64_t>(rect.top, 0),
              std::min<int64_t>(int64_t(rect.left) + rect.width, surface.width),
              std::min<int64_t>(int64_t(rect.top) + rect.height, UsableRows(surface))};
}

bool IsEmptyArea(Area area) {
  return area.right <= area.left || area.bottom <= area.top;
}

// For each destination index in [first, end), the index into the copied
// source part [sourceFirst, sourceEnd), or -1 where the source lies outside.
std::vector<int64_t> IndexMap(int64_t first, int64_t end, int64_t start, int64_t length,
                              int64_t sourceStart, int64_t sourceLength, int64_t sourceFirst,
                              int64_t sourceEnd) {
  std::vector<int64_t> map;
  map.reserve(size_t(std::max<int64_t>(end - first, 0)));
  for (int64_t at = first; at < end; ++at) {
    int64_t index = SourceIndex(sourceStart, sourceLength, at - start, length);
    map.push_back(index >= sourceFirst && index < sourceEnd ? index - sourceFirst : -1);
  }
  return map;
}

// Writes the scaled rows: `columns` and `rows` give, for each pixel of the
// area, the pixel of `copy` to take, or -1 to leave it as it is.
void PaintScaled(Surface& surface, Area area, const std::vector<uint32_t>& copy, int64_t copyWidth,
                 const std::vector<int64_t>& columns, const std::vector<int64_t>& rows) {
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] < 0) continue;
    const uint32_t* from = copy.data() + size_t(rows[row]) * size_t(copyWidth);
    uint32_t* to = surface.pixels.data() + size_t(area.top + int64_t(row)) * size_t(surface.width) +
                   size_t(area.left);
    for (size_t column = 0; column < columns.size(); ++column) {
      if (columns[column] >= 0) to[column] = from[columns[column]];
    }
    surface.dirty = true;
  }
}

// Clips and combines one block; false when nothing of it lies on both
// surfaces.
bool TransferBlock(Surface& destination, Block block, const Surface& source, RasterOp op) {
  if (!ClipBlock(block, destination, source)) return false;
  if (&destination == &source && BlocksOverlap(block)) {
    const std::vector<uint32_t> copy = CopyOfSource(block, source);
    CombineRows(destination, block, copy.data(), size_t(block.width), op);
  } else {
    const uint32_t* from =
        source.pixels.data() + size_t(block.sourceY) * size_t(source.width) + size_t(block.sourceX);
    CombineRows(destination, block, from, size_t(source.width), op);
  }
  return true;
}

void MarkDrawn(Surface& destination) {
  destination.dirty = true;
  // Drawing loops that handle no events still reach the screen.
  if (destination.shown && destination.visible) PresentIfDue();
}

// The map view's cells are 4 pixels wide; cells of this width get a copy of
// their own.
constexpr size_t kCommonCellWidth = 4;

// The grid's cells: where the first one lands, their size, and how many make
// a column.
struct CellGrid {
  int64_t x = 0;
  int64_t y = 0;
  int64_t cellWidth = 0;
  int64_t cellHeight = 0;
  size_t rows = 0;
};

bool Inside(int64_t start, int64_t length, int64_t limit) {
  return start >= 0 && start + length <= limit;
}

// Whether a cell needs no clipping: both its rectangles lie wholly on their
// surfaces.
bool LiesWhollyOn(const Block& cell, const Surface& destination, const Surface& source) {
  return Inside(cell.x, cell.width, destination.width) &&
         Inside(cell.y, cell.height, UsableRows(destination)) &&
         Inside(cell.sourceX, cell.width, source.width) &&
         Inside(cell.sourceY, cell.height, UsableRows(source));
}

// Copies an unclipped cell row by row. With kWidth the row length is known
// when compiling, so each row is a few plain moves rather than a call; 0
// takes the cell's own width.
template <size_t kWidth>
void CopyCell(Surface& destination, const Block& cell, const Surface& source) {
  const size_t bytes = (kWidth != 0 ? kWidth : size_t(cell.width)) * sizeof(uint32_t);
  uint32_t* to =
      destination.pixels.data() + size_t(cell.y) * size_t(destination.width) + size_t(cell.x);
  const uint32_t* from =
      source.pixels.data() + size_t(cell.sourceY) * size_t(source.width) + size_t(cell.sourceX);
  for (int64_t row = 0; row < cell.height; ++row) {
    std::memcpy(to, from, bytes);
    to += destination.width;
    from += source.width;
  }
}

// A grid drawn from its own surface: each cell through the clipped transfer,
// in the order the corners are listed, so that a cell reads what the cells
// before it wrote. True when any pixel was written.
bool TransferCellsInOrder(Surface& surface, const CellGrid& grid, std::span<const Point> corners) {
  bool touched = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Block cell{grid.x + int64_t(i / grid.rows) * grid.cellWidth,
                     grid.y + int64_t(i % grid.rows) * grid.cellHeight,
                     grid.cellWidth,
                     grid.cellHeight,
                     corners[i].x,
                     corners[i].y};
    touched = TransferBlock(surface, cell, surface, RasterOp::Copy) || touched;
  }
  return touched;
}

// Row of cells by row of cells, so that the destination is written from top
// to bottom; cells over an edge of either surface go through the clipped
// transfer. True when any pixel was written.
template <size_t kWidth>
bool CopyCells(Surface& destination, const CellGrid& grid, std::span<const Point> corners,
               const Surface& source) {
  bool touched = false;
  Block cell{grid.x, grid.y, grid.cellWidth, grid.cellHeight, 0, 0};
  for (size_t row = 0; row < std::min(grid.rows, corners.size()); ++row) {
    cell.x = grid.x;
    for (size_t i = row; i < corners.size(); i += grid.rows) {
      cell.sourceX = corners[i].x;
      cell.sourceY = corners[i].y;
      if (LiesWhollyOn(cell, destination, source)) {
        CopyCell<kWidth>(destination, cell, source);
        touched = true;
      } else {
        touched = TransferBlock(destination, cell, source, RasterOp::Copy) || touched;
      }
      cell.x += grid.cellWidth;
    }
    cell.y += grid.cellHeight;
  }
  return touched;
}

// Copies the grid's cells; the order matters only when the grid is drawn
// from its own surface.
bool TransferCells(Surface& destination, const CellGrid& grid, std::span<const Point> corners,
                   const Surface& source) {
  if (&destination == &source) return TransferCellsInOrder(destination, grid, corners);
  if (grid.cellWidth == int64_t(kCommonCellWidth)) {
    return CopyCells<kCommonCellWidth>(destination, grid, corners, source);
  }
  return CopyCells<0>(destination, grid, corners, source);
}

}  // namespace

void BlockTransfer(Surface& destination, int x, int y, int width, int height, const Surface& source,
                   int sourceX, int sourceY, RasterOp op) {
  if (TransferBlock(destination, Block{x, y, width, height, sourceX, sourceY}, source, op)) {
    MarkDrawn(destination);
  }
}

void CellGridTransfer(Surface& destination, int x, int y, int cellWidth, int cellHeight, int rows,
                      std::span<const Point> sourceCorners, const Surface& source) {
  if (cellWidth <= 0 || cellHeight <= 0 || rows <= 0) return;
  const CellGrid grid{x, y, cellWidth, cellHeight, size_t(rows)};
  if (TransferCells(destination, grid, sourceCorners, source)) MarkDrawn(destination);
}

// Destination pixels whose source lies outside the surface are left as they
// are; the source is read from a copy so the two rectangles may overlap.
void StretchTransfer(Surface& surface, Rect destination, Rect source) {
  if (destination.IsEmpty() || source.IsEmpty()) return;
  const Area from = VisibleArea(surface, source);
  const Area to = VisibleArea(surface, destination);
  if (IsEmptyArea(from) || IsEmptyArea(to)) return;
  const int64_t copyWidth = from.right - from.left;
  const std::vector<uint32_t> copy =
      CopyOfSource(Block{0, 0, copyWidth, from.bottom - from.top, from.left, from.top}, surface);
  const std::vector<int64_t> columns =
      IndexMap(to.left, to.right, destination.left, destination.width, source.left, source.width,
               from.left, from.right);
  const std::vector<int64_t> rows = IndexMap(to.top, to.bottom, destination.top, destination.height,
                                             source.top, source.height, from.top, from.bottom);
  PaintScaled(surface, to, copy, copyWidth, columns, rows);
}
