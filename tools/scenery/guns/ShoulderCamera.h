// The shooting scene's gun is built in inches and seen through a pinhole
// at the shooter's eye, so the near receiver looms large and the barrel
// runs away to the bead in true perspective.
#pragma once

#include <cmath>

#include "Shapes.h"

// Inches: x to the shooter's right, y down, z forward from the eye's plane.
struct Point3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline Point3 operator+(Point3 a, Point3 b) {
  return Point3{a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point3 operator-(Point3 a, Point3 b) {
  return Point3{a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point3 operator*(Point3 a, double scale) {
  return Point3{a.x * scale, a.y * scale, a.z * scale};
}
inline double Dot(Point3 a, Point3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Point3 Cross(Point3 a, Point3 b) {
  return Point3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Point3 a) {
  return std::sqrt(Dot(a, a));
}
// A zero vector stays zero.
inline Point3 Normalised(Point3 a) {
  double length = Length(a);
  return length > 1e-12 ? a * (1.0 / length) : a;
}
inline Point3 Lerp3(Point3 from, Point3 to, double t) {
  return from + (to - from) * t;
}

// Turns a point about the z axis (the sight line) by `angle` radians: the
// gun is canted, its left side rolled up towards the eye.
inline Point3 Rolled(Point3 point, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return Point3{point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

// Everything is built in the gun's own frame; the camera holds the eye and
// the sun in that frame too, and rolls the gun into the world to project.
struct ShoulderCamera {
  Point3 eye;
  Point3 towardLight;  // unit
  double roll = 0.0;
  double focal = 1.0;  // pixels per inch of a thing one inch from the eye
  Spot centre;         // where the eye's straight-ahead line lands
};

inline Spot Project(const ShoulderCamera& camera, Point3 point) {
  Point3 seen = Rolled(point - camera.eye, camera.roll);
  return Spot{camera.centre.x + camera.focal * seen.x / seen.z,
              camera.centre.y + camera.focal * seen.y / seen.z};
}

// How many pixels `size` inches measure at the depth of `point`.
inline double ApparentSize(const ShoulderCamera& camera, Point3 point, double size) {
  return camera.focal * size / (point.z - camera.eye.z);
}

// The camera at `eye`, with the sun towards `light` (both in the world),
// looking at the gun canted by `roll`, that shows `sight` at `screen`.
inline ShoulderCamera AimCamera(Point3 eye, Point3 light, double roll, double focal, Point3 sight,
                                Spot screen) {
  ShoulderCamera camera{Rolled(eye, -roll), Normalised(Rolled(light, -roll)), roll, focal,
                        Spot{0, 0}};
  Spot unmoved = Project(camera, sight);
  camera.centre = Spot{screen.x - unmoved.x, screen.y - unmoved.y};
  return camera;
}
