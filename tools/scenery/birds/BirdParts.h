// The parts every game bird is built from: body, head with neck, bill and
// crest, tail, folded wing and legs. Each is painted in the body frame of
// BirdLayout.h; the silhouette's outline is laid down for all the main
// parts first, so that head, body and tail share one dark edge.
#pragma once

#include <cairo.h>

#include "scenery/birds/BirdMarks.h"

namespace birds {

// The core of the bird: tail, body, head, and the folded wing when it is
// not flying; everything but the open wings and the legs.
void PaintBirdCore(cairo_t* cr, const MarkPlace& place);

// The dark edge under the tail, body and head together.
void PaintCoreOutline(cairo_t* cr, const MarkPlace& place);

void PaintBirdTail(cairo_t* cr, const MarkPlace& place);
void PaintBirdBody(cairo_t* cr, const MarkPlace& place);
void PaintBirdHead(cairo_t* cr, const MarkPlace& place);
// The sage grouse cock's puffed white breast, in front of the neck.
void PaintBirdRuff(cairo_t* cr, const MarkPlace& place);
void PaintFoldedWing(cairo_t* cr, const MarkPlace& place);

// `nearSide` picks the leg in front of the body or the one behind it.
void PaintBirdLeg(cairo_t* cr, const MarkPlace& place, bool nearSide);

// Paths, for clipping marks to a part.
void BirdBodyPath(cairo_t* cr, const BirdBuild& build);
void FoldedWingPath(cairo_t* cr, const BirdBuild& build);
void TailPath(cairo_t* cr, const MarkPlace& place);
// Head and neck without bill or crest, in the head frame.
void HeadAndNeckPath(cairo_t* cr, const MarkPlace& place);
void BillPath(cairo_t* cr, const BirdBuild& build);
void CrestPath(cairo_t* cr, const BirdBuild& build);

// Moves the body frame to the head frame or the tail frame.
void EnterHeadFrame(cairo_t* cr, const BirdLayout& layout);
void EnterTailFrame(cairo_t* cr, const BirdLayout& layout);

}  // namespace birds
