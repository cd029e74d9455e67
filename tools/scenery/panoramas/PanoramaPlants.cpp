/*
 * Draws single plants with cairo from limbs, blades, spiny joints, foliage clumps and heads, all
 * placed around a root point and scaled by height. Every public painter draws from the caller's
 * Random, so the number and order of draws inside one plant shift the shapes of every later plant
 * that uses the same generator. Most painters first lay a soft shadow, then stems or blades, then
 * foliage, pods or heads. Each fill or stroke uses the cairo source set just before it. Light
 * comes from the upper left: leftward parts and the left edges of gradients are paler.
 */
#include "scenery/panoramas/PanoramaPlants.h"

#include <algorithm>
#include <cmath>

#include "scenery/land/Foliage.h"

namespace {

// The shadow is offset to the right of the root, away from the light, in dark brown at 25% alpha.
void PaintRootShadow(cairo_t* cr, Spot root, double width) {
  EllipsePath(cr, root.x + width * 0.3, root.y, width, width * 0.2);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.25);
  cairo_fill(cr);
}

// One arching blade; `angle` is its lean from upright (negative to the left).
void PaintArchingBlade(cairo_t* cr, Spot root, double length, double angle, double width) {
  // The tip turns 1.6 times the lean and droops, so the blade arches outwards. With angle 0 the
  // tip stands 0.95·length straight up. With angle 0.5 the middle lies about 0.24·length right and
  // 0.44·length up, and the tip a further 0.36·length right and 0.33·length up.
  double droop = std::abs(angle) * 0.5;
  Spot middle{root.x + std::sin(angle) * length * 0.5, root.y - std::cos(angle) * length * 0.5};
  Spot tip{middle.x + std::sin(angle * 1.6) * length * 0.5,
           middle.y - std::cos(angle + droop) * length * 0.45};
  // Width tapers from width at the root through 0.75·width to 0.2·width at the tip.
  FillLimb(cr, {root, middle, tip}, {width, width * 0.75, width * 0.2});
}

// A cholla joint: a short spiny cylinder with a pale halo of spines.
void PaintChollaJoint(cairo_t* cr, Spot from, Spot to, double width) {
  // The halo is stroked first, 1.6 times wider in pale colour at 25% alpha. stroke_preserve keeps
  // the path so the solid body can be stroked along the same line on top.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_set_line_width(cr, width * 1.6);
  SetColour(cr, HexColour(0xF2E6B0), 0.25);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  // The gradient spans from.x ± width across, pale on the left and dark on the right. It is keyed
  // to the joint's start, not its middle. The pattern can be destroyed after the stroke because
  // cairo holds its own reference while the pattern is the source.
  cairo_pattern_t* shade = cairo_pattern_create_linear(from.x - width, 0, from.x + width, 0);
  AddColourStop(shade, 0.0, HexColour(0xBCC08A));
  AddColourStop(shade, 1.0, HexColour(0x5E6A40));
  cairo_set_source(cr, shade);
  cairo_stroke(cr);
  cairo_pattern_destroy(shade);
}

void PaintChollaBranch(cairo_t* cr, Spot from, double angle, double length, double width, int depth,
                       Random& random) {
  Spot to{from.x + std::sin(angle) * length, from.y - std::cos(angle) * length};
  PaintChollaJoint(cr, from, to, width);
  // depth counts the fork levels still to come; at 0 only this joint is drawn.
  if (depth == 0) return;
  int forks = NextInt(random, 1, 2);
  for (int fork = 0; fork < forks; ++fork) {
    // The first fork turns left and the second right, each by 0.3 to 0.8 radians, while angle·0.4
    // pulls the parent's lean back towards upright. Each level shortens joints to 0.6–0.85 of the
    // parent and thins them to 0.9.
    double turn = (fork == 0 ? -1 : 1) * NextBetween(random, 0.3, 0.8);
    PaintChollaBranch(cr, to, angle * 0.4 + turn, length * NextBetween(random, 0.6, 0.85),
                      width * 0.9, depth - 1, random);
  }
}

}  // namespace

void PaintGrassTuft(cairo_t* cr, Spot root, double height, const TuftColours& colours,
                    Random& random) {
  // Blade count grows with height: height 40 gives 6 + 14 = 20 blades, clamped to 6…28. The width,
  // height·0.05, gives 2 and is clamped to 0.7…3.
  int blades = std::clamp(static_cast<int>(6 + height * 0.35), 6, 28);
  double width = std::clamp(height * 0.05, 0.7, 3.0);
  for (int blade = 0; blade < blades; ++blade) {
    double angle = NextBetween(random, -0.75, 0.75);
    Spot base{root.x + NextBetween(random, -0.1, 0.1) * height, root.y};
    // Blades turned towards the light on the left come out brighter.
    double light = std::clamp(0.45 - angle * 0.4 + NextBetween(random, -0.3, 0.35), 0.0, 1.0);
    SetColour(cr, MixColours(colours.dark, colours.light, light));
    PaintArchingBlade(cr, base, height * NextBetween(random, 0.55, 1.05), angle, width);
  }
}

void PaintCreosote(cairo_t* cr, Spot root, double height, Random& random) {
  PaintRootShadow(cr, root, height * 0.4);
  const FoliageColours leaves{HexColour(0x3A4424), HexColour(0x84895A)};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Stem count: height 60 gives 4 + 3 = 7, clamped to 4…8.
  int stems = std::clamp(static_cast<int>(4 + height * 0.05), 4, 8);
  for (int stem = 0; stem < stems; ++stem) {
    double angle = NextBetween(random, -0.7, 0.7);
    double length = height * NextBetween(random, 0.65, 1.0);
    // The bend sits halfway to the tip and is nudged sideways by up to 4% of height, so each stem
    // curves slightly.
    Spot bend{root.x + std::sin(angle) * length * 0.5 + NextBetween(random, -1, 1) * height * 0.04,
              root.y - std::cos(angle) * length * 0.5};
    Spot tip{root.x + std::sin(angle) * length, root.y - std::cos(angle) * length};
    cairo_set_line_width(cr, std::max(0.6, height * 0.016));
    SmoothOpenPath(cr, {root, bend, tip});
    SetColour(cr, HexColour(0x3A2E24));
    cairo_stroke(cr);
    // Sparse leaf clusters on the upper half of the stem: the shrub stays
    // open, the ground shows through.
    double clump = height * NextBetween(random, 0.09, 0.14);
    double dab = std::max(1.0, clump * 0.55);
    // The clump is centred 0.8·clump below the tip so the leaves cover the stem's end.
    PaintFoliageClump(cr, Spot{tip.x, tip.y + clump * 0.8}, clump, clump * 1.6, dab, leaves,
                      random);
  }
}

void PaintSagebrush(cairo_t* cr, Spot root, double height, Random& random) {
  PaintRootShadow(cr, root, height * 0.6);
  // All three limbs share this grey; the clump gets its own leaf colours.
  SetColour(cr, HexColour(0x5A5046));
  // Three fixed leans, two to the left and one to the right, spread the base. Each limb reaches
  // 0.45·height up.
  for (double lean : {-0.5, -0.1, 0.35}) {
    FillLimb(cr, {root, Spot{root.x + lean * height * 0.5, root.y - height * 0.45}},
             {std::max(0.8, height * 0.06), std::max(0.5, height * 0.03)});
  }
  const FoliageColours leaves{HexColour(0x585C4A), HexColour(0xA8A88C)};
  PaintFoliageClump(cr, Spot{root.x, root.y - height * 0.55}, height * 0.62, height * 0.38,
                    std::max(1.0, height * 0.12), leaves, random);
}

void PaintCattails(cairo_t* cr, Spot root, double height, Random& random) {
  // Leaf count is 5 + 0.06·height clamped to 5…12, so height 100 gives 11. Width is 0.03·height
  // clamped to 0.8…4.
  int leaves = std::clamp(static_cast<int>(5 + height * 0.06), 5, 12);
  double width = std::clamp(height * 0.03, 0.8, 4.0);
  for (int leaf = 0; leaf < leaves; ++leaf) {
    // Each leaf takes a random shade between the two greens rather than one based on its lean.
    double light = NextUnit(random);
    SetColour(cr, MixColours(HexColour(0x4A5426), HexColour(0xB4A85A), light));
    PaintArchingBlade(cr, Spot{root.x + NextBetween(random, -0.12, 0.12) * height, root.y},
                      height * NextBetween(random, 0.7, 1.1), NextBetween(random, -0.35, 0.35),
                      width);
  }
  int stalks = NextInt(random, 1, 3);
  for (int stalk = 0; stalk < stalks; ++stalk) {
    double x = root.x + NextBetween(random, -0.1, 0.1) * height;
    double top = root.y - height * NextBetween(random, 0.85, 1.15);
    double lean = NextBetween(random, -0.06, 0.06) * height;
    cairo_set_line_width(cr, std::max(0.6, width * 0.45));
    cairo_move_to(cr, x, root.y);
    cairo_line_to(cr, x + lean, top);
    SetColour(cr, HexColour(0x6A6432));
    cairo_stroke(cr);
    // The head's centre lies 0.14·height below the stalk top and at 0.95 of the lean, so it sits
    // on the stalk's upper end.
    double headTop = top + height * 0.06;
    Spot head{x + lean * 0.95, headTop + height * 0.08};
    EllipsePath(cr, head.x, head.y, width * 1.3, height * 0.08);
    // Velvet shading runs from lighter brown on the head's left edge to dark on its right.
    cairo_pattern_t* velvet =
        cairo_pattern_create_linear(head.x - width * 1.3, 0, head.x + width * 1.3, 0);
    AddColourStop(velvet, 0.0, HexColour(0x9A6A3E));
    AddColourStop(velvet, 1.0, HexColour(0x3E2616));
    cairo_set_source(cr, velvet);
    cairo_fill(cr);
    cairo_pattern_destroy(velvet);
  }
}

void PaintYucca(cairo_t* cr, Spot root, double height, Random& random) {
  PaintRootShadow(cr, root, height * 0.35);
  Spot heart{root.x, root.y - height * 0.08};
  cairo_set_line_width(cr, std::max(0.6, height * 0.012));
  SetColour(cr, HexColour(0x8A7656));
  cairo_move_to(cr, heart.x, heart.y);
  // The stalk rises from the rosette's heart, bowing slightly right, to a full height above the
  // root.
  cairo_curve_to(cr, heart.x, heart.y - height * 0.4, heart.x + height * 0.05,
                 heart.y - height * 0.7, heart.x + height * 0.04, root.y - height);
  cairo_stroke(cr);
  // Pale pods are placed at steps of 0.07 from 0.6 up to just under 0.95 of the height, jittered
  // sideways. They are drawn before the spikes, which then lie over the stalk's base.
  for (double t = 0.6; t < 0.95; t += 0.07) {
    EllipsePath(cr, heart.x + height * 0.04 * t + NextBetween(random, -2, 2) * height * 0.01,
                root.y - height * t, height * 0.025, height * 0.035);
    SetColour(cr, HexColour(0xD8C8A0));
    cairo_fill(cr);
  }
  int spikes = 22;
  double width = std::max(0.8, height * 0.025);
  for (int spike = 0; spike < spikes; ++spike) {
    // Spikes fan out to ±1.35 radians from upright, so the rosette opens almost flat at the sides.
    // As with grass, left-leaning spikes are lit more.
    double angle = NextBetween(random, -1.35, 1.35);
    double length = height * NextBetween(random, 0.22, 0.36);
    Spot tip{heart.x + std::sin(angle) * length, heart.y - std::cos(angle) * length};
    double light = std::clamp(0.5 - angle * 0.35 + NextBetween(random, -0.25, 0.25), 0.0, 1.0);
    SetColour(cr, MixColours(HexColour(0x3E5040), HexColour(0xA8B890), light));
    // Each spike tapers from width to 0.3 at its tip.
    FillLimb(cr, {heart, tip}, {width, 0.3});
  }
}

void PaintChollaTree(cairo_t* cr, Spot root, double height, Random& random) {
  PaintRootShadow(cr, root, height * 0.3);
  double width = std::max(1.2, height * 0.065);
  Spot trunkTop{root.x + NextBetween(random, -0.05, 0.05) * height, root.y - height * 0.35};
  SetColour(cr, HexColour(0x4A4030));
  FillLimb(cr, {root, trunkTop}, {width * 0.9, width * 0.8});
  // Three limbs leave the trunk top, leaning left, near upright and right with ±0.2 jitter. Each
  // grows two more fork levels beyond its first joint.
  for (double angle : {-0.7, 0.05, 0.65})
    PaintChollaBranch(cr, trunkTop, angle + NextBetween(random, -0.2, 0.2), height * 0.24, width, 2,
                      random);
}
