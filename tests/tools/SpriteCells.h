// The hunter's and the dog's sprite cells on the sheets art/hs01.bmp ..
// hs04.bmp: where a cell's image and mask lie, the figure a mask cuts out,
// and where its pixels lie in the figure's own frame.
#pragma once

#include <cstdint>
#include <vector>

#include "state/SheetLayout.h"
#include "support/Pictures.h"

constexpr int kWalkFrames = 8;
constexpr int kFacings = 8;

// A block of sprite cells: cell (frame, facing) has its image at
// (left + frame * size, facing * size) and its mask `maskTop` lower. The
// figure in a cell stands on the cell's middle.
struct SpriteBlock {
  const char* name;
  int left;
  int size;
  int maskTop;
};

constexpr SpriteBlock kHunterCells{"hunter", 0, sheet::kHunterSize, sheet::kHunterMaskOffset};
constexpr SpriteBlock kDogCells{"dog", sheet::kDogSheetLeft, sheet::kDogSize,
                                sheet::kDogMaskOffset};

// The cell's colours, row by row.
std::vector<uint32_t> CellImage(const Picture& sheet, SpriteBlock block, int frame, int facing);
std::vector<uint32_t> CellMask(const Picture& sheet, SpriteBlock block, int frame, int facing);

// Which of the cell's pixels, row by row, the mask keeps for the figure.
using Figure = std::vector<bool>;
Figure FigureIn(const Picture& sheet, SpriteBlock block, int frame, int facing);

// A pixel's centre seen from the figure's middle in its own frame: `ahead`
// along the way it faces, `right` across to its right. Facing 0 is north
// (up the screen), each next facing 45 degrees clockwise.
struct FigureSpot {
  double ahead = 0.0;
  double right = 0.0;
};
FigureSpot SpotInFigure(SpriteBlock block, int facing, int x, int y);

// The cell pixel (as an index, row by row) `distance` pixels straight ahead
// of the figure's middle, or behind it when `distance` is negative; -1 when
// that lies outside the cell.
int PixelAhead(SpriteBlock block, int facing, int distance);
