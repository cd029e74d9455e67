// Legs and feet: standing, dangling from a falling bird, or crossed and
// tied with cord on a hanging one. Tucked up in flight they are not seen.
#include <algorithm>
#include <vector>

#include "scenery/birds/BirdParts.h"

namespace birds {

namespace {

struct LegShape {
  // The joints run from hip to foot in the body frame.
  std::vector<Spot> joints;
  double width = 4;
};

LegShape LegOf(const BirdBuild& build, const BirdLayout& layout, bool nearSide) {
  double h = BodyHalfDepth(build);
  double leg = build.legLength;
  double width = build.featheredLegs ? 6.5 : 3.8;
  // The far leg is drawn 11 units further back.
  double shift = nearSide ? 0 : -11;
  switch (layout.legs) {
    case LegsPose::Standing:
      return LegShape{{{2 + shift, 0.7 * h}, {5 + shift, h + leg * 0.4}, {2 + shift, h + leg}},
                      width};
    case LegsPose::Dangling:
      return LegShape{{{shift, 0.6 * h}, {10 + shift, h + leg * 0.35}, {3 + shift, h + leg * 0.8}},
                      width};
    case LegsPose::Tied:
      // Tied legs run back past the tail. The shift is scaled down there, so the two legs nearly
      // cross where the cord binds them.
      return LegShape{{{-22 + shift * 0.3, 0.5 * h},
                       {-46, 0.36 * h + shift * 0.2},
                       {-50 - leg, 0.14 * h + shift * 0.15}},
                      width * 0.9};
    case LegsPose::Tucked:
      break;
  }
  // Tucked legs get no joints. PaintBirdLeg returns before reaching here, which matters because
  // FillLeg reads the last joint.
  return LegShape{};
}

// Three forward toes and the hind toe, from the foot at `foot` along `ahead`.
void FillToes(cairo_t* cr, Spot foot, Spot ahead, double toe, double width) {
  Spot side{-ahead.y, ahead.x};
  // The forward toes fan to either side of `ahead`, and the hind toe points back at 0.4 of the
  // toe's length.
  for (double spread : {-0.12, 0.22}) {
    Spot tip{foot.x + (ahead.x + side.x * spread) * toe,
             foot.y + (ahead.y + side.y * spread) * toe};
    FillLimb(cr, {foot, tip}, {width, width * 0.7});
  }
  FillLimb(cr, {foot, {foot.x - ahead.x * toe * 0.4, foot.y - ahead.y * toe * 0.4}},
           {width, width * 0.7});
}

Spot FootDirection(LegsPose pose, bool nearSide) {
  switch (pose) {
    case LegsPose::Standing:
      return Spot{1, 0};
    case LegsPose::Dangling:
      return nearSide ? Spot{0.5, 0.85} : Spot{0.2, 0.95};
    default:
      return Spot{-0.95, -0.3};
  }
}

void FillLeg(cairo_t* cr, const LegShape& leg, const BirdBuild& build, LegsPose pose, bool nearSide,
             double grow) {
  std::vector<double> widths(leg.joints.size(), leg.width + grow);
  // Every joint takes the leg's width except the foot, which narrows to 0.8. `grow` widens all of
  // them for the outline pass.
  widths.back() = leg.width * 0.8 + grow;
  FillLimb(cr, leg.joints, widths);
  double toe = build.legLength * (build.featheredLegs ? 0.4 : 0.48);
  FillToes(cr, leg.joints.back(), FootDirection(pose, nearSide), toe, 2.0 + grow);
}

// A loop of cord round the crossed feet, and its end.
void PaintCord(cairo_t* cr, const MarkPlace& place) {
  const BirdBuild& build = place.look.build;
  double h = BodyHalfDepth(build);
  // The knot sits just ahead of the feet, which reach to −50 − leg. The ellipse is the loop, and
  // the curve is the end trailing 26 units behind it.
  Spot knot{-50 - build.legLength * 0.8, 0.16 * h};
  cairo_new_path(cr);
  EllipsePath(cr, knot.x, knot.y, 3.0, 7.0);
  cairo_move_to(cr, knot.x, knot.y);
  cairo_curve_to(cr, knot.x - 10, knot.y - 2, knot.x - 16, knot.y + 4, knot.x - 26, knot.y + 2);
  // The cord is at least 2.2 units wide, or one pixel if that is wider.
  cairo_set_line_width(cr, std::max(2.2, place.pen.pixel * 1.0));
  SetColour(cr, HexColour(0x3A2A1A));
  cairo_stroke(cr);
}

}  // namespace

void PaintBirdLeg(cairo_t* cr, const MarkPlace& place, bool nearSide) {
  const BirdLayout& layout = place.layout;
  if (layout.legs == LegsPose::Tucked) return;
  const BirdBuild& build = place.look.build;
  LegShape leg = LegOf(build, layout, nearSide);
  // The outline colour is painted first, 1.3 outline widths fatter, and then the leg colour on
  // top, so a rim shows all round. The far leg is darkened by 0.3.
  SetColour(cr, place.pen.outlineColour);
  FillLeg(cr, leg, build, layout.legs, nearSide, 1.3 * place.pen.outline);
  Rgb colour = place.look.colours.legs;
  SetColour(cr, nearSide ? colour : Darker(colour, 0.3));
  FillLeg(cr, leg, build, layout.legs, nearSide, 0);
  // Only the near leg draws the cord, so it is painted once and lies over both legs.
  if (layout.legs == LegsPose::Tied && nearSide) PaintCord(cr, place);
}

}  // namespace birds
