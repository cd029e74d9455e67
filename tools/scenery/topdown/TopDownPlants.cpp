/*
 * Paints plants seen from above, putting the plant on `body` and its cast shade on `shadow`. A
 * broad-leaved crown is a central lobe plus a ring of lobes: the shadow is their circles shifted
 * down-right, branches run from the centre to each ring lobe, and leaf dabs fill every lobe before
 * being drawn together with a shared dark rim and sorted by light. A conifer is drawn as whorls
 * from the outermost inward, each a star of needle sprays. A grass clump collects all its blades
 * first, then strokes shadow, outline and coloured passes over the whole set. Reeds reuse the
 * grass clump with fixed colours and can add cattail heads. Every step draws from the one Random
 * in sequence, so changing the call order changes the plant a seed gives.
 */
#include "scenery/topdown/TopDownPlants.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "TopDownLight.h"

namespace {

constexpr double kPi = std::numbers::pi;

// One round part of a crown, with centre and radius.
struct Lobe {
  Spot at;
  double radius;
};

// A rotated leaf ellipse, with light from 0 (shaded) to 1 (lit) setting its colour.
struct Dab {
  Spot at;
  double radius;
  double stretch;
  double angle;
  double light;
};

void DabPath(cairo_t* cr, const Dab& dab, double grow) {
  // The two semi-axes multiply to radius², so stretch changes shape but not area. Example: stretch
  // 4 gives 2r along and 0.5r across. `grow` widens both axes to make a rim.
  double along = dab.radius * std::sqrt(dab.stretch) + grow;
  double across = dab.radius / std::sqrt(dab.stretch) + grow;
  // The path keeps its rotated geometry after restore; only the transform is undone.
  cairo_save(cr);
  cairo_translate(cr, dab.at.x, dab.at.y);
  cairo_rotate(cr, dab.angle);
  EllipsePath(cr, 0, 0, along, across);
  cairo_restore(cr);
}

// The dark rim first, under every dab, then the dabs from shaded to lit so
// the lit ones lie on top.
void PaintDabs(cairo_t* cr, std::vector<Dab>& dabs, const FoliageColours& colours, Rgb outline) {
  // All rim paths are gathered into one fill, so the rims merge into a single silhouette behind
  // every dab.
  for (const Dab& dab : dabs) DabPath(cr, dab, 0.9);
  SetColour(cr, outline);
  cairo_fill(cr);
  // This sorts the caller's vector in place, lowest light first, so the lit dabs are painted last
  // and lie on top.
  std::sort(dabs.begin(), dabs.end(), [](const Dab& a, const Dab& b) { return a.light < b.light; });
  for (const Dab& dab : dabs) {
    DabPath(cr, dab, 0.0);
    SetColour(cr, MixColours(colours.shaded, colours.lit, dab.light));
    cairo_fill(cr);
  }
}

std::vector<Lobe> CrownLobes(Spot centre, double radius, const CrownStyle& style, Random& random) {
  std::vector<Lobe> lobes;
  // The central lobe is jittered by ±6% of radius and made 1.15 times the ring lobe size. Example:
  // radius 20 and lobeSize 0.42 give 9.66.
  lobes.push_back(Lobe{Spot{centre.x + NextBetween(random, -0.06, 0.06) * radius,
                            centre.y + NextBetween(random, -0.06, 0.06) * radius},
                       radius * style.lobeSize * 1.15});
  double turn = NextUnit(random) * 2 * kPi;
  for (int i = 0; i < style.lobes; ++i) {
    double angle = turn + i * 2 * kPi / style.lobes + NextBetween(random, -0.25, 0.25);
    // Ring centres sit within radius·(1 − lobeSize), so lobe edges stay near the crown radius.
    // With the numbers above, reach is 9.28–11.6 and ring radii are 6.3–8.82, so the outermost
    // edge is about 20.4.
    double reach = radius * (1.0 - style.lobeSize) * NextBetween(random, 0.8, 1.0);
    lobes.push_back(Lobe{Towards(centre, angle, reach),
                         radius * style.lobeSize * NextBetween(random, 0.75, 1.05)});
  }
  return lobes;
}

void PaintBranches(cairo_t* cr, Spot centre, const std::vector<Lobe>& lobes,
                   const CrownStyle& style, Random& random) {
  SetColour(cr, style.bark);
  double width = style.branchWidth;
  // Index 0 is the central lobe and gets no branch.
  for (size_t i = 1; i < lobes.size(); ++i) {
    Spot tip = lobes[i].at;
    Spot middle{(centre.x + tip.x) / 2 + NextBetween(random, -2, 2),
                (centre.y + tip.y) / 2 + NextBetween(random, -2, 2)};
    // The limb runs through a jittered midpoint, tapering from the full width to 0.75 and then 0.4
    // of it.
    FillLimb(cr, {centre, middle, tip}, {width, width * 0.75, width * 0.4});
    double outward = std::atan2(tip.y - centre.y, tip.x - centre.x);
    // Each ring lobe gets two twigs, 0.7 rad left and 0.6 rad right of outward, each 0.8 of the
    // lobe radius long.
    for (double side : {-0.7, 0.6}) {
      Spot twig = Towards(tip, outward + side, lobes[i].radius * 0.8);
      FillLimb(cr, {tip, twig}, {width * 0.4, width * 0.2});
    }
  }
}

std::vector<Dab> LobeDabs(Spot centre, double radius, const Lobe& lobe, const CrownStyle& style,
                          Random& random) {
  double fill = lobe.radius / style.dabSize;
  // The count grows with the area ratio (lobe radius / dabSize)² and is clamped to 3–400. Example:
  // a lobe of 8.4 with dabSize 4 gives 3.2·2.1² ≈ 14 dabs.
  int count = std::clamp(static_cast<int>(style.density * 3.2 * fill * fill), 3, 400);
  std::vector<Dab> dabs(count);
  for (Dab& dab : dabs) {
    double angle = NextUnit(random) * 2 * kPi;
    // Taking the square root of a unit draw spreads dabs evenly over the lobe's area rather than
    // crowding its middle.
    double reach = std::sqrt(NextUnit(random)) * lobe.radius * 0.95;
    dab.at = Towards(lobe.at, angle, reach);
    dab.radius = style.dabSize * NextBetween(random, 0.35, 0.6);
    dab.stretch = style.leafStretch;
    dab.angle = angle + NextBetween(random, -0.4, 0.4);
    // Lit towards the sun on each lobe and on the crown as a whole, and
    // higher (nearer a lobe's middle) is lighter.
    double inLobe =
        (std::cos(angle) + std::sin(angle)) * reach / (lobe.radius * std::numbers::sqrt2);
    double inCrown =
        ((dab.at.x - centre.x) + (dab.at.y - centre.y)) / (radius * std::numbers::sqrt2);
    dab.light = std::clamp(0.55 - 0.35 * inLobe - 0.3 * inCrown +
                               0.2 * (1.0 - reach / lobe.radius) + NextBetween(random, -0.15, 0.15),
                           0.0, 1.0);
  }
  return dabs;
}

void PaintAccents(cairo_t* cr, const std::vector<Lobe>& lobes, const CrownStyle& style,
                  Random& random) {
  for (int i = 0; i < style.accents; ++i) {
    // Any lobe may be picked, including the central one. CrownLobes always returns at least one
    // lobe.
    const Lobe& lobe = lobes[NextInt(random, 0, static_cast<int>(lobes.size()) - 1)];
    Spot at = Towards(lobe.at, NextUnit(random) * 2 * kPi,
                      std::sqrt(NextUnit(random)) * lobe.radius * 0.85);
    // Each accent has three layers: a darker disc 0.6 larger, the accent itself, and a small
    // up-left highlight mixed halfway to white.
    EllipsePath(cr, at.x, at.y, style.accentSize + 0.6, style.accentSize + 0.6);
    SetColour(cr, ScaleColour(style.accent, 0.45));
    cairo_fill(cr);
    EllipsePath(cr, at.x, at.y, style.accentSize, style.accentSize);
    SetColour(cr, style.accent);
    cairo_fill(cr);
    EllipsePath(cr, at.x - style.accentSize * 0.35, at.y - style.accentSize * 0.35,
                style.accentSize * 0.35, style.accentSize * 0.35);
    SetColour(cr, MixColours(style.accent, Rgb{1, 1, 1}, 0.5));
    cairo_fill(cr);
  }
}

// One branch seen from above: a frond of needle tufts either side of its
// stem, narrowing to the tip, the tips fresh and light.
void PaintConiferSpray(cairo_t* cr, Spot centre, double angle, double length, double reach,
                       double light, const ConiferStyle& style, Random& random) {
  // The spray starts at 12% of reach, and its dark silhouette tapers from 2·spread to 2 wide.
  Spot base = Towards(centre, angle, reach * 0.12);
  Spot tip = Towards(centre, angle, length);
  double spread = std::max(2.2, reach * 0.15);
  SetColour(cr, style.outline);
  FillLimb(cr, {base, tip}, {spread * 2.0, 2.0});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.0);
  double sideAngle = angle + kPi / 2;
  // Needle pairs come every 1.7 units from 20% of reach, and width tapers to about 30% at the tip.
  // If length is no more than reach·0.2, the spray gets only its silhouette.
  for (double along = reach * 0.2; along < length; along += 1.7) {
    double t = along / length;
    double width = spread * (1.0 - 0.7 * t) * NextBetween(random, 0.75, 1.1);
    Spot at = Towards(centre, angle, along);
    for (double side : {-1.0, 1.0}) {
      Spot end = Towards(Towards(at, sideAngle, side * width), angle, width * 0.7);
      double tone =
          std::clamp(light * 0.8 + 0.35 * t * t + NextBetween(random, -0.1, 0.1), 0.0, 1.0);
      SetColour(cr, MixColours(style.needles.shaded, style.needles.lit, tone));
      cairo_move_to(cr, at.x, at.y);
      cairo_line_to(cr, end.x, end.y);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

void PaintCrownFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                         const CrownStyle& style, Random& random) {
  std::vector<Lobe> lobes = CrownLobes(centre, radius, style, random);
  // Example: radius 20 and shadowReach 0.35 give an offset of 9. All lobe circles are filled in
  // one black fill.
  double fall = radius * style.shadowReach + 2.0;
  for (const Lobe& lobe : lobes)
    EllipsePath(shadow, lobe.at.x + fall, lobe.at.y + fall, lobe.radius, lobe.radius);
  cairo_set_source_rgb(shadow, 0, 0, 0);
  cairo_fill(shadow);
  // Branches are painted before the leaves, so they show only in the gaps between dabs.
  PaintBranches(body, centre, lobes, style, random);
  std::vector<Dab> dabs;
  // Dabs from every lobe are merged before PaintDabs, so the rim and the light ordering cover the
  // whole crown, not each lobe separately.
  for (const Lobe& lobe : lobes) {
    std::vector<Dab> lobeDabs = LobeDabs(centre, radius, lobe, style, random);
    dabs.insert(dabs.end(), lobeDabs.begin(), lobeDabs.end());
  }
  PaintDabs(body, dabs, style.leaves, style.outline);
  PaintAccents(body, lobes, style, random);
}

void PaintConiferFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                           const ConiferStyle& style, Random& random) {
  double fall = radius * style.shadowReach + 2.0;
  for (int whorl = 0; whorl < style.whorls; ++whorl) {
    // Example: radius 20 with 4 whorls gives reaches 20, 15.35, 10.7 and 6.05.
    double reach = radius * (1.0 - whorl / (style.whorls + 0.3));
    // Those reaches give 14, 12, 10 and 8 sprays; the count never falls below 6.
    int sprays = std::max(6, static_cast<int>(std::lround(5 + 9 * reach / radius)));
    double turn = NextUnit(random) * 2 * kPi;
    std::vector<double> angles;
    std::vector<double> lengths;
    for (int i = 0; i < sprays; ++i) {
      angles.push_back(turn + i * 2 * kPi / sprays + NextBetween(random, -0.15, 0.15));
      lengths.push_back(reach * NextBetween(random, 0.8, 1.05));
    }
    // Each tier shades the one below it, down and to the right.
    cairo_set_source_rgba(body, style.outline.red, style.outline.green, style.outline.blue, 0.75);
    // Every tier after the first darkens the tiers already painted beneath it, with a band offset
    // 2.5 down-right at 0.75 opacity.
    for (int i = 0; whorl > 0 && i < sprays; ++i) {
      Spot from = Towards(centre, angles[i], reach * 0.1);
      Spot to = Towards(centre, angles[i], lengths[i]);
      FillLimb(body, {Spot{from.x + 2.5, from.y + 2.5}, Spot{to.x + 2.5, to.y + 2.5}},
               {reach * 0.4, 3.0});
    }
    for (int i = 0; i < sprays; ++i) {
      // Inner tiers gain up to 0.3 in light, and sprays facing the sun up to 0.55.
      double light = std::clamp(0.3 * whorl / style.whorls +
                                    0.55 * SunFacing(std::cos(angles[i]), std::sin(angles[i])) +
                                    NextBetween(random, -0.06, 0.06),
                                0.0, 1.0);
      PaintConiferSpray(body, centre, angles[i], lengths[i], reach, light, style, random);
      // Only the outermost whorl's sprays are copied onto the shadow layer. Inner tiers' shade is
      // the darker band on body.
      if (whorl != 0) continue;
      Spot from = Towards(centre, angles[i], reach * 0.2);
      Spot to = Towards(centre, angles[i], lengths[i]);
      SetColour(shadow, Rgb{});
      FillLimb(shadow, {Spot{from.x + fall, from.y + fall}, Spot{to.x + fall, to.y + fall}},
               {reach * 0.45, 2.0});
    }
  }
  // A lit dot marks the leader at the centre.
  EllipsePath(body, centre.x, centre.y, 1.8, 1.8);
  SetColour(body, style.needles.lit);
  cairo_fill(body);
}

void PaintGrassClumpFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius,
                              const ClumpStyle& style, Random& random) {
  struct Blade {
    Spot root, bend, tip;
    double light;
    bool seed;
  };
  std::vector<Blade> blades;
  for (int tuft = 0; tuft < style.tufts; ++tuft) {
    // The first tuft is rooted at the centre, and the others 25–45% of radius out.
    Spot root = tuft == 0 ? centre
                          : Towards(centre, NextUnit(random) * 2 * kPi,
                                    radius * NextBetween(random, 0.25, 0.45));
    // A blade is never longer than reachLeft, so by the triangle inequality every tip stays within
    // radius of the centre.
    double reachLeft = radius - std::hypot(root.x - centre.x, root.y - centre.y);
    for (int i = 0; i < style.blades; ++i) {
      double angle = NextUnit(random) * 2 * kPi;
      double length = reachLeft * NextBetween(random, 0.5, 1.0);
      double curl = NextBetween(random, -0.5, 0.5);
      Spot tip = Towards(root, angle + curl * 0.5, length);
      Spot bend = Towards(root, angle, length * 0.55);
      blades.push_back(Blade{
          root, bend, tip,
          std::clamp(SunFacing(std::cos(angle), std::sin(angle)) + NextBetween(random, -0.25, 0.25),
                     0.0, 1.0),
          NextUnit(random) < style.seedShare});
    }
  }
  cairo_set_line_cap(body, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_cap(shadow, CAIRO_LINE_CAP_ROUND);
  // Both control points sit at `bend`, so each blade is one smooth arc from root through bend
  // toward tip.
  auto bladePath = [](cairo_t* cr, const Blade& blade, double shift) {
    cairo_move_to(cr, blade.root.x + shift, blade.root.y + shift);
    cairo_curve_to(cr, blade.bend.x + shift, blade.bend.y + shift, blade.bend.x + shift,
                   blade.bend.y + shift, blade.tip.x + shift, blade.tip.y + shift);
  };
  // All blades form one path, stroked once, offset radius·0.25 + 2 and 1.5 wider than a blade.
  for (const Blade& blade : blades) bladePath(shadow, blade, radius * 0.25 + 2);
  cairo_set_line_width(shadow, style.bladeWidth + 1.5);
  cairo_set_source_rgb(shadow, 0, 0, 0);
  cairo_stroke(shadow);
  for (const Blade& blade : blades) bladePath(body, blade, 0);
  // The outline pass is 0.9 wider than a blade, so a dark edge shows around each coloured blade.
  cairo_set_line_width(body, style.bladeWidth + 0.9);
  SetColour(body, style.outline);
  cairo_stroke(body);
  // The lit blades are stroked last, so they lie on top.
  std::sort(blades.begin(), blades.end(),
            [](const Blade& a, const Blade& b) { return a.light < b.light; });
  cairo_set_line_width(body, style.bladeWidth);
  for (const Blade& blade : blades) {
    bladePath(body, blade, 0);
    SetColour(body, MixColours(style.dark, style.light, blade.light));
    cairo_stroke(body);
  }
  for (const Blade& blade : blades) {
    if (!blade.seed) continue;
    double angle = std::atan2(blade.tip.y - blade.bend.y, blade.tip.x - blade.bend.x);
    // The head is stretched 3:1 along the bend-to-tip direction, drawn first grown by 0.6 in the
    // outline colour and then filled in seedHead. Its light field is unused.
    Dab head{blade.tip, style.bladeWidth * 1.3, 3.0, angle, 0};
    DabPath(body, head, 0.6);
    SetColour(body, style.outline);
    cairo_fill(body);
    DabPath(body, head, 0);
    SetColour(body, style.seedHead);
    cairo_fill(body);
  }
}

void PaintReedsFromAbove(cairo_t* body, cairo_t* shadow, Spot centre, double radius, bool cattails,
                         Random& random) {
  // The fields go in order: dark, light, outline, seedHead, 5 tufts, 12 blades, width 1.5. Reeds
  // with cattails get no grass seed heads.
  const ClumpStyle leaves{HexColour(0x4A5A26),
                          HexColour(0xB8B45E),
                          HexColour(0x1E2410),
                          HexColour(0xD8C890),
                          5,
                          12,
                          1.5,
                          cattails ? 0.0 : 0.25};
  PaintGrassClumpFromAbove(body, shadow, centre, radius, leaves, random);
  if (!cattails) return;
  constexpr Rgb kHead = HexColour(0x6A3E1E);
  // Nine heads are placed at 20–75% of radius, each pointing roughly outward from the centre.
  for (int i = 0; i < 9; ++i) {
    double angle = NextUnit(random) * 2 * kPi;
    Spot at = Towards(centre, angle, radius * NextBetween(random, 0.2, 0.75));
    Dab head{at, 2.0, 3.2, angle + NextBetween(random, -0.3, 0.3), 0};
    // The stalk centre lies 4.5 beyond the head along the same angle. Example: radius 0.5 with
    // stretch 12 gives semi-axes of about 1.73 and 0.14.
    Dab stalk{Towards(at, head.angle, 4.5), 0.5, 12.0, head.angle, 0};
    cairo_save(shadow);
    // Only the head casts a shadow, shifted by radius·0.3 + 2; save and restore keep the shift off
    // later shadows.
    cairo_translate(shadow, radius * 0.3 + 2, radius * 0.3 + 2);
    DabPath(shadow, head, 0.0);
    cairo_set_source_rgb(shadow, 0, 0, 0);
    cairo_fill(shadow);
    cairo_restore(shadow);
    // Both grown paths are filled together as one dark outline before the stalk and the head are
    // coloured.
    DabPath(body, stalk, 0.5);
    DabPath(body, head, 0.8);
    SetColour(body, HexColour(0x20140A));
    cairo_fill(body);
    DabPath(body, stalk, 0);
    SetColour(body, HexColour(0x8A8A4A));
    cairo_fill(body);
    DabPath(body, head, 0);
    cairo_pattern_t* shade = cairo_pattern_create_radial(at.x - 1, at.y - 1, 0, at.x, at.y, 4);
    AddColourStop(shade, 0.0, HexColour(0xA8704A));
    AddColourStop(shade, 1.0, kHead);
    cairo_set_source(body, shade);
    cairo_fill(body);
    cairo_pattern_destroy(shade);
  }
}
