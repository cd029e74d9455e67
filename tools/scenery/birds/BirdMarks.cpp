/*
 * Picks each species' set of mark painters by number and expresses the neck's base in the head's
 * own frame, which head painters use to place ruffs and rings.
 */
#include "scenery/birds/BirdMarks.h"

#include <cmath>

namespace birds {

SpeciesMarks MarksOfSpecies(int species) {
  switch (species) {
    case 1:
      return ScaledQuailMarks();
    case 2:
      return GambelsQuailMarks();
    case 3:
      return BlueGrouseMarks();
    case 4:
      return PtarmiganMarks();
    case 5:
      return RuffedGrouseMarks();
    case 6:
      return ChukarMarks();
    case 7:
      return SharpTailedGrouseMarks();
    case 8:
      return BobwhiteMarks();
    case 9:
      return SageGrouseMarks();
    // Any number outside 1..9, including zero or negatives, gets the pheasant's marks.
    default:
      return PheasantMarks();
  }
}

Spot NeckBaseInHead(const BirdLayout& layout) {
  double dx = layout.neckBase.x - layout.head.x;
  double dy = layout.neckBase.y - layout.head.y;
  // Rotating by minus headAngle undoes the head's turn: with headAngle pi/2 and offset (0, 1), c
  // is 0 and s is -1, giving (1, 0).
  double c = std::cos(-layout.headAngle);
  double s = std::sin(-layout.headAngle);
  return Spot{dx * c - dy * s, dx * s + dy * c};
}

}  // namespace birds
