// The shape of each species: quail small and round with big heads, grouse
// chunky with short rounded wings, the sage grouse large with a long spiky
// tail, the pheasant slim with a very long tail.
#include <algorithm>

#include "scenery/birds/BirdLooks.h"

namespace birds {

namespace {

// Shared quail proportions that ScaledQuail, GambelsQuail and Bobwhite start from and then adjust.
// Fields not set here, such as crest, tail kind, seed and flightSpan, keep the values a default
// BirdBuild has.
BirdBuild Quail() {
  BirdBuild build;
  build.bodyDepth = 80;
  build.headRadius = 18;
  build.neckLength = 20;
  build.billLength = 8;
  build.tailLength = 34;
  build.tailWidth = 15;
  build.tailFeathers = 7;
  build.wingLength = 100;
  build.wingChord = 44;
  build.legLength = 24;
  // Across all species lifeSize runs from 0.76 (Bobwhite) to 1.0, which only the sage grouse and
  // pheasant in plumage 0 reach.
  build.lifeSize = 0.78;
  build.lifeWeight = 180;
  build.flightChord = 40;
  build.wingSwing = 62;
  return build;
}

BirdBuild ScaledQuail(int plumage) {
  BirdBuild build = Quail();
  build.crest = CrestKind::Cotton;
  // Plumage 0 gets the full crest and plumage 1 a crest at 0.7 of it. BirdBuildOf has already
  // clamped plumage to 0 or 1, so no other value arrives here.
  build.crestSize = plumage == 0 ? 1.0 : 0.7;
  // The species set seeds 11, 23, 31, 43, 53, 67, 71, 89, 97 and 101, all different, so each
  // species' build carries its own seed.
  build.seed = 11;
  return build;
}

BirdBuild GambelsQuail(int plumage) {
  BirdBuild build = Quail();
  build.crest = CrestKind::Plume;
  build.crestSize = plumage == 0 ? 1.0 : 0.6;
  build.seed = 23;
  return build;
}

// Takes no plumage, so both plumages of this species share one build; it only trims the quail base
// slightly (depth 80 to 78, tail 34 to 30).
BirdBuild Bobwhite() {
  BirdBuild build = Quail();
  build.bodyDepth = 78;
  build.headRadius = 17;
  build.tailLength = 30;
  build.lifeSize = 0.76;
  build.seed = 89;
  return build;
}

// Built from a fresh BirdBuild rather than from the quail or grouse base. Plumage 0 is the larger,
// heavier bird: 0.82 and 600 against 0.79 and 450.
BirdBuild Chukar(int plumage) {
  BirdBuild build;
  build.bodyDepth = 72;
  build.headRadius = 15.5;
  build.neckLength = 26;
  build.billLength = 9;
  build.tailLength = 38;
  build.tailWidth = 16;
  build.tailFeathers = 9;
  build.wingLength = 104;
  build.wingChord = 44;
  build.legLength = 28;
  build.lifeSize = plumage == 0 ? 0.82 : 0.79;
  build.lifeWeight = plumage == 0 ? 600 : 450;
  build.flightChord = 42;
  build.wingSwing = 58;
  build.seed = 67;
  return build;
}

// Base for every grouse species: fan tail and feathered legs, plus a flightSpan that the quail
// base leaves at its default.
BirdBuild Grouse() {
  BirdBuild build;
  build.bodyDepth = 68;
  build.headRadius = 14;
  build.neckLength = 26;
  build.billLength = 8;
  build.tailLength = 48;
  build.tailWidth = 20;
  build.tailFeathers = 11;
  build.tail = TailKind::Fan;
  build.wingLength = 112;
  build.wingChord = 44;
  build.legLength = 20;
  build.featheredLegs = true;
  build.lifeSize = 0.9;
  build.lifeWeight = 600;
  build.flightChord = 54;
  build.flightSpan = 1.1;
  build.wingSwing = 48;
  return build;
}

BirdBuild BlueGrouse(int plumage) {
  BirdBuild build = Grouse();
  build.bodyDepth = 70;
  build.tailLength = 52;
  build.lifeSize = plumage == 0 ? 0.94 : 0.9;
  build.lifeWeight = plumage == 0 ? 1150 : 850;
  build.seed = 31;
  return build;
}

BirdBuild Ptarmigan() {
  BirdBuild build = Grouse();
  build.bodyDepth = 74;
  build.headRadius = 15;
  build.tailLength = 36;
  build.tailWidth = 16;
  // Overrides the fan tail inherited from Grouse with a rounded one, and shortens the tail from 48
  // to 36.
  build.tail = TailKind::Rounded;
  build.wingLength = 108;
  build.legLength = 18;
  build.lifeSize = 0.8;
  build.lifeWeight = 350;
  build.flightChord = 50;
  build.wingSwing = 52;
  build.seed = 43;
  return build;
}

BirdBuild RuffedGrouse() {
  BirdBuild build = Grouse();
  build.tailLength = 58;
  build.tailWidth = 22;
  build.tailFeathers = 13;
  build.crest = CrestKind::Tuft;
  build.crestSize = 0.9;
  // Clears the feathered legs inherited from Grouse.
  build.featheredLegs = false;
  build.seed = 53;
  return build;
}

BirdBuild SharpTailedGrouse() {
  BirdBuild build = Grouse();
  build.tailLength = 42;
  build.tailWidth = 14;
  // Replaces the inherited fan tail; flightTailLength and flightTailWidth below are set above 1
  // only for this bird and the pheasant's width.
  build.tail = TailKind::Pointed;
  build.flightTailLength = 1.35;
  build.flightTailWidth = 1.3;
  build.lifeSize = 0.9;
  build.lifeWeight = 900;
  build.seed = 71;
  return build;
}

BirdBuild SageGrouse(int plumage) {
  BirdBuild build = Grouse();
  build.bodyDepth = 66;
  build.headRadius = 13;
  build.neckLength = 30;
  // Plumage 0 has the longer tail (80 against 56) and, below, strutting; the ruff painter in
  // BirdBody shows the breast sac only when strutting and standing on the ground.
  build.tailLength = plumage == 0 ? 80 : 56;
  build.tailWidth = 18;
  build.tailFeathers = 13;
  build.tail = TailKind::Spiky;
  build.wingLength = 118;
  build.lifeSize = plumage == 0 ? 1.0 : 0.88;
  build.lifeWeight = plumage == 0 ? 2600 : 1400;
  build.flightChord = 56;
  build.flightSpan = 1.0;
  build.wingSwing = 40;
  build.flightTailLength = 0.75;
  build.strutting = plumage == 0;
  build.seed = 97;
  return build;
}

BirdBuild Pheasant(int plumage) {
  BirdBuild build;
  build.bodyDepth = 58;
  build.headRadius = 12;
  build.neckLength = 36;
  build.billLength = 10;
  // Plumage 0 has the long tail (150 against 95) and ear tufts; plumage 1 has no crest at all.
  build.tailLength = plumage == 0 ? 150 : 95;
  build.tailWidth = 12;
  build.tailFeathers = 9;
  build.tail = TailKind::Long;
  build.crest = plumage == 0 ? CrestKind::EarTufts : CrestKind::None;
  build.wingLength = 112;
  build.wingChord = 42;
  build.legLength = 32;
  build.lifeSize = plumage == 0 ? 1.0 : 0.92;
  build.lifeWeight = plumage == 0 ? 1250 : 950;
  build.flightChord = 60;
  build.flightSpan = 1.3;
  build.wingSwing = 44;
  build.flightTailLength = 0.6;
  build.flightTailWidth = 1.6;
  build.seed = 101;
  return build;
}

}  // namespace

// Clamps species to 1..10 and plumage to 0..1, so numbers out of range take the nearest end:
// species 0 gives ScaledQuail, species 14 the pheasant.
BirdBuild BirdBuildOf(int species, int plumage) {
  plumage = std::clamp(plumage, 0, 1);
  switch (std::clamp(species, 1, 10)) {
    case 1:
      return ScaledQuail(plumage);
    case 2:
      return GambelsQuail(plumage);
    case 3:
      return BlueGrouse(plumage);
    case 4:
      // Species 4, 5, 7 and 8 take no plumage, so both plumages of them look alike in build.
      return Ptarmigan();
    case 5:
      return RuffedGrouse();
    case 6:
      return Chukar(plumage);
    case 7:
      return SharpTailedGrouse();
    case 8:
      return Bobwhite();
    case 9:
      return SageGrouse(plumage);
    // After the clamp only species 10 reaches this branch.
    default:
      return Pheasant(plumage);
  }
}

// Clamps before building so the species and plumage stored in the look match those BirdBuildOf and
// BirdColoursOf were given; species 12, say, stores 10.
BirdLook BirdLookOf(int species, int plumage) {
  species = std::clamp(species, 1, 10);
  plumage = std::clamp(plumage, 0, 1);
  return BirdLook{BirdBuildOf(species, plumage), BirdColoursOf(species, plumage), species, plumage};
}

}  // namespace birds
