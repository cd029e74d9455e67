/*
 * Paints the lodge wall in layers: boards 64 wide above the rail, a darker wainscot of 80-wide
 * boards below, then the rail's shadow, then the rail over the seam, each layer on its own seed.
 */
#include "LodgeWall.h"

#include "Panels.h"
#include "Rgb.h"
#include "Shadow.h"
#include "Textures.h"

namespace {

constexpr double kRailHeight = 14.0;
constexpr WoodColours kWallWood{HexColour(0x8C5D34), HexColour(0x4B2A14)};
constexpr WoodColours kWainscotWood{HexColour(0x6A4224), HexColour(0x301A0B)};

}  // namespace

void PaintLodgeWall(cairo_t* cr, Box area, double railTop, uint32_t seed) {
  if (railTop >= area.Bottom()) {
    PaintWoodPanelling(cr, area, 64.0, seed, kWallWood);
    return;
  }
  PaintWoodPanelling(cr, Box{area.left, area.top, area.width, railTop - area.top}, 64.0, seed,
                     kWallWood);
  PaintWoodPanelling(cr, Box{area.left, railTop, area.width, area.Bottom() - railTop}, 80.0,
                     seed + 1, kWainscotWood);
  Box rail{area.left, railTop, area.width, kRailHeight};
  // The shadow falls 4 px straight down, onto the wainscot.
  DrawBoxShadow(cr, rail, 0, SoftShadow{0, 4, 4, 0.5});
  PaintWoodRail(cr, rail, seed + 2, kWallWood);
}
