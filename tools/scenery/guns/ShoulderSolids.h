// Convex bodies for the gun seen from the shoulder: rings of surface points,
// neighbouring rings joined by four-sided patches. Every part of the gun is
// built from one or a few of these.
#pragma once

#include <vector>

#include "scenery/guns/ShoulderCamera.h"

using Ring = std::vector<Point3>;

struct Solid {
  std::vector<Ring> rings;   // all the same size, each running round the same way
  bool closedStart = false;  // a flat face closes the first ring
  bool closedEnd = false;    // and the last
};

// A cross-section in the x-y plane, running clockwise from its top as the
// eye sees it.
using Section = std::vector<Spot>;

Section EllipseSection(double halfWidth, double halfHeight, int points);

// Flat top, sides and bottom with rounded corners, from y = top to bottom.
Section BoxSection(double halfWidth, double top, double bottom, double topRadius,
                   double bottomRadius);

// The section at depth z, moved to (x, y) and stretched.
Ring PlaceSection(const Section& section, Point3 origin, double scaleX = 1.0, double scaleY = 1.0);

// A point of the surface: `along` counts rings (with fractions between
// them), `around` runs 0..1 round each ring.
struct SurfaceSpot {
  Point3 at;
  Point3 normal;
};
SurfaceSpot SurfaceAt(const Solid& solid, double along, double around);

// The outward normal at a ring's point, worked out from the mesh itself.
Point3 VertexNormal(const Solid& solid, int ring, int index);

// The middle of a ring and the outward normal of the face closing it.
Point3 RingCentre(const Ring& ring);
Point3 CapNormal(const Solid& solid, bool start);
