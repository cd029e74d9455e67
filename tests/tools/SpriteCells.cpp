/*
 * Locates a sprite cell on a sheet picture and places its pixels in the figure's own frame.
 * CellImage and CellMask cut a size-by-size square whose column is left + frame*size and whose row
 * is facing*size, with the mask maskTop rows lower. FigureIn marks black mask pixels as kept.
 * SpotInFigure and PixelAhead both rely on HeadingOf, which turns a facing into a unit step with y
 * growing downwards, so facing 0 points up the screen and facing 2 points right.
 */
#include "tools/SpriteCells.h"

#include <cmath>
#include <numbers>

namespace {

constexpr uint32_t kBlack = 0x000000;

// The way a facing looks, as a unit step on the screen (y grows downwards).
struct Heading {
  double x;
  double y;
};

Heading HeadingOf(int facing) {
  double angle = facing * std::numbers::pi / 4;
  return Heading{std::sin(angle), -std::cos(angle)};
}

}  // namespace

std::vector<uint32_t> CellImage(const Picture& sheet, SpriteBlock block, int frame, int facing) {
  return sheet.Area(block.left + frame * block.size, facing * block.size, block.size, block.size);
}

std::vector<uint32_t> CellMask(const Picture& sheet, SpriteBlock block, int frame, int facing) {
  return sheet.Area(block.left + frame * block.size, facing * block.size + block.maskTop,
                    block.size, block.size);
}

Figure FigureIn(const Picture& sheet, SpriteBlock block, int frame, int facing) {
  std::vector<uint32_t> mask = CellMask(sheet, block, frame, facing);
  Figure figure(mask.size());
  for (size_t i = 0; i < mask.size(); ++i) figure[i] = mask[i] == kBlack;
  return figure;
}

FigureSpot SpotInFigure(SpriteBlock block, int facing, int x, int y) {
  Heading heading = HeadingOf(facing);
  double middle = block.size / 2.0;
  // Adding 0.5 measures from the pixel's centre, and middle is the cell's centre. The two dot
  // products project the offset onto the heading and onto the heading turned clockwise.
  double dx = x + 0.5 - middle, dy = y + 0.5 - middle;
  // To the figure's right is the heading turned a quarter clockwise.
  return FigureSpot{dx * heading.x + dy * heading.y, dx * -heading.y + dy * heading.x};
}

int PixelAhead(SpriteBlock block, int facing, int distance) {
  Heading heading = HeadingOf(facing);
  double middle = block.size / 2.0;
  // Flooring picks the pixel that contains the point. For a size of 32, facing 0 and distance 3,
  // the point is (16, 13), which gives index 13*32 + 16.
  int x = int(std::floor(middle + heading.x * distance));
  int y = int(std::floor(middle + heading.y * distance));
  if (x < 0 || y < 0 || x >= block.size || y >= block.size) return -1;
  return y * block.size + x;
}
