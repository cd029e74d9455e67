// The body, the folded wing lying on it, the sage grouse's ruff, the
// outline round them all and the core they make with head and tail.
#include <vector>

#include "scenery/birds/BirdMarkKit.h"
#include "scenery/birds/BirdParts.h"

namespace birds {

namespace {

// The sage grouse's puffed white breast sac, standing out of the outline.
bool ShowsRuff(const MarkPlace& place) {
  return place.look.build.strutting && place.layout.standsOnGround;
}

void RuffPath(cairo_t* cr, const BirdBuild& build) {
  double h = BodyHalfDepth(build);
  SmoothClosedPath(cr, {{36, -0.92 * h},
                        {50, -0.8 * h},
                        {59, -0.35 * h},
                        {56, 0.15 * h},
                        {46, 0.42 * h},
                        {34, 0.25 * h},
                        {30, -0.35 * h}});
}

// The folded wing lies on the upper flank, its front tucked under the
// breast feathers and its primaries reaching back over the rump; x in the
// body's units, y in half its depth.
const std::vector<Spot> kFoldedWingLowerEdge = {{24, -0.46}, {20, -0.05},  {0, 0.22},
                                                {-28, 0.14}, {-48, -0.04}, {-62, -0.2}};
const std::vector<Spot> kFoldedWingUpperEdge = {
    {-62, -0.2}, {-36, -0.56}, {-6, -0.72}, {18, -0.66}};

std::vector<Spot> ScaledByDepth(const std::vector<Spot>& spots, double h) {
  std::vector<Spot> scaled;
  for (Spot spot : spots) scaled.push_back(Spot{spot.x, spot.y * h});
  return scaled;
}

}  // namespace

void BirdBodyPath(cairo_t* cr, const BirdBuild& build) {
  double h = BodyHalfDepth(build);
  SmoothClosedPath(cr, {{52, -0.15 * h},
                        {47, 0.35 * h},
                        {32, 0.78 * h},
                        {8, h},
                        {-20, 0.88 * h},
                        {-40, 0.5 * h},
                        {-50, 0.12 * h},
                        {-56, -0.2 * h},
                        {-44, -0.58 * h},
                        {-20, -0.9 * h},
                        {6, -h},
                        {28, -0.9 * h},
                        {44, -0.62 * h}});
}

void FoldedWingPath(cairo_t* cr, const BirdBuild& build) {
  double h = BodyHalfDepth(build);
  std::vector<Spot> lower = ScaledByDepth(kFoldedWingLowerEdge, h);
  std::vector<Spot> upper = ScaledByDepth(kFoldedWingUpperEdge, h);
  cairo_new_sub_path(cr);
  SmoothOpenPath(cr, lower);
  upper.erase(upper.begin());
  for (Spot spot : upper) cairo_line_to(cr, spot.x, spot.y);
  cairo_close_path(cr);
}

void PaintBirdBody(cairo_t* cr, const MarkPlace& place) {
  const BirdColours& colours = place.look.colours;
  cairo_new_path(cr);
  BirdBodyPath(cr, place.look.build);
  cairo_save(cr);
  SetColour(cr, colours.breast);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  // The back and belly take their own colours over the breast's.
  double h = BodyHalfDepth(place.look.build);
  PaintSoftPatch(cr, {-14, -0.75 * h}, 50, 0.7 * h, colours.back, 1.0);
  PaintSoftPatch(cr, {-6, 0.85 * h}, 34, 0.55 * h, colours.belly, 0.95);
  PaintSoftPatch(cr, {-10, 0.15 * h}, 30, 0.4 * h, colours.flank, 0.9);
  if (SpeciesMarks marks = MarksOfSpecies(place.look.species); marks.body) marks.body(cr, place);
  cairo_restore(cr);
  // Shade over the marks too, so they turn with the body.
  cairo_new_path(cr);
  BirdBodyPath(cr, place.look.build);
  ShadeRounded(cr, 1.0);
  cairo_new_path(cr);
}

void PaintBirdRuff(cairo_t* cr, const MarkPlace& place) {
  if (!ShowsRuff(place)) return;
  cairo_new_path(cr);
  RuffPath(cr, place.look.build);
  FillOutline(cr, place.pen);
  FillRounded(cr, place.look.colours.breast, 0.8);
  // Stiff white feathers, scaled like a breastplate.
  cairo_save(cr);
  cairo_clip(cr);
  double h = BodyHalfDepth(place.look.build);
  PaintScales(cr, Box{28, -1.0 * h, 34, 1.5 * h}, MarkStyle{HexColour(0x9A968C), 0.55, 2.0, 4.5, 5},
              place.pen);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void PaintFoldedWing(cairo_t* cr, const MarkPlace& place) {
  const BirdBuild& build = place.look.build;
  const BirdColours& colours = place.look.colours;
  double h = BodyHalfDepth(build);
  cairo_new_path(cr);
  FoldedWingPath(cr, build);
  cairo_save(cr);
  SetColour(cr, colours.wing);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  PaintSoftPatch(cr, {-44, -0.02 * h}, 26, 0.3 * h, colours.flight, 0.95);
  if (SpeciesMarks marks = MarksOfSpecies(place.look.species); marks.foldedWing) {
    marks.foldedWing(cr, place);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  FoldedWingPath(cr, build);
  ShadeRounded(cr, 0.7);
  // Only the lower edge shows a line; the top blends into the back.
  cairo_new_path(cr);
  SmoothOpenPath(cr, ScaledByDepth(kFoldedWingLowerEdge, h));
  StrokeInnerLine(cr, place.pen, 0.55);
  cairo_new_path(cr);
}

void PaintCoreOutline(cairo_t* cr, const MarkPlace& place) {
  // One path for all, stroked once: cairo keeps paths in picture space, so
  // parts laid out in different frames can share it.
  cairo_new_path(cr);
  cairo_save(cr);
  EnterTailFrame(cr, place.layout);
  TailPath(cr, place);
  cairo_restore(cr);
  BirdBodyPath(cr, place.look.build);
  cairo_save(cr);
  EnterHeadFrame(cr, place.layout);
  HeadAndNeckPath(cr, place);
  BillPath(cr, place.look.build);
  CrestPath(cr, place.look.build);
  cairo_restore(cr);
  FillOutline(cr, place.pen);
  cairo_new_path(cr);
}

void PaintBirdCore(cairo_t* cr, const MarkPlace& place) {
  PaintCoreOutline(cr, place);
  PaintBirdTail(cr, place);
  PaintBirdBody(cr, place);
  if (!place.layout.wingsOpen) PaintFoldedWing(cr, place);
  PaintBirdHead(cr, place);
  PaintBirdRuff(cr, place);
}

}  // namespace birds
