/*
 * Builds each side-view part of a kennel dog as an outline and fills it with whatever source the
 * caller has set. Torso, head and ear outlines are written in their own local frames and mapped to
 * the screen through InFrame. Head and ear outlines are enlarged by kHeadScale, and DogHeadSpot
 * applies the same factor, so eye, nose and lip points land on the enlarged head. For feathered
 * looks, extra fringes are added through FillFringe, each seeded with look.seed plus a fixed
 * offset per part, so every part's hair differs but is the same on each redraw.
 */
#include "scenery/dogs/KennelDogShapes.h"

#include <cmath>
#include <numbers>

#include "scenery/dogs/KennelDogFringe.h"

namespace {

// Maps each point through the frame's rotation and origin, keeping the order the smooth path
// needs.
std::vector<Spot> ToScreen(const DogFrame& frame, const std::vector<Spot>& local) {
  std::vector<Spot> points;
  for (Spot point : local) points.push_back(InFrame(frame, point));
  return points;
}

// Heads are drawn a little larger than life: at the size of a status
// picture the head is what tells one breed from another.
constexpr double kHeadScale = 1.18;

// Takes the vector by value, so the caller's points are unchanged; for example, {10, -5} becomes
// {11.8, -5.9}.
std::vector<Spot> Scaled(std::vector<Spot> points) {
  for (Spot& point : points) point = Spot{point.x * kHeadScale, point.y * kHeadScale};
  return points;
}

// The outline runs along the skull and then the muzzle (x forward, y down). For a pointer (s 12, m
// 14, h 9), bridge is -3.42 and chin is 4.08, so the nose tip sits near x 27 and the hanging lip
// at (23, 5.58).
std::vector<Spot> HeadOutline(const KennelDogLook& look) {
  double s = look.skullLength;
  double m = look.muzzleLength;
  double h = look.skullHeight;
  double bridge = -h * 0.38;
  double chin = bridge + look.muzzleDepth;
  return {{-3, -h * 0.5},
          {s * 0.4, -h * 0.82},
          {s - 0.5, -h * 0.6},
          {s + 2, bridge},
          {s + m * 0.55, bridge - 0.2},
          {s + m, bridge + 0.2},
          {s + m + 1, bridge + look.muzzleDepth * 0.4},
          {s + m + 0.2, chin - 0.6},
          {s + m - 3, chin + look.flews},
          {s + 1, chin + 0.2},
          {s - 3, h * 0.45},
          {2, h * 0.6},
          {-4, h * 0.1}};
}

// The ear's frame hangs from its base, local x pointing down and a little
// back; local y points backwards.
DogFrame EarFrame(const KennelDogLook& look, const DogFigure& figure) {
  // The retriever's ear hangs 0.05 radians back from straight down; every other kind hangs 0.22
  // radians back.
  double swing = look.ear == EarKind::Retriever ? 0.05 : 0.22;
  // A quarter turn makes local x point down the screen, where y grows downwards.
  return DogFrame{DogEarBase(look, figure), std::numbers::pi / 2 + swing};
}

std::vector<Spot> EarOutline(const KennelDogLook& look) {
  double e = look.earLength;
  double w = look.earWidth;
  switch (look.ear) {
    case EarKind::Retriever:
      // Folded forward and short, its tip rounded towards the eye.
      return {{-1, -w * 0.55},
              {e * 0.6, -w * 0.45},
              {e, -w * 0.15},
              {e * 0.7, w * 0.35},
              {0, w * 0.45}};
    case EarKind::Spaniel:
      // Long, broad and lobed, hanging well below the jaw.
      return {{0, -w * 0.3},        {e * 0.4, -w * 0.6}, {e * 0.85, -w * 0.55}, {e, -w * 0.1},
              {e * 0.95, w * 0.35}, {e * 0.6, w * 0.55}, {0, w * 0.35}};
    case EarKind::Setter:
      return {
          {0, -w * 0.35}, {e * 0.55, -w * 0.55}, {e, -w * 0.2}, {e * 0.9, w * 0.4}, {0, w * 0.4}};
    case EarKind::Pointer:
      break;
  }
  // Pointer ears leave the switch and take this outline.
  return {{0, -w * 0.35}, {e * 0.55, -w * 0.5}, {e, -w * 0.05}, {e * 0.6, w * 0.45}, {0, w * 0.4}};
}

void FillPaw(cairo_t* cr, Spot paw, double width) {
  // The paw is set forward and up from the last joint by amounts scaled from the leg's last width.
  EllipsePath(cr, paw.x + width * 0.35, paw.y - width * 0.25, width * 0.78, width * 0.45);
  cairo_fill(cr);
}

// The big muscle of the upper hind leg, round the line from hip to stifle.
void FillThigh(cairo_t* cr, const KennelDogLook& look, const DogLimb& leg) {
  Spot hip = leg.joints[0];
  Spot stifle = leg.joints[1];
  cairo_save(cr);
  // Centred 45% of the way from hip to stifle and turned along that line.
  cairo_translate(cr, hip.x + (stifle.x - hip.x) * 0.45, hip.y + (stifle.y - hip.y) * 0.45);
  cairo_rotate(cr, std::atan2(stifle.y - hip.y, stifle.x - hip.x));
  EllipsePath(cr, 0, 0, 12.5 * look.legLength, 9.5 * look.bulk);
  // The path is already built in the rotated space, so restoring first does not change the shape
  // that is filled.
  cairo_restore(cr);
  cairo_fill(cr);
}

// Long hair down the back of the forearm, or the "trousers" behind a thigh.
void FillLegFeathering(cairo_t* cr, const DogLimb& leg, bool hind, uint32_t seed) {
  // The trousers hang from just behind the hip, past a point behind the middle of the thigh, down
  // to the hock.
  if (hind) {
    Spot hip = leg.joints[0];
    Spot hock = leg.joints[2];
    FillFringe(cr,
               {{hip.x - 11, hip.y + 2},
                {(hip.x + hock.x) / 2 - 6, (hip.y + hock.y) / 2},
                {hock.x - 1, hock.y - 2}},
               Spot{-0.9, 0.45}, 6.0, seed);
    return;
  }
  // Foreleg hair runs only from the elbow to the wrist.
  Spot elbow = leg.joints[1];
  Spot wrist = leg.joints[2];
  FillFringe(cr, {{elbow.x - 3, elbow.y - 1}, {wrist.x - 2, wrist.y - 2}}, Spot{-0.85, 0.5}, 5.5,
             seed);
}

}  // namespace

Spot DogHeadSpot(Spot local) {
  return Spot{local.x * kHeadScale, local.y * kHeadScale};
}

Spot DogEyeSpot(const KennelDogLook& look) {
  // The eye sits just short of the skull's end, a third of the skull's height above the head's
  // centre line.
  return DogHeadSpot(Spot{look.skullLength - 1.2, -look.skullHeight * 0.34});
}

Spot DogNoseSpot(const KennelDogLook& look) {
  // The nose sits at the muzzle tip, a little below the bridge line that HeadOutline uses.
  return DogHeadSpot(Spot{look.skullLength + look.muzzleLength + 0.2,
                          -look.skullHeight * 0.38 + look.muzzleDepth * 0.22});
}

Spot DogEarBase(const KennelDogLook& look, const DogFigure& figure) {
  // Unlike the eye and nose spots, this spot is mapped through the head frame to screen
  // coordinates.
  return InFrame(figure.head, DogHeadSpot(Spot{1.5, -look.skullHeight * 0.45}));
}

// Here x runs from hip to shoulder and d is that distance. With chestDepth 1, the brisket reaches
// y 19; a tuckUp of 1 lifts the loin point to y 7. FillDogBellyFringe reads points 5 to 8 by
// index, so reordering this list breaks it.
std::vector<Spot> DogTorsoOutline(const KennelDogLook& look, const DogFigure& figure) {
  double d = figure.bodyLength;
  double chest = 17 * look.chestDepth + 2;
  return {{-4, -12},
          {-10, -8.5},
          {-13, -1},
          {-9, 7},
          {2, 11},
          {14, 13 - 6 * look.tuckUp},
          {d - 12, chest - 2},
          {d - 4, chest},
          {d + 5, 9},
          {d + 9, -2},
          {d + 6, -12},
          {d - 4, -18},
          {d * 0.5, -15.5},
          {8, -14.5}};
}

void FillDogTorso(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  SmoothClosedPath(cr, ToScreen(figure.body, DogTorsoOutline(look, figure)));
  cairo_fill(cr);
}

void FillDogNeck(cairo_t* cr, const KennelDogLook&, const DogFigure& figure) {
  FillLimb(cr, figure.neck.joints, figure.neck.widths);
}

void FillDogHead(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  SmoothClosedPath(cr, ToScreen(figure.head, Scaled(HeadOutline(look))));
  cairo_fill(cr);
}

void FillDogEar(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  DogFrame frame = EarFrame(look, figure);
  SmoothClosedPath(cr, ToScreen(frame, Scaled(EarOutline(look))));
  cairo_fill(cr);
  // Smooth-coated breeds stop here with the bare ear.
  if (!look.feathered) return;
  // The long hair fringing the ear's lower edge.
  double e = look.earLength;
  double w = look.earWidth;
  // The fringe runs from the middle of the lower edge to the tip. Spaniel ears take hair 5 long;
  // others take 4.
  FillFringe(cr,
             ToScreen(frame, Scaled({{e * 0.5, w * 0.45}, {e * 0.95, w * 0.15}, {e, -w * 0.3}})),
             Spot{0.15, 1.0}, look.ear == EarKind::Spaniel ? 5.0 : 4.0, look.seed + 11);
}

void FillDogTail(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  FillLimb(cr, figure.tail.joints, figure.tail.widths);
  if (!look.feathered) return;
  const std::vector<Spot>& joints = figure.tail.joints;
  // A docked tail is fringed from its root; other kinds skip the first joint, so hair starts part
  // way along.
  std::vector<Spot> base(joints.begin() + (look.tail == TailKind::Docked ? 0 : 1), joints.end());
  double length = look.tail == TailKind::Docked ? 4.0 : 8.0;
  FillFringe(cr, base, Spot{-0.1, 1.0}, length, look.seed + 13);
}

void FillDogLeg(cairo_t* cr, const KennelDogLook& look, const DogFigure&, const DogLimb& leg,
                bool hind) {
  FillLimb(cr, leg.joints, leg.widths);
  FillPaw(cr, leg.joints.back(), leg.widths.back());
  if (hind) FillThigh(cr, look, leg);
  // Hind and fore legs use different seed offsets, so their hair is not alike.
  if (look.feathered) FillLegFeathering(cr, leg, hind, look.seed + (hind ? 17 : 19));
}

void FillDogBellyFringe(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  if (!look.feathered) return;
  std::vector<Spot> outline = DogTorsoOutline(look, figure);
  // From the point of the chest back along the brisket to the loin.
  std::vector<Spot> base = ToScreen(figure.body, {outline[8], outline[7], outline[6], outline[5]});
  FillFringe(cr, base, Spot{-0.25, 1.0}, look.ear == EarKind::Spaniel ? 5.0 : 6.5, look.seed + 23);
}
