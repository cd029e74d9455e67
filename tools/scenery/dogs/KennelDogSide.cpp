// The kennel dogs from the side, layered far legs first and near legs last.
#include <algorithm>
#include <numbers>

#include "scenery/dogs/KennelDogCoats.h"
#include "scenery/dogs/KennelDogFigure.h"
#include "scenery/dogs/KennelDogPainting.h"
#include "scenery/dogs/KennelDogShapes.h"

namespace {

// The darkening passed as the shadow value of each far leg's part.
constexpr double kFarShadow = 0.3;
// The strength of the inner outlines round the ear and the lower near legs.
constexpr double kInnerOutline = 0.55;

// Parts are filled back to front: far legs, tail, body, head, ear, then near legs. Both
// FillSideDog and the outer outline in PaintSideDog use this function.
void FillWholeDog(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure) {
  FillDogLeg(cr, look, figure, figure.farHind, true);
  FillDogLeg(cr, look, figure, figure.farFore, false);
  FillDogTail(cr, look, figure);
  FillDogTorso(cr, look, figure);
  FillDogBellyFringe(cr, look, figure);
  FillDogNeck(cr, look, figure);
  FillDogHead(cr, look, figure);
  FillDogEar(cr, look, figure);
  FillDogLeg(cr, look, figure, figure.nearHind, true);
  FillDogLeg(cr, look, figure, figure.nearFore, false);
}

// A near leg's firm outline starts at the elbow or stifle, so no seam
// crosses the chest or flank.
void FillLowerLeg(cairo_t* cr, const DogLimb& leg) {
  // The first joint and width are dropped, so the limb starts at the elbow or stifle and runs down
  // to the paw.
  FillLimb(cr, {leg.joints.begin() + 1, leg.joints.end()},
           {leg.widths.begin() + 1, leg.widths.end()});
  Spot paw = leg.joints.back();
  double width = leg.widths.back();
  // This paw matches FillPaw's in Shapes, so its outline fits the painted paw.
  EllipsePath(cr, paw.x + width * 0.35, paw.y - width * 0.25, width * 0.78, width * 0.45);
  cairo_fill(cr);
}

void PaintEye(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure, double pixel) {
  Spot eye = InFrame(figure.head, DogEyeSpot(look));
  cairo_save(cr);
  cairo_translate(cr, eye.x, eye.y);
  // The eye's ellipse is tilted 0.2 radians against the head's angle.
  cairo_rotate(cr, figure.head.angle - 0.2);
  EllipsePath(cr, 0, 0, 1.5, 1.1);
  cairo_restore(cr);
  SetColour(cr, HexColour(0x24140A));
  cairo_fill(cr);
  // The highlight sits up and to the left of the eye's centre. Its radius is the larger of 0.35
  // units and 0.45 of a pixel, so it does not vanish when the dog is drawn small.
  cairo_arc(cr, eye.x - 0.4, eye.y - 0.4, std::max(0.35, pixel * 0.45), 0, 2 * std::numbers::pi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
}

void PaintNoseAndMouth(cairo_t* cr, const KennelDogLook& look, const DogFigure& figure,
                       double pixel) {
  Spot nose = InFrame(figure.head, DogNoseSpot(look));
  EllipsePath(cr, nose.x, nose.y, 2.0, 1.7);
  SetColour(cr, look.nose);
  cairo_fill(cr);
  double s = look.skullLength;
  double m = look.muzzleLength;
  // Matches HeadOutline's chin: the bridge plus the muzzle depth.
  double chin = -look.skullHeight * 0.38 + look.muzzleDepth;
  Spot lipFront = InFrame(figure.head, DogHeadSpot(Spot{s + m - 0.5, chin - 1.2}));
  Spot lipMiddle = InFrame(figure.head, DogHeadSpot(Spot{s + m - 4, chin + look.flews * 0.5}));
  Spot lipCorner = InFrame(figure.head, DogHeadSpot(Spot{s + 1.5, chin - 0.4}));
  cairo_move_to(cr, lipFront.x, lipFront.y);
  // With both control points on lipMiddle, the line sags towards the flews between the muzzle
  // front and the lip corner.
  cairo_curve_to(cr, lipMiddle.x, lipMiddle.y, lipMiddle.x, lipMiddle.y, lipCorner.x, lipCorner.y);
  cairo_set_line_width(cr, std::max(0.5, pixel * 0.8));
  SetColour(cr, look.outline, 0.6);
  cairo_stroke(cr);
}

// It holds references, so it must not outlive the look and the figure; PaintSideDog's local figure
// bounds its life. The part's top is the top of the light for each part; 0, the ground, is passed
// as the bottom.
struct Layering {
  const KennelDogLook& look;
  const DogFigure& figure;
  double pixel;
  double top;
};

void PaintFarLegs(const Layering& layer, cairo_t* cr) {
  const DogFigure& figure = layer.figure;
  const KennelDogLook& look = layer.look;
  for (auto [leg, hind] : {std::pair{&figure.farHind, true}, std::pair{&figure.farFore, false}}) {
    DogPart part{[&](cairo_t* c) { FillDogLeg(c, look, figure, *leg, hind); },
                 [&](cairo_t* c) { MarkDogLeg(c, look, *leg, hind, look.seed + 31); }, kFarShadow};
    // The far hind leg is painted before the far foreleg, each darkened by kFarShadow.
    PaintDogPart(cr, look, part, layer.top, 0);
  }
}

void PaintBodyAndHead(const Layering& layer, cairo_t* cr) {
  const DogFigure& figure = layer.figure;
  const KennelDogLook& look = layer.look;
  // The tail is painted before the torso, so the torso covers the tail's root.
  PaintDogPart(cr, look,
               DogPart{[&](cairo_t* c) { FillDogTail(c, look, figure); },
                       [&](cairo_t* c) { MarkDogTail(c, look, figure); }},
               layer.top, 0);
  // Torso, belly fringe and neck are one part, so their marks and light run across them with no
  // seam.
  PaintDogPart(cr, look,
               DogPart{[&](cairo_t* c) {
                         FillDogTorso(c, look, figure);
                         FillDogBellyFringe(c, look, figure);
                         FillDogNeck(c, look, figure);
                       },
                       [&](cairo_t* c) { MarkDogTorso(c, look, figure); }},
               layer.top, 0);
  DogShape head = [&](cairo_t* c) { FillDogHead(c, look, figure); };
  // The faint outline separates the head from the same-coloured neck beneath it.
  StampOutline(cr, head, look.outline, 0.35, layer.pixel);
  PaintDogPart(cr, look, DogPart{head, [&](cairo_t* c) { MarkDogHead(c, look, figure); }},
               layer.top, 0);
  // The eye and nose come after the head's coat, which would otherwise cover them; the ear comes
  // after both.
  PaintEye(cr, look, figure, layer.pixel);
  PaintNoseAndMouth(cr, look, figure, layer.pixel);
  DogShape ear = [&](cairo_t* c) { FillDogEar(c, look, figure); };
  StampOutline(cr, ear, look.outline, kInnerOutline, layer.pixel);
  PaintDogPart(cr, look, DogPart{ear, [&](cairo_t* c) { MarkDogEar(c, look); }}, layer.top, 0);
}

void PaintNearLegs(const Layering& layer, cairo_t* cr) {
  const DogFigure& figure = layer.figure;
  const KennelDogLook& look = layer.look;
  DogShape hind = [&](cairo_t* c) { FillDogLeg(c, look, figure, figure.nearHind, true); };
  // The whole hind leg gets only a faint outline (about 0.25), so the thigh's edge stays soft
  // against the flank.
  StampOutline(cr, hind, look.outline, kInnerOutline * 0.45, layer.pixel);
  StampOutline(
      cr, [&](cairo_t* c) { FillLowerLeg(c, figure.nearHind); }, look.outline, kInnerOutline,
      layer.pixel);
  PaintDogPart(
      cr, look,
      DogPart{hind,
              [&](cairo_t* c) { MarkDogLeg(c, look, figure.nearHind, true, look.seed + 37); }},
      layer.top, 0);
  StampOutline(
      cr, [&](cairo_t* c) { FillLowerLeg(c, figure.nearFore); }, look.outline, kInnerOutline,
      layer.pixel);
  PaintDogPart(
      cr, look,
      DogPart{[&](cairo_t* c) { FillDogLeg(c, look, figure, figure.nearFore, false); },
              [&](cairo_t* c) { MarkDogLeg(c, look, figure.nearFore, false, look.seed + 41); }},
      layer.top, 0);
}

}  // namespace

void FillSideDog(cairo_t* cr, const KennelDogLook& look, DogPose pose) {
  FillWholeDog(cr, look, PoseKennelDog(look, pose));
}

void PaintSideDog(cairo_t* cr, const KennelDogLook& look, DogPose pose, double pixel) {
  DogFigure figure = PoseKennelDog(look, pose);
  // Up is negative, so top is 12 units above whichever is higher: the head's origin or the hip.
  double top = std::min(figure.head.origin.y, figure.body.origin.y) - 12;
  Layering layer{look, figure, pixel, top};
  // The whole dog is stamped at full strength first; the parts painted over it leave only a rim
  // about a pixel wide.
  StampOutline(
      cr, [&](cairo_t* c) { FillWholeDog(c, look, figure); }, look.outline, 1.0, pixel);
  PaintFarLegs(layer, cr);
  PaintBodyAndHead(layer, cr);
  PaintNearLegs(layer, cr);
}
