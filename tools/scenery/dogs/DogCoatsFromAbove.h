// How each kennel dog looks from above: build, ears, tail and coat colours,
// and the markings laid over its back and head.
#pragma once

#include <cairo.h>

#include "Rgb.h"

enum class TopEars { Hanging, LongFloppy, Small };
enum class TopTail { Whip, Feathered, Docked, Otter };

struct TopDogLook {
  double width = 1.0;  // across the body, against the pointer's
  double scale = 1.0;  // the whole dog
  TopEars ears = TopEars::Hanging;
  TopTail tail = TopTail::Whip;
  Rgb coat{};     // legs, chest and the ground of the coat
  Rgb marking{};  // patches, flecks and ears
  Rgb nose{};
};

TopDogLook TopLookOf(int breed);

// Paints the breed's patches and flecks; the caller clips to the dog's back,
// neck and head, drawn facing up with the withers near (0, -8).
void PaintTopMarkings(cairo_t* cr, int breed);
