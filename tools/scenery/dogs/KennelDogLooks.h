// What sets the four kennel breeds apart: build, head, ears, tail, coat and
// colours. Sizes are in the dog painter's units, the pointer standing about
// 62 units at the withers.
#pragma once

#include <cstdint>

#include "Rgb.h"

enum class EarKind { Pointer, Setter, Spaniel, Retriever };
enum class TailKind { Whip, Flag, Docked, Otter };

struct KennelDogLook {
  int breed = 1;
  // Build, relative to the pointer.
  double legLength = 1.0;
  double bodyLength = 1.0;
  double bulk = 1.0;        // thickness of legs, neck and tail
  double chestDepth = 1.0;  // how far the brisket hangs below the elbow
  double tuckUp = 1.0;      // how high the belly rises to the loin
  // Head, in units.
  double skullLength = 12.0;
  double muzzleLength = 14.0;
  double skullHeight = 9.0;
  double muzzleDepth = 7.5;
  double flews = 1.5;  // how far the upper lips hang
  EarKind ear = EarKind::Pointer;
  double earLength = 13.0;
  double earWidth = 7.0;
  TailKind tail = TailKind::Whip;
  double tailLength = 32.0;
  double tailWidth = 5.5;
  // Tail carriage when standing: degrees above level.
  double tailCarriage = 0.0;
  // Long hair on ears, chest, belly, the backs of the legs and the tail.
  bool feathered = false;
  Rgb coat{};
  Rgb marking{};
  Rgb outline{};
  Rgb nose{};
  uint32_t seed = 1;
};

// Breeds 1..4; any other number gives breed 1.
const KennelDogLook& GetKennelDogLook(int breed);
