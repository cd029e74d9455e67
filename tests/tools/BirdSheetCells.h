// The flying bird sheets art/bs1.bmp .. bs10.bmp as the tests read them:
// where each cell lies, the sheet as the shooting scene shows it (scaled so
// that a cell is the birds' drawn size), and the shapes measured in a cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/Pictures.h"

namespace birdsheet {

constexpr int kSpecies = 10;
constexpr int kSheetWidth = 1152;
constexpr int kSheetHeight = 1024;
constexpr int kCell = 64;
constexpr int kWingFrames = 9;
constexpr int kFallFrames = 4;
constexpr int kRightHalf = 576;
constexpr int kMaskTop = 512;
constexpr int kRowsPerPlumage = 4;
constexpr int kClimbRows = 3;
constexpr int kShallowClimb = 2;
constexpr int kFallRow = 3;
// The shot is tested against this square at the cell's top-left corner,
// which the game shows 48 to 66 pixels wide by the covey's distance.
constexpr int kHitBox = 40;
constexpr int kSmallestCell = 48;
constexpr int kLargestCell = 66;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

std::string SheetFile(int species);
std::vector<BuiltFile> Sheets();

// One cell of the sheet: `row` 0..3 within the plumage's group (three
// climbs, then the fall), `frame` counted within its half.
struct Cell {
  int plumage = 0;
  int row = 0;
  bool flyingRight = false;
  int frame = 0;

  int Left() const { return (flyingRight ? kRightHalf : 0) + frame * kCell; }
  int Top() const { return (plumage * kRowsPerPlumage + row) * kCell; }
  Cell Facing(bool right) const { return Cell{plumage, row, right, frame}; }
  Cell Frame(int other) const { return Cell{plumage, row, flyingRight, other}; }
  Cell Plumage(int other) const { return Cell{other, row, flyingRight, frame}; }
  std::string Name() const;
};

int FramesInRow(int row);
// Every cell that holds a bird, and the first frame of every row of them.
std::vector<Cell> BirdCells();
std::vector<Cell> BirdRows();
// The frames of the row that `first` begins.
std::vector<Cell> FramesOf(Cell first);

// A cell's colours row by row, on the sheet as written (64-pixel cells).
using Pixels = std::vector<uint32_t>;
Pixels ImageOf(const Picture& sheet, Cell cell);
Pixels MaskOf(const Picture& sheet, Cell cell);

// The sheet as the shooting scene shows it with cells `size` pixels wide:
// scaled by the scene's own filter, its masks sharpened to black and white.
Picture ShownSheet(const Picture& sheet, int size);

// Which pixels of a square the bird covers, row by row.
struct Shape {
  int size = 0;
  std::vector<bool> covered;

  bool At(int x, int y) const;  // false outside the square
  int Count() const;
};

// One cell as the scene draws it: where the bird is, and its colours.
struct ShownCell {
  Shape bird;
  Pixels colours;

  uint32_t Colour(int x, int y) const { return colours[size_t(y * bird.size + x)]; }
};

// The cell of a sheet shown with `size`-pixel cells (as ShownSheet gives).
ShownCell CellOf(const Picture& shown, int size, Cell cell);

// The pixels covered in every one of the shapes: a flying bird's body,
// head and tail, which stay put while the wings beat.
Shape CoveredByAll(const std::vector<Shape>& shapes);
// The pixels with the shape all round them for `depth` pixels: drops the
// thin parts (neck, tail streamers, wing edges) and keeps the body.
Shape Inside(const Shape& shape, int depth);
// Pixels in one shape and not the other, either way round.
int Differing(const Shape& one, const Shape& other);

// Where a shape lies: its bounding box and the mean of its pixels.
struct Extent {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  double middleX = 0;
  double middleY = 0;
  int count = 0;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};
Extent ExtentOf(const Shape& shape);

}  // namespace birdsheet
