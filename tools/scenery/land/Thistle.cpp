#include "scenery/land/Thistle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Random.h"

namespace {

// A lobed leaf along an arching midrib from the origin towards +x. Each lobe
// swells out to a sharp point and ends in a spine; between lobes the edge
// cuts back in towards the midrib.
struct LeafOutline {
  std::vector<Spot> notches;
  std::vector<Spot> tips;
};

LeafOutline LeafEdge(double length, double width, int lobes, double droop, int side) {
  LeafOutline edge;
  auto midrib = [&](double t) { return droop * t * t * length; };
  for (int lobe = 0; lobe <= lobes; ++lobe) {
    double t = static_cast<double>(lobe) / lobes;
    double spread = width * std::sin(std::numbers::pi * (0.1 + 0.9 * t)) * (1.0 - 0.35 * t);
    edge.notches.push_back(Spot{t * length, midrib(t) + side * spread * 0.3});
    double tipT = t + 0.65 / lobes;
    if (lobe < lobes)
      edge.tips.push_back(Spot{tipT * length, midrib(tipT) + side * (spread * 1.3 + 1.0)});
  }
  return edge;
}

void LobedEdgePath(cairo_t* cr, const LeafOutline& edge) {
  for (size_t lobe = 0; lobe < edge.tips.size(); ++lobe) {
    Spot notch = edge.notches[lobe];
    Spot tip = edge.tips[lobe];
    Spot next = edge.notches[lobe + 1];
    // A nearly straight leading edge out to the point, then a hollow cut
    // back in to the next notch.
    cairo_curve_to(cr, notch.x + (tip.x - notch.x) * 0.2, notch.y + (tip.y - notch.y) * 0.45,
                   notch.x + (tip.x - notch.x) * 0.55, notch.y + (tip.y - notch.y) * 0.85, tip.x,
                   tip.y);
    cairo_curve_to(cr, tip.x - (tip.x - notch.x) * 0.05, (tip.y + next.y) / 2,
                   next.x - (next.x - tip.x) * 0.6, next.y, next.x, next.y);
  }
}

void LeafPath(cairo_t* cr, double length, double width, int lobes, double droop) {
  LeafOutline upper = LeafEdge(length, width, lobes, droop, -1);
  LeafOutline lower = LeafEdge(length, width, lobes, droop, 1);
  cairo_move_to(cr, 0, 0);
  LobedEdgePath(cr, upper);
  cairo_line_to(cr, length * 1.12, droop * length * 1.2);
  cairo_line_to(cr, lower.notches.back().x, lower.notches.back().y);
  // Back along the lower edge, tip by tip in reverse.
  for (size_t lobe = lower.tips.size(); lobe-- > 0;) {
    Spot notch = lower.notches[lobe];
    Spot tip = lower.tips[lobe];
    Spot next = lower.notches[lobe + 1];
    cairo_curve_to(cr, next.x - (next.x - tip.x) * 0.6, next.y, tip.x - (tip.x - notch.x) * 0.05,
                   (tip.y + next.y) / 2, tip.x, tip.y);
    cairo_curve_to(cr, notch.x + (tip.x - notch.x) * 0.55, notch.y + (tip.y - notch.y) * 0.85,
                   notch.x + (tip.x - notch.x) * 0.2, notch.y + (tip.y - notch.y) * 0.45, notch.x,
                   notch.y);
  }
  cairo_close_path(cr);
}

// Spines at the lobe tips, fine enough to read only as a bristly edge.
void LeafSpines(cairo_t* cr, double length, double width, int lobes, double droop) {
  for (int side : {-1, 1}) {
    LeafOutline edge = LeafEdge(length, width, lobes, droop, side);
    for (const Spot& tip : edge.tips) {
      cairo_move_to(cr, tip.x, tip.y);
      cairo_line_to(cr, tip.x + width * 0.25, tip.y + side * width * 0.3);
    }
  }
}

void PaintLeaf(cairo_t* cr, Spot at, double angle, double length, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  // Leaves on the left are mirrored so that both sides droop.
  if (std::cos(angle) < 0) cairo_scale(cr, 1, -1);
  constexpr double kDroop = 0.18;
  constexpr int kLobes = 4;
  double width = length * 0.2;
  LeafPath(cr, length, width, kLobes, kDroop);
  SetColour(cr, colour);
  cairo_fill(cr);
  LeafSpines(cr, length, width, kLobes, kDroop);
  cairo_set_line_width(cr, std::max(0.5, length * 0.012));
  cairo_stroke(cr);
  // The midrib, paler than the blade.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, kDroop * 0.09 * length, length * 0.6, kDroop * 0.36 * length,
                 length * 0.95, kDroop * 0.9 * length);
  cairo_set_line_width(cr, std::max(0.6, length * 0.02));
  SetColour(cr, ScaleColour(colour, 1.3), 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The purple tuft of florets fanning out of the bulb's top; drawn before the
// bulb so the bracts overlap its foot. Coordinates are the head's own.
void PaintTuft(cairo_t* cr, double size, const ThistleColours& colours, Random& random) {
  SetColour(cr, colours.flower);
  cairo_move_to(cr, -size * 0.6, -size * 0.7);
  cairo_curve_to(cr, -size * 1.3, -size * 2.0, size * 1.3, -size * 2.0, size * 0.6, -size * 0.7);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(0.5, size * 0.08));
  for (int floret = 0; floret < 34; ++floret) {
    double angle = -std::numbers::pi / 2 + NextBetween(random, -0.7, 0.7);
    double reach = size * NextBetween(random, 1.2, 1.75);
    Spot foot{NextBetween(random, -0.4, 0.4) * size, -size * 0.7};
    cairo_move_to(cr, foot.x, foot.y);
    cairo_line_to(cr, foot.x + std::cos(angle) * reach, foot.y + std::sin(angle) * reach);
    SetColour(cr, MixColours(colours.flower, colours.flowerTip, NextUnit(random)));
    cairo_stroke(cr);
  }
}

// An egg-shaped bulb narrowing to the tuft, bristling with spiny bracts
// that point out and up.
void PaintBulb(cairo_t* cr, double size, const ThistleColours& colours, Random& random) {
  SetColour(cr, colours.bract);
  cairo_move_to(cr, 0, size * 1.0);
  cairo_curve_to(cr, size * 1.25, size * 1.0, size * 0.9, -size * 0.6, size * 0.55, -size * 0.8);
  cairo_line_to(cr, -size * 0.55, -size * 0.8);
  cairo_curve_to(cr, -size * 0.9, -size * 0.6, -size * 1.25, size * 1.0, 0, size * 1.0);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int spine = 0; spine < 24; ++spine) {
    double angle = NextBetween(random, -std::numbers::pi * 1.1, std::numbers::pi * 0.1);
    Spot foot{std::cos(angle) * size * 0.75, std::sin(angle) * size * 0.6 + size * 0.2};
    Spot tip{foot.x * 1.9, foot.y * 1.4 - size * 0.5};
    cairo_move_to(cr, foot.x - size * 0.13, foot.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, foot.x + size * 0.13, foot.y);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Light on the bulb's upper left.
  EllipsePath(cr, -size * 0.3, -size * 0.25, size * 0.45, size * 0.5);
  SetColour(cr, ScaleColour(colours.bract, 1.35), 0.35);
  cairo_fill(cr);
}

// `size` is the bulb's radius.
void PaintFlowerHead(cairo_t* cr, Spot centre, double size, double tilt,
                     const ThistleColours& colours, Random& random) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, tilt);
  PaintTuft(cr, size, colours, random);
  PaintBulb(cr, size, colours, random);
  cairo_restore(cr);
}

struct Stalk {
  Spot from;
  Spot to;
};

void PaintStems(cairo_t* cr, Spot root, Spot fork, const std::vector<Stalk>& stalks, double height,
                Rgb colour) {
  double stemWidth = std::max(1.2, height * 0.025);
  SetColour(cr, colour);
  Spot bow{(root.x + fork.x) / 2 + height * 0.02, (root.y + fork.y) / 2};
  FillLimb(cr, {root, bow, fork}, {stemWidth, stemWidth * 0.92, stemWidth * 0.85});
  for (const Stalk& stalk : stalks)
    FillLimb(cr, {stalk.from, stalk.to}, {stemWidth * 0.8, stemWidth * 0.55});
}

// Leaves alternate up the stem, shorter towards the top, with one more
// under the fork.
void PaintLeaves(cairo_t* cr, Spot root, Spot fork, double height, double lean, Rgb colour,
                 Random& random) {
  for (int leaf = 0; leaf < 4; ++leaf) {
    double t = 0.1 + leaf * 0.14;
    Spot at{root.x + lean * height * t, root.y - height * t};
    bool right = leaf % 2 == 0;
    double angle = right ? -0.55 + NextBetween(random, -0.15, 0.15)
                         : std::numbers::pi + 0.55 + NextBetween(random, -0.15, 0.15);
    PaintLeaf(cr, at, angle, height * (0.34 - leaf * 0.05), colour);
  }
  PaintLeaf(cr, Spot{fork.x, fork.y - height * 0.1}, -2.2, height * 0.14, colour);
}

}  // namespace

void PaintThistle(cairo_t* cr, Spot root, double height, double lean, const ThistleColours& colours,
                  uint32_t seed) {
  Random random = MakeRandom(seed);
  Spot top{root.x + lean * height, root.y - height * 0.82};
  Spot fork{root.x + lean * height * 0.55, root.y - height * 0.5};
  // The main stem carries the top head; two side stalks branch near its
  // middle, each with a smaller head.
  std::vector<Stalk> stalks = {
      {fork, top},
      {fork, Spot{fork.x - height * 0.2, fork.y - height * 0.2}},
      {Spot{fork.x, fork.y + height * 0.08}, Spot{fork.x + height * 0.2, fork.y - height * 0.12}},
  };
  PaintStems(cr, root, fork, stalks, height, colours.stem);
  PaintLeaves(cr, root, fork, height, lean, colours.leaf, random);
  double headSize = height * 0.07;
  PaintFlowerHead(cr, top, headSize, lean * 0.5, colours, random);
  PaintFlowerHead(cr, stalks[1].to, headSize * 0.8, -0.35, colours, random);
  PaintFlowerHead(cr, stalks[2].to, headSize * 0.7, 0.3, colours, random);
}
