// What each game bird looks like: the measures of its shape and the colours
// of its plumage. Shapes are laid out in units of a hundredth of the body's
// length (body alone, without head or tail), so one set of painting code
// serves the round quail and the long-tailed pheasant alike.
#pragma once

#include "Rgb.h"

namespace birds {

enum class TailKind {
  Rounded,  // short and rounded (quail, chukar, ptarmigan)
  Fan,      // broad fan with square end (ruffed and blue grouse)
  Pointed,  // central feathers longest, a sharp point (sharp-tailed grouse)
  Spiky,    // long stiff pointed feathers that spread apart (sage grouse)
  Long,     // very long and narrow, tapering (pheasant)
};

enum class CrestKind {
  None,
  Cotton,    // a bushy crest with a pale tip (scaled quail)
  Plume,     // a forward-drooping teardrop on a stalk (gambel's quail)
  Tuft,      // a short crest pointing back (ruffed grouse, chukar has none)
  EarTufts,  // two small horns behind the eye (cock pheasant)
};

struct BirdBuild {
  double bodyDepth = 70;   // top of the back to the belly
  double headRadius = 14;  // half the head's height
  double neckLength = 24;  // from the breast's top to the head's centre
  double billLength = 8;
  double tailLength = 40;
  double tailWidth = 16;  // of the closed tail near its end
  int tailFeathers = 9;
  TailKind tail = TailKind::Rounded;
  CrestKind crest = CrestKind::None;
  double crestSize = 1;    // in head radii
  double wingLength = 90;  // shoulder to tip, spread
  double wingChord = 48;   // front to back at the root
  // Aloft (flying or falling) the wing is held spread this broad (grouse
  // and pheasant row on broad rounded wings, quail whirr on short narrow
  // ones), drawn this much longer than folded (a spread wing must read in a
  // small picture) and beats this many degrees above and below level; the
  // tail is drawn at these shares of its length and width (a very long tail
  // shortened so the rest of the bird keeps its size, a narrow one widened
  // so that its bars still show).
  double flightChord = 44;
  double flightSpan = 1.2;
  double wingSwing = 60;
  double flightTailLength = 1;
  double flightTailWidth = 1;
  double legLength = 26;  // below the belly
  bool featheredLegs = false;
  // Share of a box the bird fills when painted to size, so that a quail and
  // a pheasant painted into equal boxes keep their size relation.
  double lifeSize = 1;
  // Weight in life, in grams: how bulky the bird is beside the others.
  double lifeWeight = 500;
  // Cock sage grouse stand with the spiky tail raised in a fan.
  bool strutting = false;
  // Seeds the scatter of spots and bars, the same in every pose.
  unsigned seed = 1;
};

struct BirdColours {
  Rgb back;  // crown of the back and rump
  Rgb breast;
  Rgb belly;
  Rgb flank;
  Rgb head;
  Rgb throat;
  Rgb crest;
  Rgb crestTip;
  Rgb wing;    // folded wing and coverts
  Rgb flight;  // primaries and secondaries
  Rgb underwing;
  Rgb tail;
  Rgb bill;
  Rgb legs;
  Rgb eye;
  Rgb outline;
};

struct BirdLook {
  BirdBuild build;
  BirdColours colours;
  int species = 1;
  int plumage = 0;
};

// Species 1..10 as GameBirds.h numbers them; plumage 0 or 1. Values out of
// range are clamped.
BirdBuild BirdBuildOf(int species, int plumage);
BirdColours BirdColoursOf(int species, int plumage);
BirdLook BirdLookOf(int species, int plumage);

}  // namespace birds
