// The gun painter's materials: walnut with its grain, blued and bright
// steel, case colouring, checkering and engraving. Each fills or decorates
// the current path and leaves it in place, so the part can be outlined after.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgb.h"
#include "scenery/guns/GunDesigns.h"

// Grain lines run from the `from` edge (x, top..bottom) to the `to` edge,
// spreading or gathering with the shape of the wood.
struct WoodGrain {
  double fromX, fromTop, fromBottom;
  double toX, toTop, toBottom;
};

// `pixel` is the size of one screen pixel in the drawing's units.
void FillWalnut(cairo_t* cr, const GunDesign& design, const WoodGrain& grain, uint32_t seed,
                double pixel);

// A round steel part (barrel, magazine tube) lying between `top` and
// `bottom`: a bright stripe where the light from above catches it.
void FillRoundSteel(cairo_t* cr, double top, double bottom, MetalFinish finish);

// A flat steel side (receiver, action), lit from the upper left.
void FillFlatSteel(cairo_t* cr, double left, double top, double right, double bottom,
                   MetalFinish finish, uint32_t seed);

// A thin dark line round the current path, then the path is cleared.
void OutlineGunPart(cairo_t* cr, double pixel);

// Fine diamond checkering cut into the wood inside the current path.
void CutCheckering(cairo_t* cr, double spacing, double pixel);

// Scrollwork inside the current path, curls spread over the box given.
void EngraveScrolls(cairo_t* cr, double left, double top, double right, double bottom,
                    MetalFinish finish, uint32_t seed, double pixel);

// Keeps the current path, clips to it while `paint` draws, then restores it.
template <typename Paint>
void PaintInsidePath(cairo_t* cr, Paint paint) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  paint();
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}
