// Paths that the painting code builds on: boxes, rounded panels, smooth
// outlines through control points, tapered limbs and ellipses.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/Geometry.h"

struct Box {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  double CentreX() const { return left + width / 2.0; }
  double CentreY() const { return top + height / 2.0; }
};

struct Spot {
  double x = 0.0;
  double y = 0.0;
};

inline Box BoxOf(Rect rect) {
  return Box{double(rect.left), double(rect.top), double(rect.width), double(rect.height)};
}

// The box shrunk by `margin` on every side (grown when negative).
inline Box InsetBox(Box box, double margin) {
  return Box{box.left + margin, box.top + margin, box.width - 2 * margin, box.height - 2 * margin};
}

void RoundedBoxPath(cairo_t* cr, Box box, double radius);

void EllipsePath(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY);

// A closed curve through every point (Catmull-Rom turned into Béziers), so
// outlines of animals and hills can be given as a handful of points.
void SmoothClosedPath(cairo_t* cr, const std::vector<Spot>& points);

// The same for an open curve from the first point to the last.
void SmoothOpenPath(cairo_t* cr, const std::vector<Spot>& points);

// One tapered segment as a closed sub-path: the hull of the circles round
// `from` and `to`. It turns the same way as cairo_arc, so it unites with
// ellipses in one fill.
void TaperedSegmentPath(cairo_t* cr, Spot from, Spot to, double fromRadius, double toRadius);

// Fills a limb: a chain of joints with a width at each, drawn as rounded
// tapered segments. Legs, necks, tails and stems are all made this way.
void FillLimb(cairo_t* cr, const std::vector<Spot>& joints, const std::vector<double>& widths);
