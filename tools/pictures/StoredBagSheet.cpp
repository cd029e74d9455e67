#include "StoredBagSheet.h"

#include "BagPaper.h"
#include "state/SheetLayout.h"

namespace {

constexpr double kFieldSize = sheet::kFieldShownSize;
constexpr Box kSheet{26, 18, 428, 428};
// The game writes row k's name at y 102 + 70k and hangs its birds from
// y 117 + 70k; the rules fall just below the birds.
constexpr double kFirstRule = 97;
constexpr double kRowPitch = 70;
constexpr int kRows = 4;
constexpr double kRuleLeft = 46;
constexpr double kRuleRight = 434;

void PaintRule(cairo_t* cr, double y, double width, double alpha) {
  PaintBagRule(cr, kRuleLeft, kRuleRight, y, width, alpha);
}

}  // namespace

void PaintBagSheet(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kFieldSize, kFieldSize);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  PaintBagPaper(cr, kSheet, 721);
  PaintBagWatermark(cr, Spot{420, 438}, 52, 731);
  // A ledger's double margin line, left of where the names begin.
  PaintBagMargin(cr, 86.5, kFirstRule - 8, kFirstRule + kRows * kRowPitch + 8);
  DrawLettering(cr, Box{kSheet.left, 34, kSheet.width, 44}, "Game Bag", BagTitleLettering(30));
  PaintRule(cr, kFirstRule - 4, 1.0, 0.7);
  PaintRule(cr, kFirstRule, 2.0, 0.8);
  for (int row = 1; row <= kRows; ++row) PaintRule(cr, kFirstRule + row * kRowPitch, 1.0, 0.55);
}
