// Field marks of the grouse: the blue grouse's comb and banded black tail,
// the ptarmigan's white wings and belly, the ruffed grouse's ruffs and
// banded fan, the sharp-tail's spots and white-edged point, the sage
// grouse's black belly and white ruff.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenery/birds/BirdMarkKit.h"
#include "scenery/birds/BirdMarks.h"

namespace birds {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kBlack = HexColour(0x141210);
constexpr Rgb kWhite = HexColour(0xF6F4EE);

bool IsMale(const MarkPlace& place) {
  return place.look.plumage == 0;
}

double HalfDepth(const MarkPlace& place) {
  return BodyHalfDepth(place.look.build);
}

uint32_t Seed(const MarkPlace& place, uint32_t part) {
  return place.look.build.seed * 31 + part;
}

void StrokeTailBand(cairo_t* cr, const MarkPlace& place, double from, double to, Rgb colour) {
  double length = place.look.build.tailLength;
  SetColour(cr, colour);
  cairo_set_line_width(cr, (to - from) * length);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
}

// A band across the whole tail at `from`..`to` of its length, leaving out
// a wedge of `gap` radians either side of the middle.
void TailBand(cairo_t* cr, const MarkPlace& place, double from, double to, Rgb colour,
              double gap = 0) {
  double middle = (from + to) / 2 * place.look.build.tailLength;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, middle, gap, kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, middle, -kPi, -gap);
  StrokeTailBand(cr, place, from, to, colour);
}

// A band across the middle of the tail only, `reach` radians either side.
void MiddleTailBand(cairo_t* cr, const MarkPlace& place, double from, double to, Rgb colour,
                    double reach) {
  double middle = (from + to) / 2 * place.look.build.tailLength;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, middle, -reach, reach);
  StrokeTailBand(cr, place, from, to, colour);
}

// A comb of bare skin over the eye.
void Comb(cairo_t* cr, const MarkPlace& place, Rgb colour, double size) {
  double r = place.look.build.headRadius;
  PaintPatch(cr,
             {{0.7 * r, -0.42 * r},
              {0.35 * r, -0.38 * r - 0.16 * r * size},
              {-0.05 * r, -0.42 * r},
              {0.35 * r, -0.36 * r}},
             colour);
}

// Grouse wings: mottled coverts, the primaries with pale bars.
void GrouseOpenWing(cairo_t* cr, const MarkPlace& place, bool underside) {
  if (underside) return;
  const BirdColours& colours = place.look.colours;
  PaintSpots(cr, Box{0.0, -0.02, 0.6, 0.45},
             MarkStyle{Lighter(colours.wing, 0.45), 0.55, 0.022, 0.08, Seed(place, 1)}, place.pen);
  PaintBars(cr, Box{0.62, 0.1, 0.45, 0.8},
            MarkStyle{Lighter(colours.flight, 0.35), 0.45, 0.012, 0.07, 0}, place.pen, 0.35);
}

void MottledWing(cairo_t* cr, const MarkPlace& place, Rgb light, Rgb dark) {
  double h = HalfDepth(place);
  PaintSpots(cr, Box{-52, -0.7 * h, 74, 0.85 * h}, MarkStyle{dark, 0.55, 1.8, 6.5, Seed(place, 2)},
             place.pen, 1.5);
  PaintSpots(cr, Box{-48, -0.6 * h, 70, 0.75 * h}, MarkStyle{light, 0.6, 1.1, 8, Seed(place, 3)},
             place.pen);
}

// Blue (dusky) grouse: sooty blue-grey with an orange-yellow comb; the hen
// mottled brown-grey; both with a black tail tipped by a grey band.
void BlueGrouseBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  if (IsMale(place)) {
    PaintStreaks(cr, Box{-46, 0.25 * h, 40, 0.6 * h},
                 MarkStyle{HexColour(0xC8CCD2), 0.7, 0.9, 8, Seed(place, 4)}, place.pen, -0.3, 6);
    PaintScales(cr, Box{-50, -1.0 * h, 90, 0.9 * h},
                MarkStyle{HexColour(0x2E3440), 0.35, 2.4, 6, Seed(place, 5)}, place.pen);
    return;
  }
  PaintStreaks(cr, Box{-56, -1.1 * h, 112, 2.2 * h},
               MarkStyle{HexColour(0x4A3E32), 0.55, 0.9, 5, Seed(place, 19)}, place.pen, 0.1, 6);
  PaintSpots(cr, Box{-30, 0.0, 70, 0.9 * h}, MarkStyle{kWhite, 0.45, 1.2, 7, Seed(place, 6)},
             place.pen);
}

void BlueGrouseHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  if (IsMale(place)) {
    Comb(cr, place, HexColour(0xF2A22A), 1.3);
    PaintSoftPatch(cr, {0.3 * r, 0.75 * r}, 0.5 * r, 0.35 * r, HexColour(0x2A2E38), 0.8);
    return;
  }
  PaintBars(cr, Box{-1.2 * r, -1.1 * r, 2.4 * r, 2.2 * r},
            MarkStyle{HexColour(0x4A3E32), 0.45, 0.07 * r, 0.35 * r, 0}, place.pen, 0.1);
}

void BlueGrouseWing(cairo_t* cr, const MarkPlace& place) {
  MottledWing(cr, place, HexColour(0x9A928A), HexColour(0x3A3630));
}

void BlueGrouseTail(cairo_t* cr, const MarkPlace& place) {
  TailBand(cr, place, 0.84, 1.4, HexColour(0x8E949C));
}

// White-tailed ptarmigan: in summer mottled grey-brown with white wings,
// belly and tail and a red comb; in the winter look white all over.
void PtarmiganBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  if (!IsMale(place)) {
    PaintSoftPatch(cr, {-20, -0.6 * h}, 30, 0.3 * h, HexColour(0xDADCE0), 0.5);
    return;
  }
  PaintStreaks(cr, Box{-56, -1.1 * h, 112, 1.8 * h},
               MarkStyle{HexColour(0x3E342A), 0.6, 0.9, 4.5, Seed(place, 20)}, place.pen, 0.05, 6);
  PaintSpots(cr, Box{-50, -1.0 * h, 100, 1.2 * h},
             MarkStyle{HexColour(0xC8BCA8), 0.5, 1.2, 6, Seed(place, 7)}, place.pen);
  PaintPatch(cr,
             {{34, 0.45 * h},
              {10, 0.3 * h},
              {-30, 0.35 * h},
              {-52, 0.1 * h},
              {-40, 0.9 * h},
              {0, 1.2 * h},
              {36, 0.9 * h}},
             kWhite);
}

void PtarmiganHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  if (!IsMale(place)) return;
  PaintBars(cr, Box{-1.2 * r, -1.1 * r, 2.4 * r, 2.6 * r},
            MarkStyle{HexColour(0x3E342A), 0.5, 0.07 * r, 0.3 * r, 0}, place.pen, 0.05);
  Comb(cr, place, HexColour(0xD8302A), 1.2);
}

// Ruffed grouse: barred underparts, spotted back, black ruffs on the neck
// and a fan tail with a broad black band near the tip (broken in the hen).
void RuffedBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  Rgb bars = IsMale(place) ? HexColour(0x6A4024) : HexColour(0x5A4A3C);
  PaintStreaks(cr, Box{-44, -0.1 * h, 100, 1.3 * h},
               MarkStyle{bars, 0.75, 1.2, 5.5, Seed(place, 18)}, place.pen, 0.12, 7);
  PaintSpots(cr, Box{-54, -1.0 * h, 90, 0.8 * h},
             MarkStyle{HexColour(0xE8D2A8), 0.6, 1.3, 7, Seed(place, 8)}, place.pen);
}

// The ruff: a broad black bar of feathers across the side of the neck,
// from the nape down towards the throat. Drawn as a bar at least two
// pixels wide and a head long, so that a small picture shows a collar and
// not a round dot, which would read as a second eye.
void PaintRuff(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  bool male = IsMale(place);
  Spot base = NeckBaseInHead(place.layout);
  double length = std::max(std::hypot(base.x, base.y), 1e-3);
  Spot along{base.x / length, base.y / length};
  Spot across{-along.y, along.x};
  if (across.x > 0) across = Spot{-across.x, -across.y};  // towards the nape
  Spot at{base.x * 0.62, base.y * 0.62};
  double reach = (male ? 0.95 : 0.6) * r;
  PaintBand(cr,
            {{at.x + across.x * reach, at.y + across.y * reach},
             {at.x + along.x * 0.15 * r, at.y + along.y * 0.15 * r},
             {at.x - across.x * reach * 0.6, at.y - across.y * reach * 0.6}},
            std::max((male ? 0.42 : 0.26) * r, 2.0 * place.pen.pixel),
            male ? kBlack : HexColour(0x3A2E26));
}

void RuffedHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  PaintRuff(cr, place);
  PaintBand(cr, {{0.7 * r, -0.05 * r}, {0.2 * r, 0.15 * r}, {-0.4 * r, 0.05 * r}}, 0.12 * r,
            HexColour(0xE8D8B8), 0.6);
}

void RuffedWing(cairo_t* cr, const MarkPlace& place) {
  MottledWing(cr, place, HexColour(0xE0C8A0), HexColour(0x3E2818));
}

void RuffedTail(cairo_t* cr, const MarkPlace& place) {
  for (double at : {0.25, 0.38, 0.51, 0.64}) {
    TailBand(cr, place, at, at + 0.035, Darker(place.look.colours.tail, 0.4));
  }
  double gap = IsMale(place) ? 0 : place.layout.tailSpread * 0.3;
  TailBand(cr, place, 0.76, 0.88, kBlack, gap);
  TailBand(cr, place, 0.9, 1.4, HexColour(0xB8B0A0));
}

// Sharp-tailed grouse: buff, spotted and barred above, V marks on the pale
// belly, white spots on the wing and a pointed tail edged white.
void SharpTailBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  double strength = IsMale(place) ? 0.85 : 0.65;
  Rgb dark = HexColour(0x4A3420);
  PaintSoftPatch(cr, {-6, 0.75 * h}, 36, 0.45 * h, place.look.colours.belly, 1.0);
  PaintChevrons(cr, Box{-30, -0.1 * h, 86, 1.1 * h}, MarkStyle{dark, strength, 2.0, 6.5, 7},
                place.pen);
  PaintBars(cr, Box{-56, -1.1 * h, 90, 0.9 * h}, MarkStyle{dark, strength, 1.2, 5.5, 0}, place.pen,
            0.1);
  PaintSpots(cr, Box{-50, -1.0 * h, 80, 0.8 * h}, MarkStyle{kWhite, 0.7, 1.1, 7, Seed(place, 9)},
             place.pen);
}

void SharpTailHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  Rgb dark = HexColour(0x4A3420);
  PaintBars(cr, Box{-1.2 * r, -1.1 * r, 2.2 * r, 0.9 * r},
            MarkStyle{dark, 0.7, 0.07 * r, 0.25 * r, 0}, place.pen, 0.0);
  PaintBand(cr, {{0.6 * r, 0.3 * r}, {0.1 * r, 0.45 * r}, {-0.35 * r, 0.35 * r}}, 0.1 * r, dark,
            0.8);
  Comb(cr, place, HexColour(0xE8B030), IsMale(place) ? 1.0 : 0.6);
}

void SharpTailWing(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  MottledWing(cr, place, HexColour(0xE8DCC0), HexColour(0x3E2C1A));
  PaintSpots(cr, Box{-40, -0.5 * h, 60, 0.6 * h}, MarkStyle{kWhite, 0.9, 1.6, 7.5, Seed(place, 10)},
             place.pen);
}

void SharpTailOpenWing(cairo_t* cr, const MarkPlace& place, bool underside) {
  GrouseOpenWing(cr, place, underside);
  if (underside) return;
  PaintSpots(cr, Box{0.05, 0.05, 0.5, 0.38}, MarkStyle{kWhite, 0.9, 0.03, 0.1, Seed(place, 11)},
             place.pen);
}

// Dark barred middle feathers, white outer ones: the edges stay bright
// white under the tail's shading, as they show in flight.
Rgb SharpTailFeather(const MarkPlace& place, double across) {
  return std::abs(across) < 0.3 ? place.look.colours.tail : HexColour(0xFCFAF4);
}

void SharpTailTail(cairo_t* cr, const MarkPlace& place) {
  double reach = place.layout.tailSpread * 0.3 + 0.05;
  for (double at : {0.3, 0.45, 0.6, 0.75}) {
    MiddleTailBand(cr, place, at, at + 0.04, HexColour(0xC8B48C), reach);
  }
}

// Sage grouse: grey-brown mottled, black belly; the cock with a white ruff
// and black throat, the hen mottled all over.
void SageBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  PaintSpots(cr, Box{-56, -1.05 * h, 90, 0.9 * h},
             MarkStyle{HexColour(0x3A3428), 0.6, 1.8, 6.5, Seed(place, 12)}, place.pen, 1.4);
  PaintSpots(cr, Box{-50, -1.0 * h, 80, 0.8 * h},
             MarkStyle{HexColour(0xD8D0BC), 0.6, 1.1, 7, Seed(place, 13)}, place.pen);
  if (IsMale(place)) {
    PaintSoftPatch(cr, {40, -0.1 * h}, 22, 0.8 * h, place.look.colours.breast, 1.0);
    PaintScales(cr, Box{28, -0.6 * h, 30, 0.9 * h},
                MarkStyle{HexColour(0x8A8478), 0.5, 2.0, 5, Seed(place, 14)}, place.pen);
  } else {
    PaintChevrons(cr, Box{14, -0.5 * h, 44, 1.1 * h},
                  MarkStyle{HexColour(0x4A4232), 0.6, 1.8, 6, Seed(place, 15)}, place.pen);
  }
  PaintPatch(cr,
             {{24, 0.55 * h},
              {0, 0.35 * h},
              {-28, 0.45 * h},
              {-36, 0.9 * h},
              {0, 1.2 * h},
              {26, 0.95 * h}},
             kBlack, IsMale(place) ? 1.0 : 0.85);
}

void SageHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  if (!IsMale(place)) {
    PaintSpots(cr, Box{-1.2 * r, -1.0 * r, 2.4 * r, 2.0 * r},
               MarkStyle{HexColour(0x3A3428), 0.5, 0.1 * r, 0.32 * r, Seed(place, 16)}, place.pen);
    return;
  }
  PaintPatch(cr,
             {{0.9 * r, 0.1 * r},
              {0.3 * r, 0.1 * r},
              {-0.1 * r, 0.5 * r},
              {0.2 * r, 1.1 * r},
              {0.8 * r, 0.9 * r}},
             kBlack);
  PaintBand(cr, {{-0.15 * r, 0.55 * r}, {0.15 * r, 1.15 * r}, {0.75 * r, 1.05 * r}}, 0.16 * r,
            kWhite);
  Comb(cr, place, HexColour(0xE8C040), 0.9);
}

void SageWing(cairo_t* cr, const MarkPlace& place) {
  MottledWing(cr, place, HexColour(0xD8D0BC), HexColour(0x3A3428));
}

void SageTail(cairo_t* cr, const MarkPlace& place) {
  double length = place.look.build.tailLength;
  PaintSpots(cr, Box{0.1 * length, -0.8 * length, 0.9 * length, 1.6 * length},
             MarkStyle{HexColour(0xC8C0AC), 0.55, 1.2, 6, Seed(place, 17)}, place.pen);
  TailBand(cr, place, 0.9, 1.2, HexColour(0xE8E4DA));
}

SpeciesMarks GrouseWings(SpeciesMarks marks) {
  if (!marks.openWing) marks.openWing = GrouseOpenWing;
  return marks;
}

}  // namespace

SpeciesMarks BlueGrouseMarks() {
  SpeciesMarks marks;
  marks.body = BlueGrouseBody;
  marks.head = BlueGrouseHead;
  marks.foldedWing = BlueGrouseWing;
  marks.tail = BlueGrouseTail;
  return GrouseWings(marks);
}

SpeciesMarks PtarmiganMarks() {
  SpeciesMarks marks;
  marks.body = PtarmiganBody;
  marks.head = PtarmiganHead;
  return marks;
}

SpeciesMarks RuffedGrouseMarks() {
  SpeciesMarks marks;
  marks.body = RuffedBody;
  marks.head = RuffedHead;
  marks.foldedWing = RuffedWing;
  marks.tail = RuffedTail;
  return GrouseWings(marks);
}

SpeciesMarks SharpTailedGrouseMarks() {
  SpeciesMarks marks;
  marks.body = SharpTailBody;
  marks.head = SharpTailHead;
  marks.foldedWing = SharpTailWing;
  marks.openWing = SharpTailOpenWing;
  marks.tail = SharpTailTail;
  marks.tailFeather = SharpTailFeather;
  return marks;
}

SpeciesMarks SageGrouseMarks() {
  SpeciesMarks marks;
  marks.body = SageBody;
  marks.head = SageHead;
  marks.foldedWing = SageWing;
  marks.tail = SageTail;
  return GrouseWings(marks);
}

}  // namespace birds
