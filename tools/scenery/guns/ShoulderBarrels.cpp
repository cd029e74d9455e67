// The barrels seen from behind: a single tapering tube with its rib, or the
// double's pair with the rib laid in the valley between them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"
#include "scenery/guns/ShoulderGunParts.h"
#include "scenery/guns/ShoulderLooks.h"

namespace {

// Each barrel is lofted through kBarrelStations + 1 rings, so 17 rings run from breech to muzzle
// with the taper sampled between them.
constexpr int kBarrelStations = 16;
constexpr int kRoundPoints = 28;
// Inches along z between the starts of neighbouring rib posts.
constexpr double kPostSpacing = 1.2;

Solid BarrelSolid(const ShoulderFrame& frame, double side) {
  Section round = EllipseSection(1, 1, kRoundPoints);
  Solid barrel;
  for (int station = 0; station <= kBarrelStations; ++station) {
    double z = frame.breech + (frame.muzzle - frame.breech) * station / kBarrelStations;
    double radius = BarrelRadius(frame, z);
    barrel.rings.push_back(PlaceSection(
        round, Point3{side * BarrelAxisX(frame, z), BarrelAxisY(frame, z), z}, radius, radius));
  }
  barrel.closedStart = true;
  barrel.closedEnd = true;
  return barrel;
}

// A straight bar along the barrel from `from` to `to`, its section placed
// at each station by `section`.
template <typename SectionAt>
Solid BarAlong(double from, double to, int stations, SectionAt section) {
  // `stations` must be at least 1. The bar gets stations + 1 rings, evenly spaced from `from` to
  // `to`, and may run in either direction.
  Solid bar;
  for (int station = 0; station <= stations; ++station)
    bar.rings.push_back(section(from + (to - from) * station / stations));
  bar.closedStart = true;
  bar.closedEnd = true;
  return bar;
}

// The crown's bright rim where the light catches the muzzle.
void PaintMuzzleRim(cairo_t* cr, const ShoulderFrame& frame, const Solid& barrel) {
  std::vector<Spot> rim;
  // The along coordinate is counted in rings, so the last ring index marks the muzzle end.
  double last = double(barrel.rings.size() - 1);
  // Only the fractions 0.55 to 1.0 of the way round get the highlight, which makes an arc on one
  // side rather than the whole rim.
  for (double around = 0.55; around <= 1.0; around += 0.02) rim.push_back(Spot{last, around});
  SurfaceLinePath(cr, frame.camera, barrel, rim);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 0.8, 0.86, 0.98, 0.5);
  cairo_stroke(cr);
}

void PaintBarrel(cairo_t* cr, const ShoulderFrame& frame, double side) {
  // The solid is built before the paint call so that the rim callback draws on the same rings that
  // were painted.
  Solid barrel = BarrelSolid(frame, side);
  PaintSolid(cr, frame.camera, barrel, SteelLook(MetalFinish::Blued),
             [&] { PaintMuzzleRim(cr, frame, barrel); });
}

Ring RibRing(double z, double halfWidth, double top, double bottom) {
  // The ring is centred on x = 0 at depth z and spans y from `top` to `bottom`. Since y grows
  // downward, 0 is the sight line and larger values reach down toward the barrel.
  return PlaceSection(BoxSection(halfWidth, top, bottom, 0.02, 0.02), Point3{0, 0, z});
}

// Posts between the barrel and the sighting plane; the barrel shows between
// them.
void PaintRibPosts(cairo_t* cr, const ShoulderFrame& frame) {
  // For a single barrel the top of the barrel lies at y = RibHeight, because BarrelAxisY is
  // RibHeight plus the radius. Each post spans from 0.06 down to 0.06 past that point. It
  // therefore starts under the ventilated strip (0 to 0.07) and sinks into the barrel.
  double ribHeight = RibHeight(*frame.design);
  // Posts start 0.8 in from each end and repeat every kPostSpacing, each one a 0.3 in block of two
  // rings. With the breech at 32 and a 28 in barrel they begin at 32.8, 34.0 and 35.2, and they
  // stop before 59.2.
  for (double z = frame.breech + 0.8; z < frame.muzzle - 0.8; z += kPostSpacing) {
    Solid post = BarAlong(z, z + 0.3, 1,
                          [&](double at) { return RibRing(at, 0.11, 0.06, ribHeight + 0.06); });
    PaintSolid(cr, frame.camera, post, SteelLook(MetalFinish::Blued));
  }
}

// The matting on a rib's top that keeps the sun from glaring in the eye.
void PaintMatting(cairo_t* cr, const ShoulderFrame& frame, const Solid& rib) {
  // The fixed seed gives the same 700 dots on every paint.
  Random random = MakeRandom(6101);
  double last = double(rib.rings.size() - 1);
  for (int dot = 0; dot < 700; ++dot) {
    SurfaceSpot spot = SurfaceAt(rib, NextBetween(random, 0, last), NextBetween(random, -0.1, 0.1));
    // Dots on faces turned away from the eye are skipped, so the matting shows only where the top
    // of the rib is visible.
    if (!FacesEye(frame.camera, spot)) continue;
    Spot at = Project(frame.camera, spot.at);
    // Each dot is added to one path, and the whole set is filled once below.
    cairo_rectangle(cr, at.x, at.y, 0.8, 0.8);
  }
  cairo_set_source_rgba(cr, 0.05, 0.06, 0.08, 0.45);
  cairo_fill(cr);
}

void PaintRib(cairo_t* cr, const ShoulderFrame& frame, double top, double bottom, double halfWidth,
              bool matted) {
  // The rib starts 0.05 in behind the breech and stops 0.25 in short of the muzzle.
  Solid rib = BarAlong(frame.breech - 0.05, frame.muzzle - 0.25, 10,
                       [&](double z) { return RibRing(z, halfWidth, top, bottom); });
  PaintSolid(cr, frame.camera, rib, SteelLook(MetalFinish::Blued), [&] {
    // The matting is drawn from PaintSolid's callback, so it works from the same rib solid.
    if (matted) PaintMatting(cr, frame, rib);
  });
}

// A small mid-bead halfway along a ventilated rib.
void PaintMiddleBead(cairo_t* cr, const ShoulderFrame& frame) {
  // y = -0.04 lifts the bead just above the sight line, halfway between breech and muzzle.
  Point3 bead{0, -0.04, (frame.breech + frame.muzzle) / 2};
  Spot at = Project(frame.camera, bead);
  // The 1.4 px floor keeps the bead visible when 0.05 in projects smaller than that at its depth.
  double radius = std::max(1.4, ApparentSize(frame.camera, bead, 0.05));
  // The dark disc is 0.7 px wider and is painted first, which leaves an outline round the lighter
  // bead painted over it.
  cairo_arc(cr, at.x, at.y, radius + 0.7, 0, 2 * std::numbers::pi);
  cairo_set_source_rgb(cr, 0.07, 0.05, 0.04);
  cairo_fill(cr);
  cairo_arc(cr, at.x, at.y, radius, 0, 2 * std::numbers::pi);
  cairo_set_source_rgb(cr, 0.85, 0.86, 0.88);
  cairo_fill(cr);
}

void PaintSingleBarrel(cairo_t* cr, const ShoulderFrame& frame) {
  // Parts are painted back to front: barrel, then posts, then rib strip, then bead, each one laid
  // over the last.
  PaintBarrel(cr, frame, 0);
  double ribHeight = RibHeight(*frame.design);
  // Plain and BetweenBarrels leave the bare barrel, and ribHeight is used only by the Matted case.
  switch (frame.design->rib) {
    case RibKind::Ventilated:
      PaintRibPosts(cr, frame);
      PaintRib(cr, frame, 0, 0.07, 0.16, false);
      PaintMiddleBead(cr, frame);
      break;
    case RibKind::Matted:
      // The matted rib is one solid strip from the sight line down to 0.06 into the top of the
      // barrel, rather than posts under a thin strip.
      PaintRib(cr, frame, 0, ribHeight + 0.06, 0.17, true);
      break;
    case RibKind::Plain:
    case RibKind::BetweenBarrels:
      break;
  }
}

double MagazineRadius(const ShoulderFrame& frame) {
  return frame.design->breechDiameter * 0.43;
}

double MagazineAxisY(const ShoulderFrame& frame, double z) {
  // The barrel's underside is its axis plus its radius, since y grows downward. Adding the
  // magazine's own radius makes the tube touch the barrel, and the 0.03 tucks it in so no gap
  // shows. With a breech diameter of 0.8 the tube's radius is 0.344.
  return BarrelAxisY(frame, z) + BarrelRadius(frame, z) + MagazineRadius(frame) - 0.03;
}

Solid MagazinePiece(const ShoulderFrame& frame, double from, double to, double radius) {
  Section round = EllipseSection(1, 1, kRoundPoints);
  // The tube has seven rings, and its axis follows MagazineAxisY at each z, so the tube tracks the
  // barrel's taper.
  return BarAlong(from, to, 6, [&](double z) {
    return PlaceSection(round, Point3{0, MagazineAxisY(frame, z), z}, radius, radius);
  });
}

// The cap's knurling, rings round it to grip by.
void KnurlCap(cairo_t* cr, const ShoulderFrame& frame, const Solid& cap) {
  double last = double(cap.rings.size() - 1);
  // Seven grip rings sit at 0.15 to 0.75 of the cap's length, each taken the whole way round.
  for (double along = 0.15; along < 0.8; along += 0.1) {
    std::vector<Spot> ring;
    for (double around = 0; around <= 1.0; around += 0.03)
      ring.push_back(Spot{along * last, around});
    SurfaceLinePath(cr, frame.camera, cap, ring);
  }
  // All the rings are in one path and are stroked together.
  cairo_set_line_width(cr, 0.7);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_stroke(cr);
}

// The lug that ties the barrel to the end of the magazine.
void PaintBarrelHanger(cairo_t* cr, const ShoulderFrame& frame, double z) {
  double halfWidth = MagazineRadius(frame) * 0.85;
  // The lug is a 0.6 in box reaching down from the barrel's axis to the magazine's axis, so it
  // fills the joint between the two tubes.
  Solid hanger = BarAlong(z, z + 0.6, 1, [&](double at) {
    return PlaceSection(
        BoxSection(halfWidth, BarrelAxisY(frame, at), MagazineAxisY(frame, at), 0.05, 0.05),
        Point3{0, 0, at});
  });
  PaintSolid(cr, frame.camera, hanger, SteelLook(MetalFinish::Blued));
}

}  // namespace

void PaintShoulderMagazine(cairo_t* cr, const ShoulderFrame& frame) {
  double length = frame.design->magazineLength;
  // A zero or negative magazine length draws no magazine at all.
  if (length <= 0) return;
  // Take the breech at 32 and a 20 in magazine. The tube runs from 32 to 51.1 and the hanger from
  // 50.3 to 50.9. The cap runs from 51.1 to 52 and has 8% more radius.
  double end = frame.breech + length;
  double radius = MagazineRadius(frame);
  PaintSolid(cr, frame.camera, MagazinePiece(frame, frame.breech, end - 0.9, radius),
             SteelLook(MetalFinish::Blued));
  PaintBarrelHanger(cr, frame, end - 1.7);
  Solid cap = MagazinePiece(frame, end - 0.9, end, radius * 1.08);
  PaintSolid(cr, frame.camera, cap, SteelLook(MetalFinish::Blued),
             [&] { KnurlCap(cr, frame, cap); });
}

void PaintShoulderBarrels(cairo_t* cr, const ShoulderFrame& frame) {
  // Single barrels take their rib from the design, while the double always gets a matted rib of
  // its own.
  if (!IsDouble(frame)) {
    PaintSingleBarrel(cr, frame);
    return;
  }
  PaintBarrel(cr, frame, 1);
  PaintBarrel(cr, frame, -1);
  // The double's rib spans y from 0 to 0.22. Its barrels' tops sit at 0.1, so the strip drops down
  // into the valley between the tubes.
  PaintRib(cr, frame, 0, 0.22, 0.12, true);
}

void PaintShoulderBead(cairo_t* cr, Spot top) {
  constexpr double kRadius = 3.0;
  // The bead is drawn in screen pixels and is not projected. Its centre sits kRadius - 0.6 below
  // `top`, so the ivory disc rises 0.6 px above `top` and the dark rim rises 0.9 px further.
  Spot centre{top.x, top.y + kRadius - 0.6};
  cairo_arc(cr, centre.x, centre.y, kRadius + 0.9, 0, 2 * std::numbers::pi);
  cairo_set_source_rgb(cr, 0.08, 0.05, 0.03);
  cairo_fill(cr);
  cairo_pattern_t* ivory =
      cairo_pattern_create_radial(centre.x - 1.0, centre.y - 1.1, 0, centre.x, centre.y, kRadius);
  AddColourStop(ivory, 0.0, HexColour(0xFFFBEA));
  AddColourStop(ivory, 1.0, HexColour(0xB8A070));
  cairo_arc(cr, centre.x, centre.y, kRadius, 0, 2 * std::numbers::pi);
  cairo_set_source(cr, ivory);
  cairo_fill(cr);
  // The pattern is released once the fill is done.
  cairo_pattern_destroy(ivory);
}
