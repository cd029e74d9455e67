// The kennel dogs running straight at the viewer: head up, tongue out, one
// foreleg planted and the other lifted mid-stride, the hind legs showing
// behind. Laid out in the side view's units, the ground at y = 0.
#include <numbers>
#include <utility>
#include <vector>

#include "scenery/dogs/KennelDogCoats.h"
#include "scenery/dogs/KennelDogFringe.h"
#include "scenery/dogs/KennelDogPainting.h"

namespace {

// Everything measured once from the breed's build.
struct FrontBuild {
  double legs;    // leg length factor
  double bulk;    // width factor
  double chestY;  // centre of the chest
  double headY;   // centre of the skull
  double headWidth;
};

// Chest and head heights scale with leg length. For example, with legLength 1 the chest centre is
// at y −31 and the skull centre at −52, with the ground at 0.
FrontBuild MeasureFront(const KennelDogLook& look) {
  double legs = look.legLength;
  return FrontBuild{legs, look.bulk, -31 * legs, -31 * legs - 21, (look.skullHeight + 1.5) * 1.08};
}

void FillHindLegs(cairo_t* cr, const FrontBuild& build) {
  for (int side : {-1, 1}) {
    double x = side * 9 * build.bulk;
    // The limb runs from under the chest out to the hock and down to near the ground. It widens
    // outwards (x × 1.15) so the hind legs show either side of the chest.
    FillLimb(cr, {{x * 0.8, build.chestY + 6}, {x * 1.15, -10 * build.legs}, {x * 1.1, -4}},
             {9 * build.bulk, 5 * build.bulk, 4.5 * build.bulk});
    EllipsePath(cr, x * 1.1, -3.5, 3.2 * build.bulk, 1.8);
    cairo_fill(cr);
  }
}

// The body behind the chest, foreshortened to a broad oval.
void FillBody(cairo_t* cr, const FrontBuild& build) {
  EllipsePath(cr, 0, build.chestY - 7, 14 * build.bulk, 9);
  cairo_fill(cr);
}

void FillPlantedLeg(cairo_t* cr, const FrontBuild& build) {
  double x = -7.5 * build.bulk;
  // The planted leg is on the viewer's left and runs almost straight down to a paw resting at y
  // −2.
  FillLimb(cr, {{x, build.chestY + 2}, {x - 0.5, -12 * build.legs}, {x - 0.5, -2}},
           {9 * build.bulk, 6 * build.bulk, 5.8 * build.bulk});
  EllipsePath(cr, x - 0.5, -2.2, 3.6 * build.bulk, 2.3);
  cairo_fill(cr);
}

// The lifted foreleg comes towards the viewer, folded at the wrist.
void FillLiftedLeg(cairo_t* cr, const FrontBuild& build) {
  double x = 7.5 * build.bulk;
  // The elbow lies 12 × legs below the chest and the paw ends 8 × legs below the elbow. With legs
  // 1 and chestY −31, that puts the elbow at −19 and the paw at −11, well off the ground.
  double elbow = build.chestY + 12 * build.legs;
  FillLimb(cr, {{x, build.chestY + 2}, {x + 1.5, elbow}, {x + 1, elbow + 7 * build.legs}},
           {9 * build.bulk, 6.5 * build.bulk, 6.8 * build.bulk});
  EllipsePath(cr, x + 1, elbow + 8 * build.legs, 4 * build.bulk, 3.2);
  cairo_fill(cr);
}

void FillChest(cairo_t* cr, const FrontBuild& build) {
  EllipsePath(cr, 0, build.chestY, 12.5 * build.bulk, 11.5);
  cairo_fill(cr);
  // The same call also fills a broad neck column from above the chest to 4 below the skull centre,
  // joining chest and head.
  FillLimb(cr, {{0, build.chestY - 5}, {0, build.headY + 4}}, {19 * build.bulk, 15 * build.bulk});
}

void FillChestFringe(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build) {
  if (!look.feathered) return;
  double bottom = build.chestY + 10;
  // The fringe's base dips to a point under the middle of the chest, and its hair hangs straight
  // down 6 units.
  FillFringe(cr, {{-9 * build.bulk, bottom - 3}, {0, bottom + 1}, {9 * build.bulk, bottom - 3}},
             Spot{0, 1}, 6, look.seed + 51);
}

void FillSkullAndMuzzle(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build) {
  double width = build.headWidth;
  EllipsePath(cr, 0, build.headY, width, look.skullHeight * 0.95);
  cairo_fill(cr);
  EllipsePath(cr, 0, build.headY + 7.5, width * 0.62, look.muzzleDepth * 0.72);
  cairo_fill(cr);
}

// One ear; side -1 is on the viewer's left.
void FillFrontEar(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build, int side) {
  double width = build.headWidth;
  double top = build.headY - look.skullHeight * 0.5;
  double length = look.earLength * 1.1;
  double flap = look.earWidth * 0.55;
  double x = side * width * 0.8;
  // The five points make a lobe that is mirrored by `side`. The retriever's four-point shape is
  // wider at the top and ends in a shorter, rounder tip.
  std::vector<Spot> ear = {{x - side * flap * 0.3, top},
                           {x + side * flap * 0.9, top + length * 0.3},
                           {x + side * flap * 0.8, top + length * 0.85},
                           {x + side * flap * 0.2, top + length},
                           {x - side * flap * 0.35, top + length * 0.6}};
  if (look.ear == EarKind::Retriever) {
    ear = {{x - side * flap * 0.5, top},
           {x + side * flap * 0.9, top + length * 0.25},
           {x + side * flap * 0.3, top + length * 0.85},
           {x - side * flap * 0.4, top + length * 0.5}};
  }
  SmoothClosedPath(cr, ear);
  cairo_fill(cr);
  if (look.feathered)
    FillFringe(cr, {{x + side * flap * 0.8, top + length * 0.7}, {x, top + length * 0.98}},
               Spot{0, 1}, look.ear == EarKind::Spaniel ? 5 : 4, look.seed + 53 + side);
}

void FillHead(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build) {
  FillSkullAndMuzzle(cr, look, build);
  FillFrontEar(cr, look, build, -1);
  FillFrontEar(cr, look, build, 1);
}

// The whole front silhouette is drawn back to front in the current source. PaintFrontDog uses it
// for the outer contour and FillFrontDog uses it on its own.
void FillAll(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build) {
  FillHindLegs(cr, build);
  FillBody(cr, build);
  FillPlantedLeg(cr, build);
  FillLiftedLeg(cr, build);
  FillChest(cr, build);
  FillChestFringe(cr, look, build);
  FillHead(cr, look, build);
}

void SetMarking(cairo_t* cr, const KennelDogLook& look, double alpha = 1.0) {
  SetColour(cr, look.marking, alpha);
}

// Marks on the skull and muzzle as each breed wears them face-on.
void MarkFrontHead(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build) {
  double width = build.headWidth;
  double y = build.headY;
  // The retriever has no face marks. The setter gets two orange eye patches and a flecked muzzle.
  // The pointer, the spaniel and any other breed get a liver head with a white blaze that widens
  // over the muzzle, to 1.25 times the head width for the spaniel and 0.95 for the others.
  if (look.breed == 4) return;
  if (look.breed == 2) {
    SetMarking(cr, look);
    for (int side : {-1, 1}) {
      EllipsePath(cr, side * width * 0.45, y - 1, width * 0.42, look.skullHeight * 0.45);
      cairo_fill(cr);
    }
    SprinkleFlecks(cr, look, Box{-width * 0.5, y + 4, width, 7}, 10, 0.45, look.seed + 57);
    return;
  }
  SetMarking(cr, look);
  cairo_paint(cr);
  // The white blaze from the brow down over the muzzle.
  SetColour(cr, look.coat);
  FillLimb(cr, {{0, y - look.skullHeight}, {0, y + 1}, {0, y + 8}},
           {2.4, 3.2, width * (look.breed == 3 ? 1.25 : 0.95)});
  SprinkleFlecks(cr, look, Box{-width * 0.45, y + 5, width * 0.9, 6}, 9, 0.45, look.seed + 57);
}

void MarkFrontBody(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build) {
  switch (look.breed) {
    // Only the pointer and setter get flecks alone, the setter many more and over a larger box.
    // The spaniel gets liver shoulder patches as well, and the retriever nothing.
    case 1:
      SprinkleFlecks(cr, look, Box{-14, build.chestY - 10, 28, 40}, 22, 0.7, look.seed + 59);
      break;
    case 2:
      SprinkleFlecks(cr, look, Box{-16, build.chestY - 16, 32, 50}, 90, 0.7, look.seed + 59);
      break;
    case 3:
      // The liver blanket shows over the shoulders behind the white chest.
      SetMarking(cr, look);
      for (int side : {-1, 1}) {
        EllipsePath(cr, side * 10 * build.bulk, build.chestY - 6, 7, 9);
        cairo_fill(cr);
      }
      SprinkleFlecks(cr, look, Box{-12, build.chestY, 24, 30}, 14, 0.7, look.seed + 59);
      break;
    default:
      break;
  }
}

void PaintFace(cairo_t* cr, const KennelDogLook& look, const FrontBuild& build, double pixel) {
  double width = build.headWidth;
  double y = build.headY;
  for (int side : {-1, 1}) {
    EllipsePath(cr, side * width * 0.42, y - 1, 1.5, 1.25);
    SetColour(cr, HexColour(0x24140A));
    cairo_fill(cr);
    // The catch-light's radius never drops below 0.35 units, and it grows with `pixel` when one
    // pixel covers more of these units.
    cairo_arc(cr, side * width * 0.42 - 0.4, y - 1.5, std::max(0.35, pixel * 0.45), 0,
              2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
  }
  // Open mouth and tongue: the dog is running.
  EllipsePath(cr, 0, y + 10.5, width * 0.32, 2.2);
  SetColour(cr, HexColour(0x3A1410));
  cairo_fill(cr);
  EllipsePath(cr, 0.6, y + 12.6, 2.0, 3.0);
  SetColour(cr, HexColour(0xD86A78));
  cairo_fill(cr);
  EllipsePath(cr, 0, y + 5.5, 2.8, 1.9);
  SetColour(cr, look.nose);
  cairo_fill(cr);
}

}  // namespace

void FillFrontDog(cairo_t* cr, const KennelDogLook& look) {
  FillAll(cr, look, MeasureFront(look));
}

void PaintFrontDog(cairo_t* cr, const KennelDogLook& look, double pixel) {
  FrontBuild build = MeasureFront(look);
  // The shading runs from 12 above the skull centre down to the ground at 0.
  double top = build.headY - 12;
  StampOutline(
      cr, [&](cairo_t* c) { FillAll(c, look, build); }, look.outline, 1.0, pixel);
  auto marks = [&](cairo_t* c) { MarkFrontBody(c, look, build); };
  // The hind legs and body are one part darkened by a 0.3 shadow, so they read as further back
  // than the forelegs and chest.
  PaintDogPart(cr, look,
               DogPart{[&](cairo_t* c) {
                         FillHindLegs(c, build);
                         FillBody(c, build);
                       },
                       marks, 0.3},
               top, 0);
  // The parts are painted from back to front: body, forelegs, chest, head, face, then ears, so
  // each lies over the one before. MarkFrontBody marks the body, the legs and the chest alike,
  // each trimmed to its own part.
  for (auto leg : {FillPlantedLeg, FillLiftedLeg}) {
    DogShape shape = [&](cairo_t* c) { leg(c, build); };
    StampOutline(cr, shape, look.outline, 0.55, pixel);
    PaintDogPart(cr, look, DogPart{shape, marks}, top, 0);
  }
  DogShape chest = [&](cairo_t* c) {
    FillChest(c, build);
    FillChestFringe(c, look, build);
  };
  StampOutline(cr, chest, look.outline, 0.35, pixel);
  PaintDogPart(cr, look, DogPart{chest, marks}, top, 0);
  DogShape head = [&](cairo_t* c) { FillSkullAndMuzzle(c, look, build); };
  StampOutline(cr, head, look.outline, 0.45, pixel);
  PaintDogPart(cr, look, DogPart{head, [&](cairo_t* c) { MarkFrontHead(c, look, build); }}, top, 0);
  // The face is drawn straight onto the target after the head's marks, so the eyes, mouth and nose
  // sit over the blaze and flecks. The ears are painted after the face and lie over its edges.
  PaintFace(cr, look, build, pixel);
  for (int side : {-1, 1}) {
    DogShape ear = [&](cairo_t* c) { FillFrontEar(c, look, build, side); };
    StampOutline(cr, ear, look.outline, 0.6, pixel);
    PaintDogPart(cr, look, DogPart{ear, [&](cairo_t* c) { MarkDogEar(c, look); }}, top, 0);
  }
}
