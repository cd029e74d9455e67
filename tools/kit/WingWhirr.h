// Game birds bursting from cover: each wing beat is a puff of feather hiss
// over a low thrum of shoved air, so a bird whirrs at its wingbeat rate,
// hardest and fastest as it climbs out, then in uneven bursts between short
// glides, duller and fainter as it flies off.
#pragma once

#include <cstdint>

#include "Sound.h"

struct Wingbeats {
  double start;     // seconds into the flush
  double rate;      // wing beats per second
  double length;    // seconds until it is out of hearing
  double loudness;  // against the other birds
  double top;       // Hz, the upper edge of its noise close by
  uint64_t seed;
};

// One bird, as heard from where it rose; `start` is not applied here.
Sound SynthesiseWingbeats(const Wingbeats& bird);
