// Field marks of the pheasant: the cock's green-purple head, red wattle,
// white neck ring, copper body scaled black and long barred tail; the hen
// mottled buff-brown.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenery/birds/BirdMarkKit.h"
#include "scenery/birds/BirdMarks.h"

namespace birds {

namespace {

constexpr Rgb kDarkMark = HexColour(0x1E120A);

bool IsCock(const MarkPlace& place) {
  return place.look.plumage == 0;
}

double HalfDepth(const MarkPlace& place) {
  return BodyHalfDepth(place.look.build);
}

uint32_t Seed(const MarkPlace& place, uint32_t part) {
  return place.look.build.seed * 31 + part;
}

void CockHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  Spot base = NeckBaseInHead(place.layout);
  double length = std::max(std::hypot(base.x, base.y), 1e-3);
  Spot across{-base.y / length, base.x / length};
  // Green down to the ring, with a purple sheen on the crown.
  PaintSoftPatch(cr, {base.x * 0.55, base.y * 0.55}, 1.2 * r, 1.4 * r, place.look.colours.head,
                 1.0);
  PaintSoftPatch(cr, {-0.2 * r, -0.55 * r}, 0.8 * r, 0.45 * r, HexColour(0x3A2458), 0.8);
  PaintSoftPatch(cr, {base.x * 0.97, base.y * 0.97}, 1.0 * r, 0.8 * r, place.look.colours.breast,
                 1.0);
  // The white ring keeps two pixels' width however small the bird, over
  // the copper of the breast below it.
  Spot ring{base.x * 0.72, base.y * 0.72};
  PaintBand(cr,
            {{ring.x - across.x * 1.6 * r, ring.y - across.y * 1.6 * r},
             {ring.x + across.x * 1.6 * r, ring.y + across.y * 1.6 * r}},
            std::max(0.42 * r, 2.6 * place.pen.pixel), HexColour(0xF4F2EA));
  PaintPatch(cr,
             {{0.75 * r, -0.35 * r},
              {0.35 * r, -0.62 * r},
              {-0.1 * r, -0.35 * r},
              {0.0, 0.25 * r},
              {0.4 * r, 0.45 * r},
              {0.7 * r, 0.15 * r}},
             HexColour(0xD0262A));
}

void HenHead(cairo_t* cr, const MarkPlace& place) {
  double r = place.look.build.headRadius;
  PaintSoftPatch(cr, {-0.1 * r, -0.6 * r}, 0.8 * r, 0.4 * r, HexColour(0x7A6040), 0.8);
  PaintSpots(cr, Box{-1.4 * r, -0.8 * r, 2.2 * r, 2.4 * r},
             MarkStyle{HexColour(0x5A4028), 0.5, 0.09 * r, 0.4 * r, Seed(place, 1)}, place.pen);
}

void PheasantHead(cairo_t* cr, const MarkPlace& place) {
  if (IsCock(place)) {
    CockHead(cr, place);
  } else {
    HenHead(cr, place);
  }
}

void PheasantBody(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  if (IsCock(place)) {
    PaintSoftPatch(cr, {-40, -0.55 * h}, 18, 0.4 * h, HexColour(0x8A9A8A), 0.85);
    PaintScales(cr, Box{-40, -0.5 * h, 96, 1.5 * h}, MarkStyle{kDarkMark, 0.8, 2.2, 5.5, 0},
                place.pen);
    PaintSpots(cr, Box{-36, -0.1 * h, 60, 0.9 * h},
               MarkStyle{kDarkMark, 0.7, 1.5, 6, Seed(place, 2)}, place.pen);
    return;
  }
  PaintChevrons(cr, Box{-50, -0.95 * h, 104, 1.9 * h},
                MarkStyle{HexColour(0x4A3420), 0.7, 2.2, 6, Seed(place, 3)}, place.pen);
  PaintSpots(cr, Box{-50, -1.0 * h, 80, 0.8 * h},
             MarkStyle{HexColour(0x3A2818), 0.6, 1.8, 7, Seed(place, 4)}, place.pen, 1.4);
}

void PheasantWing(cairo_t* cr, const MarkPlace& place) {
  double h = HalfDepth(place);
  Rgb dark = IsCock(place) ? HexColour(0x5A4430) : HexColour(0x3E2C1C);
  PaintSpots(cr, Box{-50, -0.7 * h, 70, 0.85 * h}, MarkStyle{dark, 0.6, 1.6, 6, Seed(place, 5)},
             place.pen, 1.5);
  PaintStreaks(cr, Box{-54, -0.4 * h, 50, 0.5 * h},
               MarkStyle{HexColour(0xE8D8B8), 0.6, 0.8, 7, Seed(place, 6)}, place.pen, -0.2, 9);
}

void PheasantOpenWing(cairo_t* cr, const MarkPlace& place, bool underside) {
  if (underside) return;
  PaintBars(cr, Box{0.6, 0.1, 0.5, 0.8},
            MarkStyle{Lighter(place.look.colours.flight, 0.4), 0.5, 0.012, 0.07, 0}, place.pen,
            0.35);
  PaintSpots(cr, Box{0.0, -0.02, 0.6, 0.45},
             MarkStyle{HexColour(0x4A3828), 0.5, 0.02, 0.08, Seed(place, 7)}, place.pen);
}

// Dark bars straight across the long tail, at least two pixels wide and
// as far apart, so that they still show as bars in a small picture.
void PheasantTail(cairo_t* cr, const MarkPlace& place) {
  double length = place.look.build.tailLength;
  double width = place.look.build.tailWidth;
  double pixel = place.pen.pixel;
  MarkStyle bars{HexColour(0x3A2410), 0.9, std::max(1.0, 1.05 * pixel), std::max(6.5, 4.6 * pixel),
                 0};
  PaintBars(cr, Box{0.12 * length, -1.5 * width, length, 3 * width}, bars, place.pen,
            std::numbers::pi / 2);
}

}  // namespace

SpeciesMarks PheasantMarks() {
  SpeciesMarks marks;
  marks.body = PheasantBody;
  marks.head = PheasantHead;
  marks.foldedWing = PheasantWing;
  marks.openWing = PheasantOpenWing;
  marks.tail = PheasantTail;
  return marks;
}

}  // namespace birds
