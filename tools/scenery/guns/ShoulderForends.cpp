// The fore-ends seen from behind and above: a pump's slide round the
// magazine, an autoloader's fore-wood, the double's slim splinter, each with
// its own cuts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"
#include "scenery/guns/ShoulderGunParts.h"
#include "scenery/guns/ShoulderLooks.h"

namespace {

constexpr int kRoundPoints = 28;
// A fixed seed draws the same grain lines on every paint.
constexpr uint32_t kGrainSeed = 6201;

// These are the z of the back and front ends and the number of intervals lofted between them.
struct ForendShape {
  double start;
  double end;
  int stations;
};

// The fore-end's cross-section at `t` (0 at its back, 1 at its front).
struct ForendSection {
  double centreY;
  double halfWidth;
  double halfHeight;
};

ForendShape MeasureForend(const ShoulderFrame& frame) {
  const GunDesign& design = *frame.design;
  // The wood starts forendGap plus 0.05 ahead of the breech.
  double start = frame.breech + design.forendGap + 0.05;
  // Corncob uses 60 intervals, six for each of its ten ridges, and the other kinds use 18.
  int stations = design.forend == ForendKind::Corncob ? 60 : 18;
  return ForendShape{start, start + design.forendLength, stations};
}

// Rounded off over `share` of the length at each end.
double EndRounding(double t, double rear, double front) {
  double scale = 1.0;
  // Within `rear` of the back, the scale follows a quarter ellipse from 0 at t = 0 up to 1.
  // `front` does the same at the other end, and the smaller of the two wins. Both must be above 0.
  if (t < rear) scale = std::sqrt(1.0 - std::pow(1.0 - t / rear, 2));
  if (t > 1 - front) scale = std::min(scale, std::sqrt(1.0 - std::pow((t - 1 + front) / front, 2)));
  // The result stays between 0.72 and 1, so the ends narrow but never pinch to a point. For
  // example, rear 0.08 at t = 0.04 gives a scale of √0.75 ≈ 0.866 and a factor of about 0.96.
  return 0.72 + 0.28 * scale;
}

double CorncobRidges(double t) {
  // There are ten ridges along the length. The factor is 0.93 at t = 0, 0.1, …, 1 and 1 at t =
  // 0.05, 0.15, …, so the width dips 7% in each trough. CutRingGrooves draws at those same tenths.
  return 1.0 - 0.07 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * (10 * t + 0.5)));
}

ForendSection SectionAt(const ShoulderFrame& frame, double z, double t) {
  const GunDesign& design = *frame.design;
  // With y growing downward, `top` sits 30% of the barrel radius above the axis, so the wood wraps
  // up the barrel's sides.
  double axis = BarrelAxisY(frame, z);
  double top = axis - BarrelRadius(frame, z) * 0.3;
  double halfWidth = design.breechDiameter * 1.12;
  switch (design.forend) {
    case ForendKind::Splinter: {
      // The splinter starts tapering at 40% of the length and reaches 0.65 of its height at the
      // front. It is centred 0.32 below the barrel axis and sized to the pair of barrels.
      double taper = 1.0 - 0.35 * std::max(0.0, (t - 0.4) / 0.6);
      double width = BarrelsHalfWidth(frame, z) * 0.9;
      return ForendSection{axis + 0.32, width * (0.8 + 0.2 * EndRounding(t, 0.1, 0.05)),
                           0.55 * taper};
    }
    case ForendKind::Smooth: {
      // The smooth kind starts tapering halfway and curves down to 0.7 at the front. There its
      // bottom is pulled 30% of the way from forendDepth up toward the axis.
      double taper = 1.0 - 0.3 * std::pow(std::max(0.0, (t - 0.5) / 0.5), 1.5);
      double bottom = design.forendDepth * taper + axis * (1 - taper);
      return ForendSection{(top + bottom) / 2,
                           halfWidth * (0.75 + 0.25 * taper) * EndRounding(t, 0.02, 0.06),
                           (bottom - top) / 2};
    }
    case ForendKind::Corncob:
      // Corncob keeps a constant depth, and only its width carries the ridges.
      return ForendSection{(top + design.forendDepth) / 2,
                           halfWidth * EndRounding(t, 0.06, 0.06) * CorncobRidges(t),
                           (design.forendDepth - top) / 2};
    case ForendKind::Checkered:
    // Checkered and Fluted fall through to the default shape below the switch.
    case ForendKind::Fluted:
      break;
  }
  return ForendSection{(top + design.forendDepth) / 2, halfWidth * EndRounding(t, 0.08, 0.1),
                       (design.forendDepth - top) / 2};
}

Solid ForendSolid(const ShoulderFrame& frame) {
  ForendShape shape = MeasureForend(frame);
  bool boxy = frame.design->forend == ForendKind::Smooth;
  // Smooth alone gets a rounded box outline, and every other kind uses an ellipse.
  Section outline = boxy ? BoxSection(1, -1, 1, 0.45, 0.7) : EllipseSection(1, 1, kRoundPoints);
  Solid forend;
  for (int station = 0; station <= shape.stations; ++station) {
    // t runs from 0 at the back to 1 at the front and is passed to SectionAt with the matching z.
    double t = double(station) / shape.stations;
    double z = shape.start + (shape.end - shape.start) * t;
    ForendSection section = SectionAt(frame, z, t);
    forend.rings.push_back(PlaceSection(outline, Point3{0, section.centreY, z}, section.halfWidth,
                                        section.halfHeight));
  }
  forend.closedStart = true;
  forend.closedEnd = true;
  return forend;
}

// Grain runs the length of the wood, wandering a little.
void PaintGrain(cairo_t* cr, const ShoulderFrame& frame, const Solid& wood) {
  Random random = MakeRandom(kGrainSeed);
  double last = double(wood.rings.size() - 1);
  for (int line = 0; line < 26; ++line) {
    // Each of the 26 lines keeps a fixed fraction of the way round. It wanders from that fraction
    // by up to 0.015, following a sine of its position along the wood.
    double around = NextUnit(random);
    double wander = NextBetween(random, 0.004, 0.015);
    double phase = NextBetween(random, 0, 6.3);
    std::vector<Spot> points;
    // Steps of last/24 give about 25 points from the back ring to the front.
    for (double along = 0; along <= last; along += last / 24)
      points.push_back(Spot{along, around + wander * std::sin(phase + along * 0.5)});
    SurfaceLinePath(cr, frame.camera, wood, points);
    // About three lines in four are dark and the rest are pale. Each line is stroked on its own
    // because its colour and width vary.
    bool dark = NextUnit(random) < 0.75;
    cairo_set_line_width(cr, NextBetween(random, 0.5, 1.1));
    if (dark)
      cairo_set_source_rgba(cr, 0.12, 0.05, 0.0, NextBetween(random, 0.15, 0.35));
    else
      cairo_set_source_rgba(cr, 1.0, 0.82, 0.58, NextBetween(random, 0.08, 0.18));
    cairo_stroke(cr);
  }
}

// A panel of diamond checkering on the near flank, between the fractions
// given of the length and of the way round.
struct Panel {
  double from, to;
  double aroundFrom, aroundTo;
};

void PanelPath(cairo_t* cr, const ShoulderFrame& frame, const Solid& wood, Panel panel) {
  double last = double(wood.rings.size() - 1);
  std::vector<Spot> outline;
  // The outline goes round the panel's four edges in turn (back edge, one long side, front edge,
  // other long side) in 0.02 steps. Length fractions are converted to ring units.
  for (double around = panel.aroundFrom; around <= panel.aroundTo; around += 0.02)
    outline.push_back(Spot{panel.from * last, around});
  for (double t = panel.from; t <= panel.to; t += 0.02)
    outline.push_back(Spot{t * last, panel.aroundTo});
  for (double around = panel.aroundTo; around >= panel.aroundFrom; around -= 0.02)
    outline.push_back(Spot{panel.to * last, around});
  for (double t = panel.to; t >= panel.from; t -= 0.02)
    outline.push_back(Spot{t * last, panel.aroundFrom});
  SurfaceLinePath(cr, frame.camera, wood, outline);
  // Closing the path lets callers fill and stroke it as one region.
  cairo_close_path(cr);
}

// A panel of diamond checkering, too fine to show line by line at this
// size: a darker field, its border, and a coarse cross-hatch.
void CutCheckering(cairo_t* cr, const ShoulderFrame& frame, const Solid& wood, Panel panel) {
  double last = double(wood.rings.size() - 1);
  double length = frame.design->forendLength;
  constexpr double kRound = 5.5;  // inches round the fore-end
  constexpr double kSpacing = 0.3;
  PanelPath(cr, frame, wood, panel);
  cairo_set_source_rgba(cr, 0.1, 0.04, 0.0, 0.22);
  // fill_preserve keeps the outline for the border stroke, and that stroke then clears the path
  // before the hatching begins.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.9);
  cairo_set_source_rgba(cr, 0.1, 0.04, 0.0, 0.55);
  cairo_stroke(cr);
  for (double sign : {-1.0, 1.0}) {
    // Lines start 0.6 beyond each end of the panel so that the slanting lines still cross its
    // corners. kSpacing / length turns 0.3 in into a fraction of the length, for example 0.03 for
    // a 10 in fore-end.
    for (double start = panel.from - 0.6; start < panel.to + 0.6; start += kSpacing / length) {
      std::vector<Spot> points;
      for (double around = panel.aroundFrom; around <= panel.aroundTo; around += 0.01) {
        // kRound / length converts a step round the wood into a step along it, so each line runs
        // at 45 degrees in inches. With a length of 10, moving 0.1 round shifts t by 0.055. `sign`
        // gives the hatch its two directions.
        double t = start + sign * (around - panel.aroundFrom) * kRound / length;
        // Points outside the panel are dropped, which clips each line to the panel.
        if (t >= panel.from && t <= panel.to) points.push_back(Spot{t * last, around});
      }
      // A line needs at least two points.
      if (points.size() > 1) SurfaceLinePath(cr, frame.camera, wood, points);
    }
  }
  // All the hatch lines are stroked together in one pass.
  cairo_set_line_width(cr, 0.7);
  cairo_set_source_rgba(cr, 0.1, 0.04, 0.0, 0.35);
  cairo_stroke(cr);
}

// Each ring: a dark groove, and a lit crest just in front of it.
void CutRingGrooves(cairo_t* cr, const ShoulderFrame& frame, const Solid& wood) {
  struct Stroke {
    double shift, width;
    Rgb colour;
    double alpha;
  };
  const Stroke strokes[] = {{0.0, 1.6, Rgb{0.08, 0.03, 0.0}, 0.7},
                            {0.035, 1.0, Rgb{1.0, 0.85, 0.6}, 0.3}};
  double last = double(wood.rings.size() - 1);
  // Nine grooves are cut, at t = 0.1 to 0.9.
  for (int ring = 1; ring < 10; ++ring) {
    for (const Stroke& stroke : strokes) {
      std::vector<Spot> points;
      for (double around = 0; around <= 1.0; around += 0.02)
        points.push_back(Spot{(ring / 10.0 + stroke.shift) * last, around});
      SurfaceLinePath(cr, frame.camera, wood, points);
      cairo_set_line_width(cr, stroke.width);
      SetColour(cr, stroke.colour, stroke.alpha);
      cairo_stroke(cr);
    }
  }
}

void CutFlutes(cairo_t* cr, const ShoulderFrame& frame, const Solid& wood) {
  double last = double(wood.rings.size() - 1);
  // Seven flutes are cut, four at 0.6 to 0.81 of the way round and three at 0.2 to 0.34. Each runs
  // from 12% to 88% of the length.
  for (double around : {0.6, 0.67, 0.74, 0.81, 0.2, 0.27, 0.34}) {
    SurfaceLinePath(cr, frame.camera, wood, {{0.12 * last, around}, {0.88 * last, around}});
    cairo_set_line_width(cr, 1.4);
    cairo_set_source_rgba(cr, 0.08, 0.03, 0.0, 0.6);
    cairo_stroke(cr);
    SurfaceLinePath(cr, frame.camera, wood,
                    {{0.12 * last, around - 0.02}, {0.88 * last, around - 0.02}});
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.3);
    cairo_stroke(cr);
  }
}

void DecorateForend(cairo_t* cr, const ShoulderFrame& frame, const Solid& wood) {
  // The grain goes on first so the cuts lie over it.
  PaintGrain(cr, frame, wood);
  switch (frame.design->forend) {
    case ForendKind::Checkered:
      // Each kind places its checkering panel differently, and Corncob and Fluted get their own
      // cuts instead.
      CutCheckering(cr, frame, wood, Panel{0.15, 0.85, 0.58, 0.92});
      break;
    case ForendKind::Smooth:
      CutCheckering(cr, frame, wood, Panel{0.12, 0.6, 0.6, 0.9});
      break;
    case ForendKind::Splinter:
      CutCheckering(cr, frame, wood, Panel{0.1, 0.55, 0.6, 0.9});
      break;
    case ForendKind::Corncob:
      CutRingGrooves(cr, frame, wood);
      break;
    case ForendKind::Fluted:
      CutFlutes(cr, frame, wood);
      break;
  }
}

}  // namespace

void PaintShoulderForend(cairo_t* cr, const ShoulderFrame& frame) {
  Solid forend = ForendSolid(frame);
  // The decoration is drawn from the paint callback on the same solid.
  PaintSolid(cr, frame.camera, forend, WoodLook(*frame.design),
             [&] { DecorateForend(cr, frame, forend); });
}
