/*
 * Finds, cuts and measures cells of the bird sheets for the tests. Cell turns plumage, row, facing
 * and frame into a pixel origin, and the list functions enumerate rows and their frames. ImageOf
 * and MaskOf cut a cell's colours and the mask kMaskTop pixels below it. ShownSheet scales a copy
 * with the scene's own filter, CellOf cuts a scaled cell into colours and a Shape, and the Shape
 * helpers intersect, erode, compare and measure those shapes.
 */
#include "tools/BirdSheetCells.h"

#include <algorithm>

#include "platform/PlatformTypes.h"
#include "shooting/SheetScaling.h"

namespace birdsheet {

std::string SheetFile(int species) {
  // For example, species 3 gives "art/bs3.bmp".
  return "art/bs" + std::to_string(species) + ".bmp";
}

std::vector<BuiltFile> Sheets() {
  std::vector<BuiltFile> sheets;
  // The label "species N" is parsed back after its space by MeasuresOf.
  for (int species = 1; species <= kSpecies; ++species)
    sheets.push_back({"species " + std::to_string(species), SheetFile(species)});
  return sheets;
}

std::string Cell::Name() const {
  return "plumage " + std::to_string(plumage) + " row " + std::to_string(row) +
         (flyingRight ? " right" : " left") + " frame " + std::to_string(frame);
}

int FramesInRow(int row) {
  // The fall row holds 4 frames; the climbs hold 9.
  return row == kFallRow ? kFallFrames : kWingFrames;
}

std::vector<Cell> BirdRows() {
  std::vector<Cell> rows;
  for (int plumage = 0; plumage < 2; ++plumage)
    for (int row = 0; row < kRowsPerPlumage; ++row)
      for (bool right : {false, true}) rows.push_back(Cell{plumage, row, right, 0});
  return rows;
}

std::vector<Cell> FramesOf(Cell first) {
  std::vector<Cell> frames;
  // The frame of `first` is ignored; frames run from 0.
  for (int frame = 0; frame < FramesInRow(first.row); ++frame) frames.push_back(first.Frame(frame));
  return frames;
}

std::vector<Cell> BirdCells() {
  std::vector<Cell> cells;
  // Totals 2 × 2 × (3 × 9 + 4) = 124 cells.
  for (Cell row : BirdRows())
    for (Cell cell : FramesOf(row)) cells.push_back(cell);
  return cells;
}

Pixels ImageOf(const Picture& sheet, Cell cell) {
  return sheet.Area(cell.Left(), cell.Top(), kCell, kCell);
}

Pixels MaskOf(const Picture& sheet, Cell cell) {
  return sheet.Area(cell.Left(), cell.Top() + kMaskTop, kCell, kCell);
}

Picture ShownSheet(const Picture& sheet, int size) {
  Surface surface;
  surface.width = sheet.width;
  surface.height = sheet.height;
  surface.pixels = sheet.pixels;
  // ScaleBirdSheet rescales the surface in place; the bit depth is kept from the source.
  ScaleBirdSheet(surface, size);
  return Picture{surface.width, surface.height, sheet.bitsPerPixel, std::move(surface.pixels)};
}

bool Shape::At(int x, int y) const {
  // Bounds come first, so neighbours beyond the square read as uncovered.
  return x >= 0 && y >= 0 && x < size && y < size && covered[size_t(y * size + x)];
}

int Shape::Count() const {
  return int(std::count(covered.begin(), covered.end(), true));
}

ShownCell CellOf(const Picture& shown, int size, Cell cell) {
  // Dividing by kCell first is exact, since cells start at multiples of 64: a left of 640 at size
  // 48 becomes 10 × 48 = 480, and the mask top becomes 384.
  int left = cell.Left() / kCell * size;
  int top = cell.Top() / kCell * size;
  int maskTop = kMaskTop / kCell * size;
  ShownCell result{Shape{size, {}}, shown.Area(left, top, size, size)};
  for (uint32_t mask : shown.Area(left, top + maskTop, size, size))
    result.bird.covered.push_back(mask == kBlack);
  return result;
}

Shape CoveredByAll(const std::vector<Shape>& shapes) {
  // The list must not be empty, and every shape must share the first one's size.
  Shape all = shapes.front();
  for (const Shape& shape : shapes)
    for (size_t at = 0; at < all.covered.size(); ++at)
      all.covered[at] = all.covered[at] && shape.covered[at];
  return all;
}

Shape Inside(const Shape& shape, int depth) {
  Shape inside{shape.size, std::vector<bool>(shape.covered.size(), false)};
  for (int y = 0; y < shape.size; ++y) {
    for (int x = 0; x < shape.size; ++x) {
      bool all = true;
      // A pixel stays only if its whole (2·depth+1)-square is covered, which is 25 pixels for
      // depth 2. Pixels within `depth` of the border always drop.
      for (int dy = -depth; dy <= depth && all; ++dy)
        for (int dx = -depth; dx <= depth && all; ++dx) all = shape.At(x + dx, y + dy);
      inside.covered[size_t(y * shape.size + x)] = all;
    }
  }
  return inside;
}

int Differing(const Shape& one, const Shape& other) {
  int differing = 0;
  for (size_t at = 0; at < one.covered.size(); ++at)
    differing += one.covered[at] != other.covered[at];
  return differing;
}

Extent ExtentOf(const Shape& shape) {
  // The box starts inverted so that the first covered pixel sets all four sides; an empty shape
  // keeps count 0 and a negative Width.
  Extent extent{shape.size, shape.size, -1, -1, 0, 0, 0};
  double sumX = 0, sumY = 0;
  for (int y = 0; y < shape.size; ++y) {
    for (int x = 0; x < shape.size; ++x) {
      if (!shape.At(x, y)) continue;
      extent.left = std::min(extent.left, x), extent.right = std::max(extent.right, x);
      extent.top = std::min(extent.top, y), extent.bottom = std::max(extent.bottom, y);
      sumX += x, sumY += y, ++extent.count;
    }
  }
  // The middle is skipped when no pixel is covered, avoiding a division by zero.
  if (extent.count > 0) extent.middleX = sumX / extent.count, extent.middleY = sumY / extent.count;
  return extent;
}

}  // namespace birdsheet
