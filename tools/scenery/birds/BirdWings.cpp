#include "scenery/birds/BirdWings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace birds {

namespace {

// A short, rounded game-bird wing in its square: the front edge runs from
// the root (0, 0) by the wrist to the tip at u = 1; the trailing edge comes
// back from the tip over the ends of the primaries and secondaries.
const std::vector<Spot> kFrontEdge = {{0.0, 0.0},    {0.25, -0.06}, {0.5, -0.07},
                                      {0.74, -0.01}, {0.91, 0.11},  {1.0, 0.3}};
const std::vector<Spot> kFeatherEnds = {{1.0, 0.3},   {0.98, 0.46}, {0.92, 0.6},  {0.83, 0.72},
                                        {0.72, 0.82}, {0.58, 0.9},  {0.42, 0.95}, {0.26, 0.97},
                                        {0.1, 0.93},  {0.0, 0.8}};

// The line between the coverts and the flight feathers.
const std::vector<Spot> kCovertEdge = {
    {0.0, 0.48}, {0.3, 0.44}, {0.5, 0.3}, {0.7, 0.16}, {1.05, 0.12}};

// Each feather's end bulges out a little between its neighbours.
void ScallopedEdge(cairo_t* cr, const std::vector<Spot>& ends) {
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    Spot from = ends[i];
    Spot to = ends[i + 1];
    Spot outward{(to.y - from.y) * -0.35, (to.x - from.x) * 0.35};
    cairo_curve_to(cr, from.x + (to.x - from.x) * 0.2 + outward.x,
                   from.y + (to.y - from.y) * 0.2 + outward.y,
                   from.x + (to.x - from.x) * 0.75 + outward.x,
                   from.y + (to.y - from.y) * 0.75 + outward.y, to.x, to.y);
  }
}

void WingOutlinePath(cairo_t* cr, const WingSpread& wing) {
  cairo_save(cr);
  EnterWingFrame(cr, wing);
  cairo_new_sub_path(cr);
  SmoothOpenPath(cr, kFrontEdge);
  ScallopedEdge(cr, kFeatherEnds);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void FlightFeathersPath(cairo_t* cr, const WingSpread& wing) {
  cairo_save(cr);
  EnterWingFrame(cr, wing);
  SmoothOpenPath(cr, kCovertEdge);
  cairo_line_to(cr, 1.1, 1.2);
  cairo_line_to(cr, -0.1, 1.2);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Shafts between the primaries, fanning from the wrist, and between the
// secondaries, running back across the chord.
void FeatherLinesPath(cairo_t* cr, const WingSpread& wing) {
  cairo_save(cr);
  EnterWingFrame(cr, wing);
  const Spot wrist{0.5, 0.18};
  for (size_t i = 1; i + 1 < kFeatherEnds.size(); ++i) {
    Spot end = kFeatherEnds[i];
    double from = end.x > 0.6 ? 0.4 : 0.55;
    Spot start{end.x > 0.6 ? wrist.x + (end.x - wrist.x) * from : end.x + 0.03,
               end.x > 0.6 ? wrist.y + (end.y - wrist.y) * from : 0.5};
    cairo_move_to(cr, start.x, start.y);
    cairo_line_to(cr, end.x, end.y);
  }
  cairo_restore(cr);
}

// The wing's own marks, painted in its square, where one unit is the span.
void PaintWingMarks(cairo_t* cr, const MarkPlace& place, const WingSpread& wing) {
  SpeciesMarks marks = MarksOfSpecies(place.look.species);
  if (!marks.openWing) return;
  BirdPen squarePen = place.pen;
  double unit = std::max(std::hypot(wing.span.x, wing.span.y), 1e-3);
  squarePen.pixel /= unit;
  squarePen.outline /= unit;
  MarkPlace square{place.look, place.layout, squarePen};
  cairo_save(cr);
  EnterWingFrame(cr, wing);
  marks.openWing(cr, square, wing.underside);
  cairo_restore(cr);
}

// How much of the body's shadow (or of the dark lines between feathers) a
// wing takes: a white wing must still read as white in a small picture, or
// a ptarmigan loses its mark whenever its far wing is raised. Wings of
// every other colour take all of it.
double ShadeOn(const BirdColours& colours, double shade) {
  Rgb wing = colours.wing;
  double lightness = (wing.red + wing.green + wing.blue) / 3;
  return shade * std::clamp(1 - 2.5 * (lightness - 0.6), 0.25, 1.0);
}

// Coverts and flight feathers in their colours, the pale underside when it
// faces the viewer, all darker on the far wing in the body's shadow.
void PaintWingColours(cairo_t* cr, const MarkPlace& place, const WingSpread& wing) {
  const BirdColours& colours = place.look.colours;
  Rgb surface = wing.underside ? colours.underwing : colours.wing;
  SetColour(cr, Darker(surface, ShadeOn(colours, wing.shade)));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  FlightFeathersPath(cr, wing);
  Rgb flight =
      wing.underside ? MixColours(colours.flight, colours.underwing, 0.45) : colours.flight;
  SetColour(cr, Darker(flight, ShadeOn(colours, wing.shade)));
  cairo_fill(cr);
  PaintWingMarks(cr, place, wing);
  cairo_restore(cr);
}

}  // namespace

void EnterWingFrame(cairo_t* cr, const WingSpread& wing) {
  cairo_matrix_t onto;
  cairo_matrix_init(&onto, wing.span.x, wing.span.y, wing.chord.x, wing.chord.y, wing.root.x,
                    wing.root.y);
  cairo_transform(cr, &onto);
}

void PaintOpenWing(cairo_t* cr, const MarkPlace& place, const WingSpread& wing) {
  cairo_new_path(cr);
  WingOutlinePath(cr, wing);
  FillOutline(cr, place.pen);
  PaintWingColours(cr, place, wing);
  cairo_new_path(cr);
  FeatherLinesPath(cr, wing);
  StrokeInnerLine(cr, place.pen, ShadeOn(place.look.colours, 0.4));
  cairo_new_path(cr);
  WingOutlinePath(cr, wing);
  ShadeFlat(cr, ShadeOn(place.look.colours, 0.7));
  cairo_new_path(cr);
}

}  // namespace birds
