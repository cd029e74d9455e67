// A gun's mechanism snapping on an empty chamber: a hard metallic tick as the
// hammer or firing pin falls, then a second, softer one from a spring or the
// action, sometimes with a little rattle of loose parts after it.
#pragma once

#include <cstdint>

#include "Sound.h"

// One tick of steel on steel.
struct Tick {
  double at;     // seconds into the click
  double pitch;  // Hz of the lowest ringing mode
  double decay;  // seconds, time constant of that mode
  double loudness;
};

struct ActionClickVoice {
  Tick strike;
  Tick spring;
  int rattles;  // small ticks after the spring, 0 for none
  double length;
  uint64_t seed;
};

// The click, not yet levelled.
Sound SynthesiseActionClick(const ActionClickVoice& voice);
