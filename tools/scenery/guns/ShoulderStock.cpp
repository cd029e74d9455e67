// The front of the buttstock behind the action: the wrist (a pistol grip
// or the double's straight hand) running back and down out of the picture.
#include <algorithm>
#include <cmath>

#include "Random.h"
#include "scenery/guns/ShoulderGunParts.h"
#include "scenery/guns/ShoulderLooks.h"

namespace {

// Nothing of the stock nearer the eye than this is in the picture.
constexpr double kNearest = 12.0;
constexpr int kStations = 12;
constexpr uint32_t kStockGrainSeed = 6601;

// The action's rear outline, which the wood takes up where they meet.
struct StockJoin {
  double top;
  double bottom;
};

StockJoin MeasureJoin(const Ring& join) {
  StockJoin measured{join[0].y, join[0].y};
  for (Point3 point : join) {
    measured.top = std::min(measured.top, point.y);
    measured.bottom = std::max(measured.bottom, point.y);
  }
  return measured;
}

double Share(const GunDesign& design, double back) {
  return std::clamp(back / design.receiverStart, 0.0, 1.0);
}

double TopBehindAction(const GunDesign& design, const StockJoin& join, double back) {
  return join.top + (design.heelDrop - join.top) * Share(design, back);
}

// The stock's cross-section `back` inches behind the action: the action's
// outline narrowed, dropped and (for a pistol grip) deepened in proportion,
// so the wood stays one convex piece.
Ring StockRing(const GunDesign& design, const Ring& join, const StockJoin& measured, double back) {
  double share = Share(design, back);
  double top = TopBehindAction(design, measured, back);
  double growth = design.grip == GripKind::Pistol ? 1.2 : 0.4;
  double bottom =
      measured.bottom + (design.heelDrop - measured.top + growth * design.receiverDepth) * share;
  double narrowing = 1.0 - 0.5 * share;
  double stretch = (bottom - top) / (measured.bottom - measured.top);
  Ring ring;
  for (Point3 point : join)
    ring.push_back(
        Point3{point.x * narrowing, top + (point.y - measured.top) * stretch, point.z - back});
  return ring;
}

void PaintStockGrain(cairo_t* cr, const ShoulderFrame& frame, const Solid& stock) {
  Random random = MakeRandom(kStockGrainSeed);
  double last = double(stock.rings.size() - 1);
  for (int line = 0; line < 30; ++line) {
    double around = NextUnit(random);
    double drift = NextBetween(random, -0.02, 0.02);
    SurfaceLinePath(cr, frame.camera, stock,
                    {{0, around}, {last * 0.5, around + drift}, {last, around + 2 * drift}});
    cairo_set_line_width(cr, NextBetween(random, 0.5, 1.2));
    cairo_set_source_rgba(cr, 0.12, 0.05, 0.0, NextBetween(random, 0.15, 0.35));
    cairo_stroke(cr);
  }
}

}  // namespace

double StockFront(const ShoulderFrame& frame) {
  return frame.breech - frame.design->receiverLength;
}

double StockTop(const ShoulderFrame& frame, double z) {
  return TopBehindAction(*frame.design, MeasureJoin(ActionRearRing(frame)), StockFront(frame) - z);
}

void PaintShoulderStock(cairo_t* cr, const ShoulderFrame& frame) {
  double front = StockFront(frame);
  if (front <= kNearest + 1) return;
  Ring join = ActionRearRing(frame);
  StockJoin measured = MeasureJoin(join);
  Solid stock;
  for (int station = kStations; station >= 0; --station)
    stock.rings.push_back(
        StockRing(*frame.design, join, measured, 0.02 + (front - kNearest) * station / kStations));
  stock.closedEnd = true;
  PaintSolid(cr, frame.camera, stock, WoodLook(*frame.design),
             [&] { PaintStockGrain(cr, frame, stock); });
}
