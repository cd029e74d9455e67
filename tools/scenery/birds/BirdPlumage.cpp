// The base colours of each species and plumage; the field marks over them
// are painted by the species' mark painters.
#include <algorithm>

#include "scenery/birds/BirdLooks.h"

namespace birds {

namespace {

// Colours that more than one species or plumage refers to; changing one here changes every
// function below that assigns it.
constexpr Rgb kDarkBill = HexColour(0x2A2622);
constexpr Rgb kHornBill = HexColour(0x8C8478);
constexpr Rgb kGreyLegs = HexColour(0x9A9488);
constexpr Rgb kEye = HexColour(0x120C08);
constexpr Rgb kOutline = HexColour(0x1C120C);

// Each species function fills a whole BirdColours for plumage 0 and then, for plumage 1,
// overwrites only some fields, so every field it leaves alone is shared by both plumages. Any
// plumage value other than 1 gets the plumage 0 colours, though BirdColoursOf already clamps to 0
// or 1.
BirdColours ScaledQuail(int plumage) {
  BirdColours c;
  c.back = HexColour(0x8A8478);
  c.breast = HexColour(0x8C9CAE);
  c.belly = HexColour(0xD2C6A2);
  c.flank = HexColour(0x8A8C90);
  c.head = HexColour(0x9A958C);
  c.throat = HexColour(0xCCC2A6);
  c.crest = HexColour(0x8E8676);
  c.crestTip = HexColour(0xF6F2E6);
  c.wing = HexColour(0x8E8676);
  c.flight = HexColour(0x6A6258);
  c.underwing = HexColour(0xC4C0B6);
  c.tail = HexColour(0x7C7E84);
  c.bill = kDarkBill;
  c.legs = kGreyLegs;
  c.eye = kEye;
  c.outline = kOutline;
  // Plumage 1 changes only back, breast, head and crest tip; flank, wing, tail and the rest keep
  // the values above.
  if (plumage == 1) {
    c.breast = HexColour(0x9A9A98);
    c.head = HexColour(0xA29A8C);
    c.crestTip = HexColour(0xD8CCB0);
    c.back = HexColour(0x908674);
  }
  return c;
}

BirdColours GambelsQuail(int plumage) {
  // Starts from ScaledQuail's plumage 0 to take flight, underwing, bill, legs, eye and outline,
  // which this function never sets; passing 0 keeps ScaledQuail's own plumage 1 changes out of
  // both of these plumages.
  BirdColours c = ScaledQuail(0);
  c.back = HexColour(0x7E7E80);
  c.breast = HexColour(0x848A94);
  c.belly = HexColour(0xE4D2A4);
  c.flank = HexColour(0x9A3E20);
  c.head = HexColour(0x86888A);
  c.throat = HexColour(0x161212);
  c.crest = HexColour(0x141010);
  c.crestTip = HexColour(0x141010);
  c.wing = HexColour(0x86827A);
  c.tail = HexColour(0x707478);
  // These changes are made over this species' plumage 0 colours above, not ScaledQuail's; back,
  // wing and tail stay as set above.
  if (plumage == 1) {
    c.head = HexColour(0x8C8478);
    c.throat = HexColour(0xC8BEA8);
    c.breast = HexColour(0x8A8A8A);
    c.belly = HexColour(0xDCCCA8);
    c.flank = HexColour(0x8E5034);
    c.crest = HexColour(0x4A4038);
    c.crestTip = HexColour(0x4A4038);
  }
  return c;
}

BirdColours BlueGrouse(int plumage) {
  BirdColours c;
  c.back = HexColour(0x464E5A);
  c.breast = HexColour(0x56616E);
  c.belly = HexColour(0x66707C);
  c.flank = HexColour(0x5C6670);
  c.head = HexColour(0x4A525E);
  c.throat = HexColour(0x3C424C);
  // crest and crestTip copy head's value as it stands here, so the change to head under plumage 1
  // below does not reach them, and both keep the plumage 0 head colour.
  c.crest = c.head;
  c.crestTip = c.head;
  c.wing = HexColour(0x5E5A56);
  c.flight = HexColour(0x4A4642);
  c.underwing = HexColour(0xA8ACB2);
  c.tail = HexColour(0x1C1C22);
  c.bill = kDarkBill;
  c.legs = HexColour(0x7C828A);
  c.eye = kEye;
  c.outline = HexColour(0x10121A);
  if (plumage == 1) {
    c.back = HexColour(0x6E6252);
    c.breast = HexColour(0x84786A);
    c.belly = HexColour(0x9C948A);
    c.flank = HexColour(0x7E7264);
    c.head = HexColour(0x746A5E);
    c.throat = HexColour(0xA8A090);
    c.wing = HexColour(0x7A6C5A);
    c.flight = HexColour(0x5E5448);
    c.tail = HexColour(0x2C2824);
    c.legs = HexColour(0x8E8478);
    // Plumage 1 swaps this species' own outline for the shared outline colour.
    c.outline = kOutline;
  }
  return c;
}

BirdColours Ptarmigan(int plumage) {
  BirdColours c;
  // Local to this species: plumage 0 already uses it for belly, wing, flight, underwing, tail and
  // legs.
  constexpr Rgb kSnow = HexColour(0xF4F4EE);
  c.back = HexColour(0x7C6E5C);
  c.breast = HexColour(0x86786A);
  c.belly = kSnow;
  c.flank = HexColour(0x8E8272);
  c.head = HexColour(0x7A6C5C);
  c.throat = HexColour(0x8A7C6C);
  c.crest = c.head;
  c.crestTip = c.head;
  c.wing = kSnow;
  c.flight = kSnow;
  c.underwing = kSnow;
  c.tail = kSnow;
  c.bill = HexColour(0x141210);
  c.legs = kSnow;
  c.eye = kEye;
  c.outline = HexColour(0x1E1E26);
  // After these assignments every feather field is kSnow in plumage 1; only bill and eye keep
  // their colours, and outline takes another value.
  if (plumage == 1) {
    c.back = kSnow;
    c.breast = kSnow;
    c.flank = kSnow;
    c.head = kSnow;
    c.throat = kSnow;
    c.crest = kSnow;
    c.crestTip = kSnow;
    c.outline = HexColour(0x2A3040);
  }
  return c;
}

BirdColours RuffedGrouse(int plumage) {
  BirdColours c;
  c.back = HexColour(0x8A5834);
  c.breast = HexColour(0xD8C49C);
  c.belly = HexColour(0xE6D8BA);
  c.flank = HexColour(0xC8AA7C);
  c.head = HexColour(0x8E6040);
  c.throat = HexColour(0xD0B48A);
  c.crest = HexColour(0x7A4C2C);
  c.crestTip = HexColour(0x7A4C2C);
  c.wing = HexColour(0x86583A);
  c.flight = HexColour(0x6A4A30);
  c.underwing = HexColour(0xD2C8B6);
  c.tail = HexColour(0xA8743E);
  c.bill = kDarkBill;
  c.legs = HexColour(0xA89A86);
  c.eye = kEye;
  c.outline = kOutline;
  if (plumage == 1) {
    c.back = HexColour(0x7E6A56);
    c.head = HexColour(0x86705A);
    c.crest = HexColour(0x6E5A48);
    // Copied after crest is reassigned, so in plumage 1 the crest tip follows the new crest rather
    // than the one set above.
    c.crestTip = c.crest;
    c.wing = HexColour(0x7C6A58);
    c.flight = HexColour(0x625444);
    c.tail = HexColour(0x9A8A74);
  }
  return c;
}

BirdColours Chukar(int plumage) {
  BirdColours c;
  c.back = HexColour(0xA8968A);
  c.breast = HexColour(0x98A0AC);
  c.belly = HexColour(0xE6CE9C);
  c.flank = HexColour(0xE2D4B8);
  c.head = HexColour(0xA0A2A8);
  c.throat = HexColour(0xF2E6C8);
  c.crest = c.head;
  c.crestTip = c.head;
  c.wing = HexColour(0xA69284);
  c.flight = HexColour(0x84766A);
  c.underwing = HexColour(0xD8D0C4);
  c.tail = HexColour(0xB0683C);
  c.bill = HexColour(0xD42A26);
  c.legs = HexColour(0xE0483A);
  c.eye = kEye;
  c.outline = kOutline;
  // Plumage 1 changes only back and breast; the bill and legs set above stay the same in both
  // plumages.
  if (plumage == 1) {
    c.back = HexColour(0xA49488);
    c.breast = HexColour(0x9CA0A8);
  }
  return c;
}

BirdColours SharpTailedGrouse(int plumage) {
  BirdColours c;
  c.back = HexColour(0x9C7C54);
  c.breast = HexColour(0xCDB48C);
  c.belly = HexColour(0xF0E8D6);
  c.flank = HexColour(0xD6C4A2);
  c.head = HexColour(0xA88A60);
  c.throat = HexColour(0xE2D2B0);
  c.crest = c.head;
  c.crestTip = c.head;
  c.wing = HexColour(0x967852);
  c.flight = HexColour(0x6E5A40);
  c.underwing = HexColour(0xE6E0D4);
  c.tail = HexColour(0x6A5438);
  c.bill = kDarkBill;
  c.legs = HexColour(0xD8CCB4);
  c.eye = kEye;
  c.outline = kOutline;
  if (plumage == 1) {
    c.back = HexColour(0x96805E);
    c.head = HexColour(0x9E8866);
    c.breast = HexColour(0xC4B08E);
    c.wing = HexColour(0x907A5A);
  }
  return c;
}

BirdColours Bobwhite(int plumage) {
  BirdColours c;
  c.back = HexColour(0x8A5A36);
  c.breast = HexColour(0xA4603A);
  c.belly = HexColour(0xEEE4CC);
  c.flank = HexColour(0xA45E38);
  c.head = HexColour(0x7A4A2C);
  c.throat = HexColour(0xF8F6EE);
  c.crest = c.head;
  c.crestTip = c.head;
  c.wing = HexColour(0x8C6444);
  c.flight = HexColour(0x6A5038);
  c.underwing = HexColour(0xCCBEA8);
  c.tail = HexColour(0x7A7068);
  c.bill = kDarkBill;
  c.legs = kGreyLegs;
  c.eye = kEye;
  c.outline = kOutline;
  if (plumage == 1) {
    c.throat = HexColour(0xE2C28A);
    c.breast = HexColour(0xA8744C);
    c.head = HexColour(0x86583A);
  }
  return c;
}

BirdColours SageGrouse(int plumage) {
  BirdColours c;
  c.back = HexColour(0x7C7260);
  c.breast = HexColour(0xF4F2EA);
  // The belly is dark and the breast pale here, unlike most species in this file.
  c.belly = HexColour(0x1A1816);
  c.flank = HexColour(0x8E8470);
  c.head = HexColour(0x6E6656);
  c.throat = HexColour(0x1C1A18);
  c.crest = c.head;
  c.crestTip = c.head;
  c.wing = HexColour(0x807662);
  c.flight = HexColour(0x625A4C);
  c.underwing = HexColour(0xD8D2C4);
  c.tail = HexColour(0x5A5244);
  c.bill = kDarkBill;
  c.legs = HexColour(0x9A9280);
  c.eye = kEye;
  c.outline = kOutline;
  // Plumage 1 changes breast, head, throat and back; belly, flank, wing and tail keep the plumage
  // 0 values.
  if (plumage == 1) {
    c.breast = HexColour(0x8E8470);
    c.head = HexColour(0x7E7462);
    c.throat = HexColour(0xB4AA96);
    c.back = HexColour(0x827862);
  }
  return c;
}

BirdColours Pheasant(int plumage) {
  BirdColours c;
  c.back = HexColour(0x9A5A2E);
  c.breast = HexColour(0xB8602A);
  c.belly = HexColour(0x6A3018);
  c.flank = HexColour(0xC47A3A);
  c.head = HexColour(0x1F5A46);
  c.throat = HexColour(0x2A3E58);
  c.crest = HexColour(0x1E4A3C);
  c.crestTip = HexColour(0x3A2458);
  c.wing = HexColour(0xB09068);
  c.flight = HexColour(0x7E6A50);
  c.underwing = HexColour(0xD0C2A8);
  c.tail = HexColour(0xB08A58);
  c.bill = HexColour(0xD8CCA0);
  c.legs = HexColour(0x8A7A6A);
  c.eye = HexColour(0x2A1A08);
  c.outline = HexColour(0x1A0E08);
  // Plumage 1 overwrites most body fields and the bill, but crest, crestTip, flight, underwing,
  // legs, eye and outline keep their plumage 0 values.
  if (plumage == 1) {
    c.back = HexColour(0x9A7C58);
    c.breast = HexColour(0xC0A47C);
    c.belly = HexColour(0xCCB48E);
    c.flank = HexColour(0xB89A70);
    c.head = HexColour(0xB09470);
    c.throat = HexColour(0xCCB896);
    c.wing = HexColour(0xA88A64);
    c.tail = HexColour(0xA88C66);
    c.bill = kHornBill;
  }
  return c;
}

}  // namespace

// Out-of-range arguments are clamped rather than rejected: plumage 7 gives plumage 1 and -3 gives
// plumage 0; species 0 or below gives species 1, ScaledQuail, and 11 or above gives species 10,
// Pheasant. The result is returned by value, so callers may change it freely.
BirdColours BirdColoursOf(int species, int plumage) {
  plumage = std::clamp(plumage, 0, 1);
  switch (std::clamp(species, 1, 10)) {
    case 1:
      return ScaledQuail(plumage);
    case 2:
      return GambelsQuail(plumage);
    case 3:
      return BlueGrouse(plumage);
    case 4:
      return Ptarmigan(plumage);
    case 5:
      return RuffedGrouse(plumage);
    case 6:
      return Chukar(plumage);
    case 7:
      return SharpTailedGrouse(plumage);
    case 8:
      return Bobwhite(plumage);
    case 9:
      return SageGrouse(plumage);
    // After the clamp only species 10 reaches this branch.
    default:
      return Pheasant(plumage);
  }
}

}  // namespace birds
