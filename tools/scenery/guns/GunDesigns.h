// How each of the six guns is built, in inches: the measurements and styles
// that the gun painter turns into a picture. Lengths run from the butt (x = 0)
// towards the muzzle; depths run down from the sight line (y = 0) along the
// top of the rib or barrel.
#pragma once

#include "Rgb.h"

enum class GunAction { Pump, SemiAutomatic, Double };
// Square: a modern pump's slab-sided box. Humpback: the old long-recoil
// autoloader's squared-off high rear. Rounded: a classic pump's round-bottomed
// body. Sleek: a light autoloader's low flowing lines. Boxlock: the double's
// short action with fences and a top lever.
enum class ReceiverShape { Square, Humpback, Rounded, Sleek, Boxlock };
enum class RibKind { Ventilated, Matted, Plain, BetweenBarrels };
enum class ForendKind { Checkered, Corncob, Fluted, Smooth, Splinter };
enum class GripKind { Pistol, Straight };
enum class MetalFinish { Blued, EngravedSilver, CaseColoured };

struct GunDesign {
  GunAction action;
  ReceiverShape receiver;
  RibKind rib;
  ForendKind forend;
  GripKind grip;
  MetalFinish finish;
  double receiverStart;  // from the butt to the back of the action
  double receiverLength;
  double receiverDepth;
  double barrelLength;  // from the front of the action to the muzzle
  double breechDiameter;
  double muzzleDiameter;
  double magazineLength;  // the tube under the barrel; 0 for none
  double forendGap;       // a pump's slide stands off the receiver
  double forendLength;
  double forendDepth;
  double heelDrop;  // the stock's top at the butt, below the sight line
  double buttHeight;
  Rgb woodLight;
  Rgb woodDark;
  bool engraved;
  bool goldTrigger;
  int triggers;
};

// Guns 1..6; any other number gives gun 1.
const GunDesign& GetGunDesign(int gun);

// Derived measurements every part painter needs.
double GunLength(const GunDesign& design);
double ReceiverEnd(const GunDesign& design);
double RibHeight(const GunDesign& design);
// The top of the gun: the hump of the humpback rises above the sight line.
double GunTop(const GunDesign& design);
double GunBottom(const GunDesign& design);
// The top of the front bead, a little above the sight line.
double BeadTop();
