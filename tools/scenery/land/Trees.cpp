/*
 * Paints five kinds of tree with cairo, each rooted at a point and scaled by its height. Every
 * painter lays down the same layers in order: a ground shadow, then a trunk or stems drawn with
 * FillLimb, then the crown. The spruce crown is its own jagged outline filled with a horizontal
 * gradient; the other crowns are built from PaintFoliageClump calls. Later shapes cover earlier
 * ones, which is what puts the shadow under the trunk and the crown over the trunk top. The shared
 * Random is drawn from in a fixed sequence, so reordering or adding draws changes every tree
 * painted after it.
 */
#include "scenery/land/Trees.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Bark shared by the spruce, cottonwood and juniper; the aspen and mesquite set their own bark
// colours.
constexpr Rgb kBark = HexColour(0x4A3626);

// The shadow is offset to the right of the root, away from the upper-left light, and flattened to
// 0.22 of its width.
void PaintGroundShadow(cairo_t* cr, Spot root, double width) {
  EllipsePath(cr, root.x + width * 0.35, root.y, width, width * 0.22);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.0, 0.3);
  cairo_fill(cr);
}

// The trunk tapers from `width` at the root to 0.6 of it at the top. FillLimb takes each width in
// the same order as its point.
void PaintTrunk(cairo_t* cr, Spot root, Spot top, double width, Rgb bark) {
  SetColour(cr, bark);
  FillLimb(cr, {root, top}, {width, width * 0.6});
}

// The crown's outline: tiers of branches drooping at their tips, narrowing
// to the leader at the top.
void SpireCrownPath(cairo_t* cr, Spot root, double height, double halfWidth, Random& random) {
  // One tier per 5 units of height, kept between 5 and 14. For example, height 40 gives 8 tiers,
  // and height 100 gives 20, which is clamped to 14.
  int tiers = std::clamp(static_cast<int>(height / 5), 5, 14);
  double crownTop = root.y - height;
  double crownHeight = height * 0.9;
  // The tip droop is 0.45 of the spacing between tiers. For example, height 40 with 8 tiers:
  // crownHeight 36, spacing 4.5, droop about 2.0.
  double droop = crownHeight / tiers * 0.45;
  std::vector<Spot> left;
  std::vector<Spot> right;
  // Each tier adds two points per side: an inner notch at 0.45 of the reach, raised by 0.9 droop,
  // then the branch tip at full reach, lowered by 0.3 droop. The reach grows from 0.15 to 1.0 of
  // halfWidth down the crown, jittered by 0.8 to 1.15.
  for (int tier = 1; tier <= tiers; ++tier) {
    double t = static_cast<double>(tier) / tiers;
    double y = crownTop + crownHeight * t;
    double reach = halfWidth * (0.15 + 0.85 * t) * NextBetween(random, 0.8, 1.15);
    left.push_back(Spot{root.x - reach * 0.45, y - droop * 0.9});
    left.push_back(Spot{root.x - reach, y + droop * 0.3});
    right.push_back(Spot{root.x + reach * 0.45, y - droop * 0.9});
    // The right tips take one extra random factor, so the two sides never mirror each other
    // exactly. Each tier therefore makes two draws.
    right.push_back(Spot{root.x + reach * NextBetween(random, 0.9, 1.05), y + droop * 0.3});
  }
  // The path starts at the leader, just above crownTop. It runs down the left points, crosses to a
  // point on the axis at 0.12 of the height, then climbs the right points in reverse, bottom to
  // top, and closes back at the leader.
  cairo_move_to(cr, root.x, crownTop - height * 0.04);
  for (const Spot& point : left) cairo_line_to(cr, point.x, point.y);
  cairo_line_to(cr, root.x, root.y - height * 0.12);
  for (auto point = right.rbegin(); point != right.rend(); ++point)
    cairo_line_to(cr, point->x, point->y);
  cairo_close_path(cr);
}

}  // namespace

// SpireCrownPath leaves its outline as the current path, and the cairo_fill below consumes it. No
// other path may be started between the two calls.
void PaintSpruce(cairo_t* cr, Spot root, double height, const FoliageColours& colours,
                 Random& random) {
  double halfWidth = height * 0.2;
  PaintGroundShadow(cr, root, halfWidth);
  // The trunk reaches only 0.2 of the height. The lower crown hides the rest, and the crown's
  // bottom point at 0.12 leaves the foot of the trunk showing.
  PaintTrunk(cr, root, Spot{root.x, root.y - height * 0.2}, std::max(1.0, height * 0.04), kBark);
  SpireCrownPath(cr, root, height, halfWidth, random);
  // Shade across the crown: the lit side faces the upper left.
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(root.x - halfWidth, 0, root.x + halfWidth * 0.6, 0);
  // The gradient runs horizontally from the lit left edge to 0.6 of halfWidth right of the axis.
  // Past that point, cairo's default pad extend holds the darkest stop.
  AddColourStop(shade, 0.0, colours.lit);
  AddColourStop(shade, 0.55, colours.shaded);
  AddColourStop(shade, 1.0, ScaleColour(colours.shaded, 0.75));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  // Destroying the pattern after the fill is fine because the context keeps its own reference
  // while the pattern is its source.
  cairo_pattern_destroy(shade);
}

void PaintAspen(cairo_t* cr, Spot root, double height, const FoliageColours& leaves,
                Random& random) {
  double width = std::max(1.0, height * 0.045);
  PaintGroundShadow(cr, root, height * 0.15);
  // The top drifts by up to 3% of the height either way, so aspens stand nearly but not quite
  // upright.
  Spot top{root.x + NextBetween(random, -0.03, 0.03) * height, root.y - height * 0.85};
  PaintTrunk(cr, root, top, width, HexColour(0xE8E4D8));
  // Dark eye-shaped scars up the pale bark.
  for (double t = 0.1; t < 0.6; t += NextBetween(random, 0.08, 0.16)) {
    Spot mark{root.x + (top.x - root.x) * t, root.y + (top.y - root.y) * t};
    // The scar height is floored at 0.4 so that scars stay visible on thin trunks.
    EllipsePath(cr, mark.x, mark.y, width * 0.45, std::max(0.4, width * 0.18));
    SetColour(cr, HexColour(0x2E2A26), 0.8);
    cairo_fill(cr);
  }
  // The shaded side of the trunk.
  cairo_rectangle(cr, root.x, top.y, width * 0.5, root.y - top.y);
  // A translucent grey over the right half of the trunk, measured from root.x, darkens the side
  // away from the light.
  cairo_set_source_rgba(cr, 0.3, 0.3, 0.35, 0.3);
  cairo_fill(cr);
  // The crown is painted last so that it covers the trunk top, which sits at 0.85 of the height,
  // above the clump's centre at 0.72.
  PaintFoliageClump(cr, Spot{top.x, root.y - height * 0.72}, height * 0.17, height * 0.3,
                    std::max(1.5, height * 0.07), leaves, random);
}

void PaintCottonwood(cairo_t* cr, Spot root, double height, const FoliageColours& leaves,
                     Random& random) {
  double width = std::max(1.5, height * 0.08);
  PaintGroundShadow(cr, root, height * 0.35);
  // The trunk stops at the fork, 0.35 of the height up. Two limbs then splay up-left and up-right,
  // tapering from 0.6 to 0.3 of the trunk width.
  Spot fork{root.x, root.y - height * 0.35};
  PaintTrunk(cr, root, fork, width, kBark);
  SetColour(cr, kBark);
  FillLimb(cr, {fork, Spot{fork.x - height * 0.15, fork.y - height * 0.25}},
           {width * 0.6, width * 0.3});
  FillLimb(cr, {fork, Spot{fork.x + height * 0.14, fork.y - height * 0.3}},
           {width * 0.6, width * 0.3});
  // A few overlapping billows make the crown; shaded ones first.
  struct Billow {
    double dx, dy, size;
  };
  // Offsets and sizes are fractions of the height, measured from the root. Clumps paint in array
  // order, so each later billow overlaps the earlier ones.
  constexpr Billow kBillows[] = {{0.18, -0.55, 0.22},
                                 {-0.2, -0.58, 0.22},
                                 {0.0, -0.78, 0.24},
                                 {-0.08, -0.55, 0.2},
                                 {0.1, -0.68, 0.2}};
  for (const Billow& billow : kBillows) {
    PaintFoliageClump(cr, Spot{root.x + billow.dx * height, root.y + billow.dy * height},
                      billow.size * height, billow.size * height * 0.85,
                      std::max(1.5, height * 0.06), leaves, random);
  }
}

void PaintJuniper(cairo_t* cr, Spot root, double height, const FoliageColours& colours,
                  Random& random) {
  PaintGroundShadow(cr, root, height * 0.4);
  // The trunk leans right by 0.05 of the height. The large low clump is painted first, then a
  // smaller one higher up and offset right.
  PaintTrunk(cr, root, Spot{root.x + height * 0.05, root.y - height * 0.4},
             std::max(1.0, height * 0.08), kBark);
  PaintFoliageClump(cr, Spot{root.x, root.y - height * 0.45}, height * 0.35, height * 0.35,
                    std::max(1.2, height * 0.12), colours, random);
  PaintFoliageClump(cr, Spot{root.x + height * 0.08, root.y - height * 0.75}, height * 0.22,
                    height * 0.22, std::max(1.2, height * 0.12), colours, random);
}

void PaintMesquite(cairo_t* cr, Spot root, double height, const FoliageColours& leaves,
                   Random& random) {
  double width = std::max(0.8, height * 0.05);
  PaintGroundShadow(cr, root, height * 0.5);
  SetColour(cr, HexColour(0x3C2A1E));
  // Three stems share the root and fan out by these leans. For example, at height 50 with lean
  // -0.35, the bend is at root.x - 7 and the top at root.x - 19.25, 31 units up. The bend's jitter
  // is ±1 unit whatever the height.
  for (double lean : {-0.35, -0.05, 0.3}) {
    Spot bend{root.x + lean * height * 0.4 + NextBetween(random, -1, 1), root.y - height * 0.35};
    Spot top{root.x + lean * height * 1.1, root.y - height * 0.62};
    FillLimb(cr, {root, bend, top}, {width, width * 0.7, width * 0.4});
  }
  // Three clumps, each about twice as wide as tall, make the flat crown. The middle one sits
  // highest and is painted last.
  PaintFoliageClump(cr, Spot{root.x - height * 0.25, root.y - height * 0.7}, height * 0.3,
                    height * 0.14, std::max(1.2, height * 0.07), leaves, random);
  PaintFoliageClump(cr, Spot{root.x + height * 0.25, root.y - height * 0.72}, height * 0.32,
                    height * 0.13, std::max(1.2, height * 0.07), leaves, random);
  PaintFoliageClump(cr, Spot{root.x, root.y - height * 0.85}, height * 0.3, height * 0.14,
                    std::max(1.2, height * 0.07), leaves, random);
}
