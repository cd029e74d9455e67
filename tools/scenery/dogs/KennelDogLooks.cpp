/*
 * Builds the four breed looks and serves them by breed number. Each builder starts from the
 * KennelDogLook defaults, which describe the pointer, and overrides only what differs for its
 * breed. The table kLooks is filled once, in breed order, when the program starts.
 * GetKennelDogLook then reads it by breed number and falls back to the first entry for any number
 * it does not know.
 */
#include "scenery/dogs/KennelDogLooks.h"

namespace {

// The pointer keeps the default build, head, pointer ears and whip tail; only bulk, tail width,
// colours and seed differ.
KennelDogLook EnglishPointer() {
  KennelDogLook look;
  look.breed = 1;
  look.bulk = 0.92;
  look.tailWidth = 6.5;
  look.coat = HexColour(0xF6F0E4);
  look.marking = HexColour(0x6A3418);
  look.outline = HexColour(0x2A1A10);
  look.nose = HexColour(0x4A2418);
  look.seed = 3101;
  return look;
}

KennelDogLook EnglishSetter() {
  KennelDogLook look;
  look.breed = 2;
  look.bodyLength = 1.04;
  look.bulk = 0.95;
  look.chestDepth = 0.9;
  look.tuckUp = 0.7;
  look.skullLength = 13.0;
  look.muzzleLength = 13.0;
  look.skullHeight = 8.5;
  look.muzzleDepth = 7.0;
  look.flews = 1.0;
  look.ear = EarKind::Setter;
  look.earLength = 15.0;
  look.earWidth = 8.0;
  look.tail = TailKind::Flag;
  look.tailLength = 30.0;
  look.tailWidth = 5.0;
  // A negative carriage sets the tail below level when standing, unless the pose fixes the tail's
  // angle.
  look.tailCarriage = -4.0;
  look.feathered = true;
  look.coat = HexColour(0xF8F2E6);
  look.marking = HexColour(0xD4843C);
  look.outline = HexColour(0x3A2614);
  look.nose = HexColour(0x3A2418);
  look.seed = 3201;
  return look;
}

KennelDogLook EnglishSpringerSpaniel() {
  KennelDogLook look;
  look.breed = 3;
  look.legLength = 0.82;
  look.bodyLength = 0.9;
  look.chestDepth = 0.95;
  look.tuckUp = 0.55;
  look.skullLength = 11.5;
  look.muzzleLength = 11.0;
  look.skullHeight = 9.5;
  look.muzzleDepth = 7.8;
  look.flews = 2.2;
  look.ear = EarKind::Spaniel;
  look.earLength = 19.0;
  look.earWidth = 10.0;
  // The docked tail's short length of 9 is raised 22 degrees above level when the pose adds the
  // breed's carriage.
  look.tail = TailKind::Docked;
  look.tailLength = 9.0;
  look.tailWidth = 6.5;
  look.tailCarriage = 22.0;
  look.feathered = true;
  look.coat = HexColour(0xF6F0E6);
  look.marking = HexColour(0x5C2C16);
  look.outline = HexColour(0x26160C);
  look.nose = HexColour(0x3A1E12);
  look.seed = 3301;
  return look;
}

KennelDogLook LabradorRetriever() {
  KennelDogLook look;
  look.breed = 4;
  look.legLength = 0.9;
  look.bulk = 1.2;
  look.chestDepth = 1.05;
  look.tuckUp = 0.3;
  look.skullLength = 12.5;
  look.muzzleLength = 11.5;
  look.skullHeight = 10.0;
  look.muzzleDepth = 8.5;
  look.flews = 1.6;
  look.ear = EarKind::Retriever;
  look.earLength = 10.0;
  look.earWidth = 8.5;
  look.tail = TailKind::Otter;
  look.tailLength = 27.0;
  look.tailWidth = 9.0;
  look.tailCarriage = -6.0;
  look.coat = HexColour(0xE4BE78);
  look.marking = HexColour(0xC0904A);
  look.outline = HexColour(0x4A3018);
  look.nose = HexColour(0x1E1612);
  look.seed = 3401;
  return look;
}

// The position in this table is the breed number minus one, so the order must match each builder's
// breed value.
const KennelDogLook kLooks[] = {EnglishPointer(), EnglishSetter(), EnglishSpringerSpaniel(),
                                LabradorRetriever()};

}  // namespace

const KennelDogLook& GetKennelDogLook(int breed) {
  // Breed 3 reads index 2; breed 0 or 7 fails the range test and reads index 0, the pointer.
  return kLooks[breed >= 1 && breed <= 4 ? breed - 1 : 0];
}
