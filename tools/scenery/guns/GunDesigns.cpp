/*
 * Holds the six gun designs as a fixed table and derives from it the measurements the part
 * painters place things by: receiver end, overall length, rib height, and the gun's top and
 * bottom.
 */
#include "scenery/guns/GunDesigns.h"

#include <algorithm>

namespace {

// Plain walnut, used by the first and third guns.
constexpr Rgb kWalnutLight = HexColour(0x9A5C32);
constexpr Rgb kWalnutDark = HexColour(0x3C1C0A);
// The autoloaders wear figured European walnut, the .410 a blond stock.
constexpr Rgb kFancyLight = HexColour(0xA45C2C);
constexpr Rgb kFancyDark = HexColour(0x2E1006);
constexpr Rgb kBlondLight = HexColour(0xC08A52);
constexpr Rgb kBlondDark = HexColour(0x6A3A1A);

// These set how far the outline rises above the sight line: 0.2 for every gun, just over the bead
// top at -0.18, and 0.55 for the humpback.
constexpr double kBeadRise = 0.2;
constexpr double kHumpRise = 0.55;

// Heavy to light: the 12 gauge pump with its thick barrel and deep stock,
// down to the slender .410, then the double with its short action.
const GunDesign kDesigns[] = {
    {GunAction::Pump,
     ReceiverShape::Square,
     RibKind::Ventilated,
     ForendKind::Checkered,
     GripKind::Pistol,
     MetalFinish::Blued,
     14.2,
     7.6,
     2.6,
     28.0,
     0.88,
     0.76,
     19.0,
     2.0,
     8.6,
     2.75,
     2.4,
     5.2,
     kWalnutLight,
     kWalnutDark,
     false,
     false,
     1},
    {GunAction::SemiAutomatic,
     ReceiverShape::Humpback,
     RibKind::Matted,
     ForendKind::Smooth,
     GripKind::Pistol,
     MetalFinish::Blued,
     14.0,
     9.4,
     2.7,
     26.0,
     0.82,
     0.72,
     11.4,
     0.0,
     10.5,
     2.55,
     2.5,
     5.1,
     kFancyLight,
     kFancyDark,
     true,
     false,
     1},
    {GunAction::Pump,
     ReceiverShape::Rounded,
     RibKind::Plain,
     ForendKind::Corncob,
     GripKind::Pistol,
     MetalFinish::Blued,
     13.8,
     7.0,
     2.35,
     26.0,
     0.76,
     0.66,
     17.0,
     2.3,
     7.8,
     2.35,
     2.35,
     4.9,
     kWalnutLight,
     kWalnutDark,
     false,
     false,
     1},
    {GunAction::SemiAutomatic,
     ReceiverShape::Sleek,
     RibKind::Ventilated,
     ForendKind::Smooth,
     GripKind::Pistol,
     MetalFinish::EngravedSilver,
     13.6,
     8.0,
     2.15,
     25.0,
     0.68,
     0.58,
     10.3,
     0.0,
     9.4,
     2.2,
     2.3,
     4.7,
     kFancyLight,
     kFancyDark,
     true,
     true,
     1},
    {GunAction::Pump,
     ReceiverShape::Square,
     RibKind::Plain,
     ForendKind::Fluted,
     GripKind::Pistol,
     MetalFinish::Blued,
     13.2,
     6.2,
     1.95,
     24.0,
     0.58,
     0.52,
     15.5,
     1.8,
     6.4,
     1.85,
     2.2,
     4.5,
     kBlondLight,
     kBlondDark,
     false,
     false,
     1},
    {GunAction::Double,
     ReceiverShape::Boxlock,
     RibKind::BetweenBarrels,
     ForendKind::Splinter,
     GripKind::Straight,
     MetalFinish::CaseColoured,
     14.3,
     4.2,
     2.25,
     28.0,
     0.8,
     0.7,
     0.0,
     0.0,
     8.0,
     1.65,
     2.4,
     5.0,
     kFancyLight,
     kFancyDark,
     true,
     false,
     2},
};

}  // namespace

const GunDesign& GetGunDesign(int gun) {
  // Gun numbers start at 1, so gun 3 reads index 2; any number outside 1..6 falls back to index 0.
  return kDesigns[gun >= 1 && gun <= 6 ? gun - 1 : 0];
}

double ReceiverEnd(const GunDesign& design) {
  // For gun 1: 14.2 + 7.6 = 21.8.
  return design.receiverStart + design.receiverLength;
}

double GunLength(const GunDesign& design) {
  // For gun 1: 21.8 + 28.0 = 49.8 inches.
  return ReceiverEnd(design) + design.barrelLength;
}

double RibHeight(const GunDesign& design) {
  // This is the rib's depth above the barrel. A plain barrel has none, so its top is the sight
  // line.
  switch (design.rib) {
    case RibKind::Ventilated:
      return 0.24;
    case RibKind::Matted:
      return 0.14;
    case RibKind::BetweenBarrels:
      return 0.3;
    case RibKind::Plain:
      break;
  }
  return 0.0;
}

double GunTop(const GunDesign& design) {
  // Depths grow downward, so min picks the higher point: -0.55 for the humpback and -0.2 for the
  // rest.
  double top = -kBeadRise;
  if (design.receiver == ReceiverShape::Humpback) top = std::min(top, -kHumpRise);
  return top;
}

double BeadTop() {
  // A constant shared by every design.
  return -0.18;
}

double GunBottom(const GunDesign& design) {
  // The lowest point of the butt; for gun 1: 2.4 + 5.2 = 7.6.
  return design.heelDrop + design.buttHeight;
}
