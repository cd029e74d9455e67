/*
 * Turns a gun number into a design, a scale and a placement in a box, then paints that gun's parts
 * in a fixed order. PlaceGun picks one uniform scale from the gun's length and depth, and
 * ApplyPlacement turns that into a cairo transform so every part painter works in the gun's own
 * inches. The pixel size passed to the parts is the inverse of that scale, so outlines stay about
 * one screen pixel wide. Later parts paint over earlier ones, so the receiver covers the front of
 * the stock and the breech of the barrels.
 */
#include "scenery/guns/GunModels.h"

#include <algorithm>

#include "scenery/guns/GunDesigns.h"
#include "scenery/guns/GunParts.h"

namespace {

// Indexed by gun - 1 after ValidGun, so it needs one entry for each number from 1 to 6.
constexpr const char* kNames[] = {"12 Gauge Pump",  "16 Gauge Semi-Auto",
                                  "20 Gauge Pump",  "28 Gauge Semi-Auto",
                                  ".410 Bore Pump", "Side-by-Side Double"};

// Any number outside 1..6, such as 0 or 7, falls back to gun 1.
int ValidGun(int gun) {
  return gun >= 1 && gun <= 6 ? gun : 1;
}

struct GunPlacement {
  double scale;  // pixels per inch
  double left;   // where the butt lies for MuzzleRight
  double top;    // where the top of the gun lies
};

// Taking the smaller ratio makes the gun fit both ways, with slack on the other axis. For a 400 by
// 60 box and a gun 50 long and 10 deep, the ratios are 8 and 6, so the scale is 6, the gun is 300
// wide, and it starts 150 left of the box's centre.
GunPlacement PlaceGun(const GunDesign& design, Box box) {
  double length = GunLength(design);
  double depth = GunBottom(design) - GunTop(design);
  double scale = std::min(box.width / length, box.height / depth);
  return GunPlacement{scale, box.CentreX() - length * scale / 2, box.CentreY() - depth * scale / 2};
}

// From the gun's inches to the picture: butt left, sight line level.
void ApplyPlacement(cairo_t* cr, const GunDesign& design, const GunPlacement& place,
                    GunFacing facing) {
  double length = GunLength(design) * place.scale;
  bool mirrored = facing == GunFacing::MuzzleLeft;
  // When mirrored, the origin moves to the right end and the negated x scale makes inch 0, the
  // butt, land there. GunTop is shifted onto place.top.
  cairo_translate(cr, mirrored ? place.left + length : place.left,
                  place.top - GunTop(design) * place.scale);
  cairo_scale(cr, mirrored ? -place.scale : place.scale, place.scale);
}

}  // namespace

GunModel GetGunModel(int gun) {
  gun = ValidGun(gun);
  const GunDesign& design = GetGunDesign(gun);
  // The double holds two shells and every repeater three. Depth is measured exactly as in
  // PlaceGun.
  return GunModel{kNames[gun - 1], design.action == GunAction::Double ? 2 : 3, GunLength(design),
                  GunBottom(design) - GunTop(design)};
}

void PaintGun(cairo_t* cr, int gun, Box box, GunFacing facing) {
  const GunDesign& design = GetGunDesign(ValidGun(gun));
  GunPlacement place = PlaceGun(design, box);
  double pixel = 1.0 / place.scale;
  cairo_save(cr);
  ApplyPlacement(cr, design, place, facing);
  // The material fills act on the current path, so any path the caller left open would be painted
  // as part of the stock.
  cairo_new_path(cr);
  // This order sets what lies on top: the receiver comes after the stock, barrels and forend so
  // that it covers their ends.
  PaintGunStock(cr, design, pixel);
  PaintGunTriggers(cr, design, pixel);
  PaintGunMagazine(cr, design, pixel);
  PaintGunBarrels(cr, design, pixel);
  PaintGunForend(cr, design, pixel);
  PaintGunReceiver(cr, design, pixel);
  PaintGunBead(cr, design, pixel);
  cairo_restore(cr);
}
