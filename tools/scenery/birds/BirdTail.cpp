// The tail as a fan of feathers: closed in a wedge, spread in a fan, drawn
// to a point, stiff spikes or the pheasant's long streamers.
#include <algorithm>
#include <cmath>

#include "scenery/birds/BirdParts.h"

namespace birds {

namespace {

struct Feather {
  double across = 0;  // -1 .. 1 over the fan
  double angle = 0;   // radians off the tail's axis
  double length = 0;
  double width = 0;  // widest, near the tip
  bool pointed = false;
};

double FeatherLength(const BirdBuild& build, double across) {
  double edge = std::abs(across);
  switch (build.tail) {
    case TailKind::Rounded:
      return build.tailLength * (1 - 0.14 * edge * edge);
    case TailKind::Fan:
      return build.tailLength * (1 - 0.05 * edge * edge);
    case TailKind::Pointed:
      return build.tailLength * (1 - 0.42 * edge);
    case TailKind::Spiky:
      return build.tailLength * (1 - 0.28 * edge);
    case TailKind::Long:
      return build.tailLength * (1 - 0.62 * std::pow(edge, 0.7));
  }
  return build.tailLength;
}

double FeatherWidth(const BirdBuild& build) {
  switch (build.tail) {
    case TailKind::Spiky:
      return build.tailWidth * 0.42;
    case TailKind::Long:
      return build.tailWidth * 0.62;
    default:
      return build.tailWidth * 0.55;
  }
}

std::vector<Feather> FeathersOf(const BirdBuild& build, double spread) {
  std::vector<Feather> feathers;
  int count = std::max(build.tailFeathers, 3);
  for (int i = 0; i < count; ++i) {
    Feather feather;
    feather.across = 2.0 * i / (count - 1) - 1;
    feather.angle = feather.across * spread;
    feather.length = FeatherLength(build, feather.across);
    feather.width = FeatherWidth(build);
    feather.pointed = build.tail == TailKind::Spiky || build.tail == TailKind::Long ||
                      (build.tail == TailKind::Pointed && std::abs(feather.across) < 0.3);
    feathers.push_back(feather);
  }
  // Outer feathers lie under the inner ones.
  std::stable_sort(feathers.begin(), feathers.end(), [](const Feather& a, const Feather& b) {
    return std::abs(a.across) > std::abs(b.across);
  });
  return feathers;
}

void FeatherPath(cairo_t* cr, const BirdBuild& build, const Feather& feather) {
  double base = build.tailWidth * 0.3 * feather.across;
  double half = feather.width / 2;
  double length = feather.length;
  cairo_save(cr);
  cairo_translate(cr, 0, base);
  cairo_rotate(cr, feather.angle);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, -half * 0.55);
  if (feather.pointed) {
    cairo_curve_to(cr, length * 0.5, -half * 1.05, length * 0.8, -half * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.8, half * 0.8, length * 0.5, half * 1.05, 0, half * 0.55);
  } else {
    cairo_curve_to(cr, length * 0.45, -half * 0.95, length * 0.85, -half, length - half, -half);
    cairo_curve_to(cr, length + half * 0.25, -half, length + half * 0.25, half, length - half,
                   half);
    cairo_curve_to(cr, length * 0.85, half, length * 0.45, half * 0.95, 0, half * 0.55);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A point given along and across one feather, in the tail frame.
Spot OnFeather(const BirdBuild& build, const Feather& feather, double along, double across) {
  double base = build.tailWidth * 0.3 * feather.across;
  double c = std::cos(feather.angle), s = std::sin(feather.angle);
  return Spot{along * c - across * s, base + along * s + across * c};
}

std::vector<Feather> InFanOrder(std::vector<Feather> feathers) {
  std::sort(feathers.begin(), feathers.end(),
            [](const Feather& a, const Feather& b) { return a.across < b.across; });
  return feathers;
}

// The outline round the whole fan: the outer edge of the first feather,
// the ends of all of them, and the outer edge of the last.
void FanOutlinePath(cairo_t* cr, const BirdBuild& build, const std::vector<Feather>& feathers) {
  std::vector<Feather> fan = InFanOrder(feathers);
  if (build.tail == TailKind::Long) {
    // Streamers: broad at the base, tapering to the longest pair.
    double width = build.tailWidth * 0.55;
    double length = build.tailLength;
    SmoothClosedPath(cr, {{0, -width},
                          {0.35 * length, -0.75 * width},
                          {0.72 * length, -0.42 * width},
                          {length, 0},
                          {0.72 * length, 0.42 * width},
                          {0.35 * length, 0.75 * width},
                          {0, width}});
    return;
  }
  const Feather& first = fan.front();
  const Feather& last = fan.back();
  std::vector<Spot> points;
  double half = first.width / 2;
  points.push_back(OnFeather(build, first, 0, -half * 0.55));
  points.push_back(OnFeather(build, first, first.length * 0.5, -half));
  points.push_back(OnFeather(build, first, first.length - half, -half * 0.95));
  for (const Feather& feather : fan) {
    double reach = feather.pointed ? feather.length : feather.length - half * 0.1;
    points.push_back(OnFeather(build, feather, reach, 0));
  }
  points.push_back(OnFeather(build, last, last.length - half, half * 0.95));
  points.push_back(OnFeather(build, last, last.length * 0.5, half));
  points.push_back(OnFeather(build, last, 0, half * 0.55));
  SmoothClosedPath(cr, points);
}

Rgb FeatherColour(const MarkPlace& place, const SpeciesMarks& marks, double across) {
  return marks.tailFeather ? marks.tailFeather(place, across) : place.look.colours.tail;
}

}  // namespace

void EnterTailFrame(cairo_t* cr, const BirdLayout& layout) {
  cairo_translate(cr, layout.tailBase.x, layout.tailBase.y);
  cairo_rotate(cr, layout.tailAngle);
}

void TailPath(cairo_t* cr, const MarkPlace& place) {
  const BirdBuild& build = place.look.build;
  std::vector<Feather> feathers = FeathersOf(build, place.layout.tailSpread);
  // Stiff spikes stand apart; every other tail is one closed fan.
  if (build.tail != TailKind::Spiky) {
    FanOutlinePath(cr, build, feathers);
    return;
  }
  for (const Feather& feather : feathers) FeatherPath(cr, build, feather);
}

void PaintBirdTail(cairo_t* cr, const MarkPlace& place) {
  const BirdBuild& build = place.look.build;
  SpeciesMarks marks = MarksOfSpecies(place.look.species);
  cairo_save(cr);
  EnterTailFrame(cr, place.layout);
  std::vector<Feather> feathers = FeathersOf(build, place.layout.tailSpread);
  cairo_new_path(cr);
  TailPath(cr, place);
  SetColour(cr, place.look.colours.tail);
  cairo_fill(cr);
  // Feathers of their own colour, outer ones first as they lie.
  if (marks.tailFeather) {
    for (const Feather& feather : feathers) {
      cairo_new_path(cr);
      FeatherPath(cr, build, feather);
      SetColour(cr, FeatherColour(place, marks, feather.across));
      cairo_fill(cr);
    }
  }
  if (marks.tail) {
    cairo_save(cr);
    cairo_new_path(cr);
    TailPath(cr, place);
    cairo_clip(cr);
    marks.tail(cr, place);
    cairo_restore(cr);
  }
  // The edges of the feathers that lie on top of others.
  cairo_new_path(cr);
  for (size_t i = feathers.size() / 2; i < feathers.size(); ++i) {
    FeatherPath(cr, build, feathers[i]);
  }
  StrokeInnerLine(cr, place.pen, 0.35);
  cairo_new_path(cr);
  TailPath(cr, place);
  ShadeFlat(cr, 0.8);
  cairo_restore(cr);
  cairo_new_path(cr);
}

}  // namespace birds
