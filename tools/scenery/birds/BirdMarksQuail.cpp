// Field marks of the quail and the chukar: the scaled quail's scaly breast,
// gambel's black face and chestnut flanks, the bobwhite's white throat and
// eye-stripe bordered black, the chukar's necklace and barred flanks.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenery/birds/BirdMarkKit.h"
#include "scenery/birds/BirdMarks.h"

namespace birds {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kBlack = HexColour(0x161210);
constexpr Rgb kWhite = HexColour(0xF8F6F0);
constexpr Rgb kChestnut = HexColour(0x8E3418);

bool IsMale(const MarkPlace& place) {
  return place.look.plumage == 0;
}

double HalfDepth(const MarkPlace& place) {
  return BodyHalfDepth(place.look.build);
}

uint32_t Seed(const MarkPlace& place, uint32_t part) {
  return place.look.build.seed * 31 + part;
}

// Pale edges on the long feathers of the folded wing, common to quail.
void PaleWingEdges(cairo_t* cr, const MarkPlace& place, Rgb edge) {
  double h = HalfDepth(place);
  PaintStreaks(cr, Box{-50, -0.35 * h, 56, 0.5 * h}, MarkStyle{edge, 0.7, 0.9, 7, Seed(place, 1)},
               place.pen, -0.2, 10);
}

void QuailOpenWing(cairo_t* cr, const MarkPlace& place, bool underside) {
  if (underside) return;
  PaintSpots(cr, Box{0.05, 0.02, 0.5, 0.4},
             MarkStyle{Lighter(place.look.colours.wing, 0.5), 0.6, 0.025, 0.09, Seed(place, 2)},
             place.pen);
}

// Scaled quail: blue-grey breast and buff belly edged in dark scales, the
// flanks streaked white.
void ScaledQuailBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  double strength = IsMale(place) ? 0.85 : 0.55;
  PaintScales(cr, Box{-36, -0.45 * h, 92, 1.5 * h},
              MarkStyle{HexColour(0x2A2C34), strength, 2.8, 6.4, Seed(place, 3)}, place.pen);
  PaintStreaks(cr, Box{-36, 0.0, 44, 0.7 * h}, MarkStyle{kWhite, 0.75, 1.0, 7, Seed(place, 4)},
               place.pen, -0.3, 9);
}

void ScaledQuailHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  // A pale stripe back from the eye and a buff throat.
  PaintBand(cr, {{0.5 * r, -0.02 * r}, {0.0, 0.12 * r}, {-0.5 * r, 0.1 * r}}, 0.14 * r,
            HexColour(0xD8D0BC), 0.7);
}

void ScaledQuailWing(cairo_t* cr, const MarkPlace& place) {
  PaleWingEdges(cr, place, HexColour(0xE6DCC4));
}

// Gambel's quail: black face and throat edged white under a chestnut crown;
// chestnut flanks streaked white; a black patch on the buff belly.
void GambelsHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  if (!IsMale(place)) {
    PaintSoftPatch(cr, {-0.05 * r, -0.7 * r}, 0.8 * r, 0.4 * r, HexColour(0x7A6A58), 0.8);
    return;
  }
  PaintSoftPatch(cr, {-0.1 * r, -0.7 * r}, 0.85 * r, 0.42 * r, kChestnut, 1.0);
  std::vector<Spot> face = {{0.92 * r, -0.3 * r}, {0.5 * r, -0.36 * r}, {0.18 * r, -0.12 * r},
                            {0.1 * r, 0.4 * r},   {0.25 * r, 0.9 * r},  {0.6 * r, 0.95 * r},
                            {0.9 * r, 0.4 * r}};
  cairo_new_path(cr);
  SmoothClosedPath(cr, face);
  SetColour(cr, kWhite);
  cairo_set_line_width(cr, 0.24 * r);
  cairo_stroke(cr);
  PaintPatch(cr, face, kBlack);
  // The white line over the eye, back from the black forehead.
  PaintBand(cr, {{0.75 * r, -0.62 * r}, {0.3 * r, -0.6 * r}, {-0.4 * r, -0.4 * r}}, 0.13 * r,
            kWhite);
  PaintSoftPatch(cr, {0.8 * r, -0.5 * r}, 0.22 * r, 0.2 * r, kBlack, 1.0);
}

void GambelsBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  bool male = IsMale(place);
  PaintSoftPatch(cr, {-14, 0.35 * h}, 34, 0.5 * h, place.look.colours.flank, 1.0);
  PaintStreaks(cr, Box{-40, 0.0, 50, 0.75 * h}, MarkStyle{kWhite, 0.85, 1.0, 6.5, Seed(place, 5)},
               place.pen, -0.35, 10);
  if (male) {
    PaintSoftPatch(cr, {12, 0.8 * h}, 15, 0.3 * h, kBlack, 1.0);
  } else {
    PaintStreaks(cr, Box{0, 0.45 * h, 40, 0.5 * h},
                 MarkStyle{HexColour(0x6A5A48), 0.5, 0.8, 6, Seed(place, 6)}, place.pen, 1.2, 4);
  }
  // Fine scaling on the nape and upper breast.
  PaintScales(cr, Box{24, -0.7 * h, 30, 0.6 * h},
              MarkStyle{HexColour(0x4A4A52), 0.4, 2.0, 5, Seed(place, 7)}, place.pen);
}

void GambelsWing(cairo_t* cr, const MarkPlace& place) {
  PaleWingEdges(cr, place, HexColour(0xE0D6C2));
}

// Bobwhite: a white throat and eye-stripe each bordered black (buff and
// brown in the hen), rufous breast, whitish underparts scaled black.
void BobwhiteHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  bool male = IsMale(place);
  Rgb pale = male ? kWhite : place.look.colours.throat;
  Rgb border = male ? kBlack : HexColour(0x5A3A22);
  PaintSoftPatch(cr, {-0.15 * r, -0.72 * r}, 0.9 * r, 0.4 * r, HexColour(0x5A3420), 0.9);
  PaintPatch(cr,
             {{0.9 * r, 0.05 * r},
              {0.5 * r, 0.02 * r},
              {0.1 * r, 0.3 * r},
              {0.2 * r, 0.75 * r},
              {0.6 * r, 0.85 * r},
              {0.92 * r, 0.45 * r}},
             pale);
  PaintBand(cr, {{0.1 * r, 0.3 * r}, {0.05 * r, 0.75 * r}, {0.45 * r, 1.0 * r}, {0.9 * r, 0.8 * r}},
            0.2 * r, border);
  PaintBand(
      cr,
      {{0.85 * r, -0.12 * r}, {0.36 * r, -0.12 * r}, {-0.2 * r, 0.05 * r}, {-0.55 * r, 0.35 * r}},
      0.24 * r, border);
  PaintBand(
      cr,
      {{0.8 * r, -0.45 * r}, {0.3 * r, -0.5 * r}, {-0.3 * r, -0.38 * r}, {-0.75 * r, -0.15 * r}},
      0.2 * r, pale);
}

void BobwhiteBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  double strength = IsMale(place) ? 0.85 : 0.6;
  PaintSoftPatch(cr, {-8, 0.7 * h}, 34, 0.45 * h, place.look.colours.belly, 1.0);
  PaintScales(cr, Box{-34, 0.15 * h, 72, 0.9 * h},
              MarkStyle{kBlack, strength, 2.6, 6.0, Seed(place, 8)}, place.pen);
  PaintStreaks(cr, Box{-40, -0.1 * h, 44, 0.55 * h}, MarkStyle{kWhite, 0.7, 1.0, 7, Seed(place, 9)},
               place.pen, -0.3, 9);
  PaintSpots(cr, Box{-50, -0.95 * h, 70, 0.6 * h},
             MarkStyle{HexColour(0x3A2214), 0.5, 1.6, 7, Seed(place, 10)}, place.pen, 1.6);
}

void BobwhiteWing(cairo_t* cr, const MarkPlace& place) {
  PaleWingEdges(cr, place, HexColour(0xD8C09A));
  double h = HalfDepth(place);
  PaintSpots(cr, Box{-30, -0.6 * h, 50, 0.5 * h},
             MarkStyle{HexColour(0x3A2214), 0.5, 1.5, 7, Seed(place, 11)}, place.pen);
}

// Chukar: a black band from the forehead through the eye and round the
// cream throat, red eye-ring, bold black and chestnut bars on the flanks.
void ChukarHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  PaintPatch(cr,
             {{0.9 * r, 0.0},
              {0.4 * r, 0.05 * r},
              {0.05 * r, 0.4 * r},
              {0.2 * r, 0.85 * r},
              {0.7 * r, 0.9 * r}},
             place.look.colours.throat);
  // The band keeps two pixels' width however small the bird: it is what
  // tells a chukar from a grey partridge at a glance.
  PaintBand(cr,
            {{0.85 * r, -0.42 * r},
             {0.36 * r, -0.2 * r},
             {0.0, 0.05 * r},
             {-0.15 * r, 0.55 * r},
             {0.2 * r, 1.0 * r},
             {0.75 * r, 1.0 * r}},
            std::max(0.22 * r, 2.6 * place.pen.pixel), kBlack);
  // The red ring round the eye only where it can be a ring.
  double ring = 0.27 * r;
  if (ring < 2 * place.pen.pixel) return;
  cairo_new_path(cr);
  cairo_arc(cr, 0.36 * r, -0.2 * r, ring, 0, 2 * kPi);
  SetColour(cr, HexColour(0xD8302A));
  cairo_set_line_width(cr, std::max(0.1 * r, place.pen.pixel * 0.6));
  cairo_stroke(cr);
}

void ChukarBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  PaintSoftPatch(cr, {-12, 0.35 * h}, 30, 0.45 * h, place.look.colours.flank, 1.0);
  Box flank{-40, -0.15 * h, 58, 0.95 * h};
  double tilt = kPi / 2 + 0.3;
  PaintBars(cr, flank, MarkStyle{kBlack, 0.95, 1.3, 7.5, 0}, place.pen, tilt);
  Box shifted = flank;
  shifted.left += 2.8;
  PaintBars(cr, shifted, MarkStyle{HexColour(0x8A3A1E), 0.95, 1.0, 7.5, 0}, place.pen, tilt);
}

void ChukarOpenWing(cairo_t* cr, const MarkPlace&, bool underside) {
  if (underside) return;
  PaintSoftPatch(cr, {0.3, 0.15}, 0.3, 0.15, HexColour(0xB8A69A), 0.6);
}

Rgb ChukarTailFeather(const MarkPlace& place, double across) {
  return std::abs(across) < 0.35 ? HexColour(0x9A9088) : place.look.colours.tail;
}

}  // namespace

SpeciesMarks ScaledQuailMarks() {
  SpeciesMarks marks;
  marks.body = ScaledQuailBody;
  marks.head = ScaledQuailHead;
  marks.foldedWing = ScaledQuailWing;
  marks.openWing = QuailOpenWing;
  return marks;
}

SpeciesMarks GambelsQuailMarks() {
  SpeciesMarks marks;
  marks.body = GambelsBody;
  marks.head = GambelsHead;
  marks.foldedWing = GambelsWing;
  marks.openWing = QuailOpenWing;
  return marks;
}

SpeciesMarks BobwhiteMarks() {
  SpeciesMarks marks;
  marks.body = BobwhiteBody;
  marks.head = BobwhiteHead;
  marks.foldedWing = BobwhiteWing;
  marks.openWing = QuailOpenWing;
  return marks;
}

SpeciesMarks ChukarMarks() {
  SpeciesMarks marks;
  marks.body = ChukarBody;
  marks.head = ChukarHead;
  marks.openWing = ChukarOpenWing;
  marks.tailFeather = ChukarTailFeather;
  return marks;
}

}  // namespace birds
