/*
 * Paints boulders and rock piles seen from above. A boulder is an irregular polygon: its shadow is
 * the same polygon shifted down-right, and its body is filled shaded with a dark edge. Each edge
 * is then joined to a smaller up-left copy, the flat top, by a face lit by how it faces the sun.
 * The top gets a gradient, and cracks and lichen are drawn clipped to the outline. A pile makes
 * several stones and paints each as a boulder, farthest from the centre first.
 */
#include "scenery/topdown/TopDownRocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "TopDownLight.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kOutline = HexColour(0x1A1612);

std::vector<Spot> RockOutline(Spot centre, double radius, Random& random) {
  std::vector<Spot> points;
  // Each outline has 6–8 corners at 82–105% of radius, flattened vertically by 0.75–1.0. The
  // corners follow increasing angle.
  int corners = NextInt(random, 6, 8);
  double turn = NextUnit(random) * 2 * kPi;
  double squash = NextBetween(random, 0.75, 1.0);
  for (int i = 0; i < corners; ++i) {
    double angle = turn + i * 2 * kPi / corners + NextBetween(random, -0.15, 0.15);
    double reach = radius * NextBetween(random, 0.82, 1.05);
    points.push_back(
        Spot{centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach * squash});
  }
  return points;
}

// Scales each point about `about`, then shifts it by (dx, dy).
std::vector<Spot> Moved(const std::vector<Spot>& points, double dx, double dy, double scale,
                        Spot about) {
  std::vector<Spot> moved;
  for (const Spot& point : points)
    moved.push_back(Spot{about.x + (point.x - about.x) * scale + dx,
                         about.y + (point.y - about.y) * scale + dy});
  return moved;
}

void PolygonPath(cairo_t* cr, const std::vector<Spot>& points) {
  // Starting a new sub-path makes the first line_to act as a move_to.
  cairo_new_sub_path(cr);
  for (const Spot& point : points) cairo_line_to(cr, point.x, point.y);
  cairo_close_path(cr);
}

void PaintCracks(cairo_t* cr, Spot centre, double radius, const RockColours& colours,
                 Random& random) {
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, colours.strata, 0.8);
  for (int i = 0; i < 2; ++i) {
    double angle = NextUnit(random) * 2 * kPi;
    // Two cracks run from 90% of the radius to a point within ±30% of the centre and are stroked
    // together.
    Spot from{centre.x + std::cos(angle) * radius * 0.9, centre.y + std::sin(angle) * radius * 0.9};
    Spot middle{centre.x + NextBetween(random, -0.3, 0.3) * radius,
                centre.y + NextBetween(random, -0.3, 0.3) * radius};
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, middle.x, middle.y);
  }
  cairo_stroke(cr);
}

}  // namespace

void PaintBoulderFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                           const RockColours& colours, Random& random) {
  std::vector<Spot> outline = RockOutline(centre, radius, random);
  // Example: radius 10 gives an offset of 6.
  double fall = radius * 0.45 + 1.5;
  PolygonPath(shadow, Moved(outline, fall, fall, 1.0, centre));
  cairo_set_source_rgb(shadow, 0, 0, 0);
  cairo_fill(shadow);
  PolygonPath(body, outline);
  cairo_set_line_width(body, 2.0);
  cairo_set_line_join(body, CAIRO_LINE_JOIN_ROUND);
  SetColour(body, kOutline);
  // The fill covers the inner half of the 2-wide stroke, so only an outer rim of about 1 shows.
  cairo_stroke_preserve(body);
  SetColour(body, colours.shaded);
  cairo_fill(body);
  // The flat top, nearer the sun than the middle, and a sloping face from
  // each edge of it down to the outline, lit by how it faces the sun.
  std::vector<Spot> top =
      Moved(outline, -radius * 0.12, -radius * 0.15, NextBetween(random, 0.45, 0.6), centre);
  size_t corners = outline.size();
  for (size_t i = 0; i < corners; ++i) {
    size_t next = (i + 1) % corners;
    double edgeX = outline[next].x - outline[i].x;
    double edgeY = outline[next].y - outline[i].y;
    // For corners in increasing-angle order, (edgeY, −edgeX) points outward. Example: an edge from
    // (r, 0) to (0, r) gives (r, r), pointing down-right.
    double facing = SunFacing(edgeY, -edgeX);
    cairo_move_to(body, outline[i].x, outline[i].y);
    cairo_line_to(body, outline[next].x, outline[next].y);
    cairo_line_to(body, top[next].x, top[next].y);
    cairo_line_to(body, top[i].x, top[i].y);
    cairo_close_path(body);
    // Faces range from a darker shaded to lit by how much they face the sun, with ±0.08 jitter.
    SetColour(body,
              MixColours(ScaleColour(colours.shaded, 0.75), colours.lit,
                         std::clamp(facing * 0.9 + NextBetween(random, -0.08, 0.08), 0.0, 1.0)));
    cairo_fill(body);
  }
  PolygonPath(body, top);
  // The gradient runs along the down-right diagonal, paler toward white up-left and leaning to
  // shaded down-right.
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(centre.x - radius * 0.5, centre.y - radius * 0.5,
                                  centre.x + radius * 0.3, centre.y + radius * 0.3);
  AddColourStop(shade, 0.0, MixColours(colours.lit, Rgb{1, 1, 1}, 0.12));
  AddColourStop(shade, 1.0, MixColours(colours.lit, colours.shaded, 0.3));
  cairo_set_source(body, shade);
  cairo_fill(body);
  cairo_pattern_destroy(shade);
  PolygonPath(body, outline);
  // Save comes before clip, so the restore below removes the clip again.
  cairo_save(body);
  cairo_clip(body);
  PaintCracks(body, centre, radius, colours, random);
  // Lichen, pale green and rust, on the sunny top.
  for (int i = 0; i < 4; ++i) {
    // Lichen spots sit from −0.6 to 0.3 of the radius on each axis, favouring the up-left.
    double x = centre.x + NextBetween(random, -0.6, 0.3) * radius;
    double y = centre.y + NextBetween(random, -0.6, 0.3) * radius;
    EllipsePath(body, x, y, NextBetween(random, 0.6, 1.4), NextBetween(random, 0.6, 1.2));
    SetColour(body, i % 2 ? HexColour(0xA8B07A) : HexColour(0xC8884A), 0.75);
    cairo_fill(body);
  }
  cairo_restore(body);
}

void PaintRockPileFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                            const RockColours& colours, Random& random) {
  struct Stone {
    Spot at;
    double size;
  };
  std::vector<Stone> stones;
  int count = NextInt(random, 8, 11);
  for (int i = 0; i < count; ++i) {
    // Stones are spread evenly over 65% of the radius and flattened vertically by 0.85.
    double reach = radius * 0.65 * std::sqrt(NextUnit(random));
    double angle = NextUnit(random) * 2 * kPi;
    // Central stones are larger: the factor falls from 1.15 at the centre to 0.89 at the pile's
    // edge.
    double size = radius * NextBetween(random, 0.18, 0.3) * (1.15 - 0.4 * reach / radius);
    stones.push_back(Stone{
        Spot{centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach * 0.85}, size});
  }
  // The sort puts the farthest stones first, so the ones nearer the middle are painted over them.
  std::sort(stones.begin(), stones.end(), [&](const Stone& a, const Stone& b) {
    return std::hypot(a.at.x - centre.x, a.at.y - centre.y) >
           std::hypot(b.at.x - centre.x, b.at.y - centre.y);
  });
  for (const Stone& stone : stones)
    PaintBoulderFromAbove(body, shadow, stone.at, stone.size, colours, random);
}
