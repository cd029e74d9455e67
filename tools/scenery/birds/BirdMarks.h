// Each species' field marks, painted over the base colours of the parts:
// face patterns, crests' colours, scaling, bars and spots, tail bands.
#pragma once

#include <cairo.h>

#include "scenery/birds/BirdLayout.h"
#include "scenery/birds/BirdLooks.h"
#include "scenery/birds/BirdShading.h"

namespace birds {

struct MarkPlace {
  const BirdLook& look;
  const BirdLayout& layout;
  const BirdPen& pen;
};

// Every painter works in its part's frame, clipped to the part:
//   body: the body frame;
//   head: origin at the head's centre, bill towards +x, radius look's
//     headRadius; the neck runs to `NeckBaseInHead`;
//   foldedWing: the body frame, clipped to the folded wing;
//   openWing: the wing's own square, span u along x, chord v along y;
//   tail: origin at the tail's base, the tail along +x.
struct SpeciesMarks {
  void (*body)(cairo_t*, const MarkPlace&) = nullptr;
  void (*head)(cairo_t*, const MarkPlace&) = nullptr;
  void (*foldedWing)(cairo_t*, const MarkPlace&) = nullptr;
  void (*openWing)(cairo_t*, const MarkPlace&, bool underside) = nullptr;
  void (*tail)(cairo_t*, const MarkPlace&) = nullptr;
  // The colour of tail feather `across` (-1 one edge .. 1 the other).
  Rgb (*tailFeather)(const MarkPlace&, double across) = nullptr;
};

SpeciesMarks MarksOfSpecies(int species);

// The neck's base seen from the head frame.
Spot NeckBaseInHead(const BirdLayout& layout);

SpeciesMarks ScaledQuailMarks();
SpeciesMarks GambelsQuailMarks();
SpeciesMarks BobwhiteMarks();
SpeciesMarks ChukarMarks();
SpeciesMarks BlueGrouseMarks();
SpeciesMarks PtarmiganMarks();
SpeciesMarks RuffedGrouseMarks();
SpeciesMarks SharpTailedGrouseMarks();
SpeciesMarks SageGrouseMarks();
SpeciesMarks PheasantMarks();

}  // namespace birds
