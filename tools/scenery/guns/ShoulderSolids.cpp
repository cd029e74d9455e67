/*
 * Makes flat ellipse and rounded-box sections, places them as rings at a depth, and samples the
 * finished mesh. Normals come only from the mesh: a vertex's from its neighbours round its ring
 * and in the rings either side, a cap's from spokes of the end ring. SurfaceAt blends both points
 * and normals between rings and round them.
 */
#include "scenery/guns/ShoulderSolids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Adds points + 1 points, both ends included, over a quarter turn clockwise; angle 0 is straight
// up from the centre, and a quarter turn is to its right.
void AddCorner(Section& section, Spot centre, double radius, double fromAngle, int points) {
  for (int step = 0; step <= points; ++step) {
    double angle = fromAngle + step * (std::numbers::pi / 2) / points;
    section.push_back(
        Spot{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
  }
}

}  // namespace

// Starts at the top and does not repeat it at the end: points = 4 gives (0, −h), (w, 0), (0, h),
// (−w, 0).
Section EllipseSection(double halfWidth, double halfHeight, int points) {
  Section section;
  for (int index = 0; index < points; ++index) {
    double angle = 2 * std::numbers::pi * index / points;
    section.push_back(Spot{halfWidth * std::sin(angle), -halfHeight * std::cos(angle)});
  }
  return section;
}

Section BoxSection(double halfWidth, double top, double bottom, double topRadius,
                   double bottomRadius) {
  constexpr int kCornerPoints = 4;
  constexpr double kQuarter = std::numbers::pi / 2;
  Section section;
  // Corners run top-right, bottom-right, bottom-left, top-left, five points each; the straight
  // sides are the gaps between one corner's end and the next one's start.
  AddCorner(section, Spot{halfWidth - topRadius, top + topRadius}, topRadius, 0, kCornerPoints);
  AddCorner(section, Spot{halfWidth - bottomRadius, bottom - bottomRadius}, bottomRadius, kQuarter,
            kCornerPoints);
  AddCorner(section, Spot{-halfWidth + bottomRadius, bottom - bottomRadius}, bottomRadius,
            2 * kQuarter, kCornerPoints);
  AddCorner(section, Spot{-halfWidth + topRadius, top + topRadius}, topRadius, 3 * kQuarter,
            kCornerPoints);
  return section;
}

Ring PlaceSection(const Section& section, Point3 origin, double scaleX, double scaleY) {
  Ring ring;
  for (Spot point : section)
    ring.push_back(Point3{origin.x + point.x * scaleX, origin.y + point.y * scaleY, origin.z});
  return ring;
}

Point3 RingCentre(const Ring& ring) {
  Point3 sum;
  for (Point3 point : ring) sum = sum + point;
  return sum * (1.0 / ring.size());
}

Point3 VertexNormal(const Solid& solid, int ring, int index) {
  const Ring& here = solid.rings[ring];
  int count = int(here.size());
  int last = int(solid.rings.size()) - 1;
  // One tangent runs round the ring, wrapping at its ends; the other runs along the solid and is
  // one-sided at the first and last ring. The solid is convex, so outward means away from the
  // ring's centre.
  Point3 round = here[(index + 1) % count] - here[(index + count - 1) % count];
  Point3 run =
      solid.rings[std::min(ring + 1, last)][index] - solid.rings[std::max(ring - 1, 0)][index];
  Point3 normal = Normalised(Cross(round, run));
  if (Dot(normal, here[index] - RingCentre(here)) < 0) normal = normal * -1.0;
  return normal;
}

Point3 CapNormal(const Solid& solid, bool start) {
  const Ring& end = start ? solid.rings.front() : solid.rings.back();
  const Ring& next = start ? solid.rings[1] : solid.rings[solid.rings.size() - 2];
  // Spokes to the first point and a quarter of the way round span the end face; the normal is then
  // turned away from the neighbouring ring, out of the solid.
  Point3 a = end[0] - RingCentre(end);
  Point3 b = end[end.size() / 4] - RingCentre(end);
  Point3 normal = Normalised(Cross(a, b));
  if (Dot(normal, RingCentre(end) - RingCentre(next)) < 0) normal = normal * -1.0;
  return normal;
}

SurfaceSpot SurfaceAt(const Solid& solid, double along, double around) {
  int last = int(solid.rings.size()) - 1;
  along = std::clamp(along, 0.0, double(last));
  // Capped at last − 1 so a ring always lies beyond: with three rings, along = 2 gives ring 1 and
  // t = 1. Needs two rings or more.
  int ring = std::min(int(along), last - 1);
  double t = along - ring;
  int count = int(solid.rings[0].size());
  // Around wraps first, so 1.3 and −0.7 both give 0.3; with eight points that is 2.4, so index 2,
  // next 3 and s = 0.4.
  double wrapped = (around - std::floor(around)) * count;
  int index = int(wrapped) % count;
  int next = (index + 1) % count;
  double s = wrapped - std::floor(wrapped);
  auto mix = [&](int r) { return Lerp3(solid.rings[r][index], solid.rings[r][next], s); };
  auto normal = [&](int r) {
    return Lerp3(VertexNormal(solid, r, index), VertexNormal(solid, r, next), s);
  };
  return SurfaceSpot{Lerp3(mix(ring), mix(ring + 1), t),
                     Normalised(Lerp3(normal(ring), normal(ring + 1), t))};
}
