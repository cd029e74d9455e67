/*
 * Paints a Solid (rings of 3D points) through cairo mesh gradients. ShadeSolid computes a normal
 * per ring vertex and shades each vertex with ShadeSurface: a ramp colour from wrapped light and
 * facing, then the mirrored sky or ground, then a highlight. It lays the side patches far side
 * first and visible end caps last, and fills the convex hull of all projected points. ModelRound
 * then lays the look's across-the-silhouette modelling as a second mesh clipped to the same hull.
 * OutlineSolid strokes that hull, and SurfaceLinePath traces curves on the surface, breaking where
 * they turn away from the eye.
 */
#include "scenery/guns/ShoulderPainting.h"

#include <algorithm>
#include <cmath>

namespace {

// What polished metal shows: pale sky low down, blue above, dark ground.
constexpr Rgb kHorizon = HexColour(0xE4E0D4);
constexpr Rgb kZenith = HexColour(0x7E9CC8);
constexpr Rgb kGround = HexColour(0x2A2016);
constexpr Rgb kOutline = HexColour(0x120A06);
// Light wraps a little round the shaded side, as it does outdoors.
constexpr double kWrap = 0.35;

// Interpolates linearly between ramp stops, which it takes as sorted by level and non-empty;
// levels outside the stops clamp to the end colours. For example, with stops at 0.3 and 0.55, a
// level of 0.425 gives t = 0.5, halfway between their colours.
Rgb RampColour(const SurfaceLook& look, double level) {
  const auto& ramp = look.ramp;
  if (level <= ramp.front().first) return ramp.front().second;
  for (size_t stop = 1; stop < ramp.size(); ++stop) {
    if (level <= ramp[stop].first) {
      double t = (level - ramp[stop - 1].first) / (ramp[stop].first - ramp[stop - 1].first);
      return MixColours(ramp[stop - 1].second, ramp[stop].second, t);
    }
  }
  return ramp.back().second;
}

// Taken in the gun's own frame: the slight cant hardly moves the horizon.
Rgb Surroundings(Point3 direction) {
  // Positive y points down toward the ground, which is fully kGround by y = 0.25. Upward
  // directions are fully kZenith by y ≈ -0.67, so the pale horizon is a narrow band.
  if (direction.y > 0) return MixColours(kHorizon, kGround, std::min(1.0, direction.y * 4));
  return MixColours(kHorizon, kZenith, std::min(1.0, -direction.y * 1.5));
}

// The sky or ground that the surface mirrors towards the eye, stronger at a
// glancing view.
Rgb Reflect(const SurfaceLook& look, Rgb colour, Point3 normal, Point3 towardEye) {
  // The reflected direction is towardEye mirrored about the normal, 2(n·e)n − e, so both vectors
  // must be unit length. Strength runs from mirror × 0.55 face-on to mirror × 1.0 edge-on. With
  // mirror 0.5 and facing 0.5 it is 0.5 × (0.55 + 0.45 × 0.125) ≈ 0.30.
  double facing = std::max(0.0, Dot(normal, towardEye));
  Point3 reflected = normal * (2 * facing) - towardEye;
  double strength = look.mirror * (0.55 + 0.45 * std::pow(1.0 - facing, 3));
  return MixColours(colour, Surroundings(Normalised(reflected)), strength);
}

// Twice the signed area of the triangle origin, a, b: positive for a counterclockwise turn in
// these coordinates, zero when the three points are collinear.
double Cross2(Spot origin, Spot a, Spot b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// Andrew's monotone chain.
std::vector<Spot> ConvexHull(std::vector<Spot> points) {
  std::sort(points.begin(), points.end(),
            [](Spot a, Spot b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Spot> hull(points.size() * 2);
  size_t size = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (size >= 2 && Cross2(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    hull[size++] = points[i];
  }
  // lower = size + 1 stops the upper pass from popping back into the finished lower chain; the
  // rightmost point, already pushed, is skipped.
  for (size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
    while (size >= lower && Cross2(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    hull[size++] = points[i];
  }
  // The upper chain ends on the first point again, so the last entry is dropped.
  hull.resize(size > 1 ? size - 1 : size);
  return hull;
}

struct Corner {
  Spot at;
  Rgb colour;
};

// A three-cornered patch is a four-cornered one with a side of no length.
void AddPatch(cairo_pattern_t* mesh, std::vector<Corner> corners) {
  // cairo mesh patches always have four corners. A triangle repeats its first corner as the
  // fourth, and corner i's colour goes to the i-th point of the path.
  if (corners.size() == 3) corners.push_back(corners.front());
  cairo_mesh_pattern_begin_patch(mesh);
  cairo_mesh_pattern_move_to(mesh, corners[0].at.x, corners[0].at.y);
  for (size_t i = 1; i < corners.size(); ++i)
    cairo_mesh_pattern_line_to(mesh, corners[i].at.x, corners[i].at.y);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Rgb& colour = corners[i].colour;
    cairo_mesh_pattern_set_corner_color_rgb(mesh, i, colour.red, colour.green, colour.blue);
  }
  cairo_mesh_pattern_end_patch(mesh);
}

Point3 TowardEye(const ShoulderCamera& camera, Point3 point) {
  return Normalised(camera.eye - point);
}

// Holds references only, so it lives just for one ShadeSolid call. normals[ring][index] pairs with
// solid.rings[ring][index].
struct ShadedSolid {
  const ShoulderCamera& camera;
  const Solid& solid;
  const SurfaceLook& look;
  std::vector<std::vector<Point3>> normals;
};

// Corners use smoothed vertex normals, so neighbouring patches share corner colours and blend
// without seams.
Corner SideCorner(const ShadedSolid& shaded, int ring, int index) {
  Point3 at = shaded.solid.rings[ring][index];
  Point3 normal = shaded.normals[ring][index];
  return Corner{
      Project(shaded.camera, at),
      ShadeSurface(shaded.look, normal, TowardEye(shaded.camera, at), shaded.camera.towardLight)};
}

// The patches on the far side go in first, so the near ones cover them and
// no gap opens at the silhouette.
void AddSidePatches(cairo_pattern_t* mesh, const ShadedSolid& shaded, bool nearSide) {
  const Solid& solid = shaded.solid;
  // Every ring is taken to have as many points as the first. next wraps, so the last patch closes
  // each band round.
  int count = int(solid.rings[0].size());
  for (size_t ring = 0; ring + 1 < solid.rings.size(); ++ring) {
    for (int index = 0; index < count; ++index) {
      int next = (index + 1) % count;
      Point3 centre = (solid.rings[ring][index] + solid.rings[ring][next] +
                       solid.rings[ring + 1][index] + solid.rings[ring + 1][next]) *
                      0.25;
      Point3 normal = shaded.normals[ring][index] + shaded.normals[ring][next] +
                      shaded.normals[ring + 1][index] + shaded.normals[ring + 1][next];
      // Only the sign matters, so the summed corner normals need no normalising. A patch exactly
      // edge-on counts as far side.
      bool faces = Dot(normal, shaded.camera.eye - centre) > 0;
      if (faces != nearSide) continue;
      AddPatch(mesh, {SideCorner(shaded, ring, index), SideCorner(shaded, ring + 1, index),
                      SideCorner(shaded, ring + 1, next), SideCorner(shaded, ring, next)});
    }
  }
}

void AddCapPatches(cairo_pattern_t* mesh, const ShadedSolid& shaded, bool start) {
  const Solid& solid = shaded.solid;
  // A visible cap is a fan of triangles from the ring's centre, every corner shaded with the one
  // flat cap normal. A cap facing away adds nothing.
  const Ring& ring = start ? solid.rings.front() : solid.rings.back();
  Point3 normal = CapNormal(solid, start);
  Point3 centre = RingCentre(ring);
  if (Dot(normal, shaded.camera.eye - centre) <= 0) return;
  auto corner = [&](Point3 at) {
    return Corner{
        Project(shaded.camera, at),
        ShadeSurface(shaded.look, normal, TowardEye(shaded.camera, at), shaded.camera.towardLight)};
  };
  for (size_t index = 0; index < ring.size(); ++index)
    AddPatch(mesh, {corner(centre), corner(ring[index]), corner(ring[(index + 1) % ring.size()])});
}

// Where a ring's silhouette reaches to each side of the solid's run.
struct RingSpan {
  Spot left;
  Spot right;
  Spot run;       // unit, along the solid from its first ring to its last
  double ahead;   // how far the ring's outline reaches along the run
  double behind;  // and back against it
};

// The span moved along the run, to reach over a rounded or closed end.
RingSpan Shifted(RingSpan span, double distance) {
  // Only left and right move; run, ahead and behind are kept.
  span.left = Spot{span.left.x + span.run.x * distance, span.left.y + span.run.y * distance};
  span.right = Spot{span.right.x + span.run.x * distance, span.right.y + span.run.y * distance};
  return span;
}

// The run comes from the projected centres of the neighbouring rings, using the ring itself at
// either end, and across is that run turned a quarter. Each ring point is measured from the ring's
// projected centre: its reach across sets the silhouette width, its reach along sets ahead and
// behind. least, most, ahead and behind start at 0, so the span always contains the centre.
RingSpan SpanOfRing(const ShoulderCamera& camera, const Solid& solid, size_t ring) {
  size_t before = ring == 0 ? 0 : ring - 1;
  size_t after = std::min(ring + 1, solid.rings.size() - 1);
  Spot from = Project(camera, RingCentre(solid.rings[before]));
  Spot to = Project(camera, RingCentre(solid.rings[after]));
  double length = std::hypot(to.x - from.x, to.y - from.y);
  Spot across{(from.y - to.y) / length, (to.x - from.x) / length};
  Spot centre = Project(camera, RingCentre(solid.rings[ring]));
  Spot run{across.y, -across.x};
  double least = 0, most = 0, ahead = 0, behind = 0;
  for (Point3 point : solid.rings[ring]) {
    Spot at = Project(camera, point);
    double reach = (at.x - centre.x) * across.x + (at.y - centre.y) * across.y;
    double along = (at.x - centre.x) * run.x + (at.y - centre.y) * run.y;
    least = std::min(least, reach);
    most = std::max(most, reach);
    ahead = std::max(ahead, along);
    behind = std::max(behind, -along);
  }
  Spot first{centre.x + across.x * least, centre.y + across.y * least};
  Spot second{centre.x + across.x * most, centre.y + across.y * most};
  // Left is the side with the smaller x, whichever way the run goes.
  if (first.x > second.x) std::swap(first, second);
  return RingSpan{first, second, run, ahead, behind};
}

Spot Between(Spot from, Spot to, double t) {
  return Spot{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// One patch between two neighbouring spans and two neighbouring stops. Near and far corners at the
// same stop share its colour and alpha, so the colour changes only across the silhouette, never
// along the run.
void AddModellingColumn(cairo_pattern_t* mesh, RingSpan near, RingSpan far, const RoundStop& from,
                        const RoundStop& to) {
  Spot corners[] = {
      Between(near.left, near.right, from.across), Between(far.left, far.right, from.across),
      Between(far.left, far.right, to.across), Between(near.left, near.right, to.across)};
  const RoundStop* stops[] = {&from, &from, &to, &to};
  cairo_mesh_pattern_begin_patch(mesh);
  cairo_mesh_pattern_move_to(mesh, corners[0].x, corners[0].y);
  for (int corner = 1; corner < 4; ++corner)
    cairo_mesh_pattern_line_to(mesh, corners[corner].x, corners[corner].y);
  for (int corner = 0; corner < 4; ++corner) {
    const RoundStop& stop = *stops[corner];
    cairo_mesh_pattern_set_corner_color_rgba(mesh, corner, stop.colour.red, stop.colour.green,
                                             stop.colour.blue, stop.alpha);
  }
  cairo_mesh_pattern_end_patch(mesh);
}

}  // namespace

// n rings give n spans plus one added at each end, so n + 1 bands, each with one column per pair
// of adjacent stops. For example, 5 rings and 6 stops give 6 × 5 = 30 patches. The end spans are
// pushed past the outline's reach plus one unit, so the hull clip, not the mesh, sets where the
// ends stop.
void ModelRound(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                const RoundModelling& modelling) {
  std::vector<RingSpan> spans;
  for (size_t ring = 0; ring < solid.rings.size(); ++ring)
    spans.push_back(SpanOfRing(camera, solid, ring));
  spans.insert(spans.begin(), Shifted(spans.front(), -spans.front().behind - 1));
  spans.push_back(Shifted(spans.back(), spans.back().ahead + 1));
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  for (size_t span = 1; span < spans.size(); ++span) {
    for (size_t stop = 0; stop + 1 < modelling.size(); ++stop)
      AddModellingColumn(mesh, spans[span - 1], spans[span], modelling[stop], modelling[stop + 1]);
  }
  // save/restore confines the clip to this call, and clearing the path first makes the silhouette
  // the only clip shape.
  cairo_save(cr);
  cairo_new_path(cr);
  SilhouettePath(cr, camera, solid);
  cairo_clip(cr);
  cairo_set_source(cr, mesh);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(mesh);
}

// Wrapped diffuse light: lit = (n·l + 0.35) / 1.35, floored at 0, so a surface square to the light
// still gets about 0.26. Edge-on surfaces then lose up to 28%. For example, n·l = 0.5 and facing
// 0.25 give lit ≈ 0.63 and level ≈ 0.63 × 0.86 ≈ 0.54.
Rgb ShadeSurface(const SurfaceLook& look, Point3 normal, Point3 towardEye, Point3 towardLight) {
  double lit = std::max(0.0, (Dot(normal, towardLight) + kWrap) / (1.0 + kWrap));
  // Surfaces seen edge-on darken, which rounds the forms.
  double facing = std::max(0.0, Dot(normal, towardEye));
  double level = lit * (0.72 + 0.28 * std::sqrt(facing));
  Rgb colour = RampColour(look, level);
  if (look.mirror > 0) colour = Reflect(look, colour, normal, towardEye);
  if (look.gloss <= 0) return colour;
  // Blinn-style highlight from the half vector. tightness is the exponent, so higher values give a
  // smaller spot, and the mix with shine is capped at full.
  Point3 half = Normalised(towardLight + towardEye);
  double highlight = look.gloss * std::pow(std::max(0.0, Dot(normal, half)), look.tightness);
  return MixColours(colour, look.shine, std::min(1.0, highlight));
}

// A point exactly edge-on counts as hidden.
bool FacesEye(const ShoulderCamera& camera, const SurfaceSpot& spot) {
  return Dot(spot.normal, camera.eye - spot.at) > 0;
}

// Every projected ring point feeds the hull, so a concave outline is filled out to its convex
// hull. It appends a new sub-path and leaves any existing path in place.
void SilhouettePath(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid) {
  std::vector<Spot> points;
  for (const Ring& ring : solid.rings)
    for (Point3 point : ring) points.push_back(Project(camera, point));
  std::vector<Spot> hull = ConvexHull(points);
  cairo_new_sub_path(cr);
  for (Spot point : hull) cairo_line_to(cr, point.x, point.y);
  cairo_close_path(cr);
}

void ShadeSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                const SurfaceLook& look) {
  ShadedSolid shaded{camera, solid, look, {}};
  for (size_t ring = 0; ring < solid.rings.size(); ++ring) {
    shaded.normals.emplace_back();
    for (size_t index = 0; index < solid.rings[ring].size(); ++index)
      shaded.normals.back().push_back(VertexNormal(solid, int(ring), int(index)));
  }
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  AddSidePatches(mesh, shaded, false);
  AddSidePatches(mesh, shaded, true);
  // Caps go after all side patches, so a visible end covers the sides around it.
  if (solid.closedStart) AddCapPatches(mesh, shaded, true);
  if (solid.closedEnd) AddCapPatches(mesh, shaded, false);
  cairo_new_path(cr);
  SilhouettePath(cr, camera, solid);
  cairo_set_source(cr, mesh);
  cairo_fill(cr);
  cairo_pattern_destroy(mesh);
  // Modelling comes after the fill, so its alpha colours lie over the shaded surface.
  if (!look.modelling.empty()) ModelRound(cr, camera, solid, look.modelling);
}

// Sets width, join and source on cr without saving them, so later drawing inherits them. Round
// joins keep the hull's sharp corners from spiking.
void OutlineSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid, double width) {
  cairo_new_path(cr);
  SilhouettePath(cr, camera, solid);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kOutline, 0.9);
  cairo_stroke(cr);
}

// Each point is an (along, around) pair for SurfaceAt. A hidden point ends the current stroke, and
// the next visible point starts a new sub-path with move_to. Between two visible samples the line
// is drawn straight, so fineness depends on the points given.
void SurfaceLinePath(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                     const std::vector<Spot>& alongAround) {
  bool drawing = false;
  for (Spot param : alongAround) {
    SurfaceSpot spot = SurfaceAt(solid, param.x, param.y);
    if (!FacesEye(camera, spot)) {
      drawing = false;
      continue;
    }
    Spot at = Project(camera, spot.at);
    if (drawing)
      cairo_line_to(cr, at.x, at.y);
    else
      cairo_move_to(cr, at.x, at.y);
    drawing = true;
  }
}
