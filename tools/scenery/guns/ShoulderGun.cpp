#include "scenery/guns/ShoulderGun.h"

#include "scenery/guns/ShoulderGunParts.h"

namespace {

// The bead stands this many pixels above the sight line at the muzzle.
constexpr double kBeadHeight = 5.4;

}  // namespace

void PaintShoulderGun(cairo_t* cr, int gun, Spot sight) {
  ShoulderFrame frame = MakeShoulderFrame(gun, Spot{sight.x, sight.y + kBeadHeight});
  cairo_save(cr);
  PaintShoulderMagazine(cr, frame);
  PaintShoulderForend(cr, frame);
  PaintShoulderBarrels(cr, frame);
  PaintShoulderReceiver(cr, frame);
  PaintShoulderStock(cr, frame);
  if (IsDouble(frame)) PaintDoubleTopStrap(cr, frame);
  PaintShoulderBead(cr, sight);
  cairo_restore(cr);
}
