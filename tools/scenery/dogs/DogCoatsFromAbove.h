// How each kennel dog looks from above: build, ears, tail and coat colours,
// and the markings laid over its back and head.
#pragma once

#include <cairo.h>

#include "Rgb.h"

enum class TopEars { Hanging, LongFloppy, Small };
enum class TopTail { Whip, Feathered, Docked, Otter };

struct TopDogLook {
  double width = 1.0;      // across the trunk
  double headWidth = 1.0;  // across the skull and muzzle
  double scale = 1.0;      // the whole dog
  bool feathered = false;  // long hair behind the legs
  TopEars ears = TopEars::Hanging;
  TopTail tail = TopTail::Whip;
  Rgb coat{};     // legs, chest and the ground of the coat
  Rgb marking{};  // patches, flecks and ears
  Rgb nose{};
};

TopDogLook TopLookOf(int breed);

// Paints the breed's patches and flecks; the caller clips to the dog's back,
// neck and head, drawn facing up: the trunk from y -11 to 11, the skull
// round (0, -14.5), the nose at (0, -21).
void PaintTopMarkings(cairo_t* cr, int breed);
