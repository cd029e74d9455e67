// Sound sources: phase-accumulating oscillators, so frequency can glide
// smoothly, and white noise from the deterministic random source.
#pragma once

#include "Random.h"

struct Oscillator {
  double phase = 0.0;  // in cycles, 0..1
};

// The next sample of a sine at `frequency` Hz.
double NextSine(Oscillator& oscillator, double frequency);

// The next sample of a band-limited-enough sum of `harmonics` sine partials,
// partial k weighted by `rolloff` to the power k - 1: a horn or reed tone
// whose brightness follows `rolloff` (0 pure, towards 1 bright).
double NextHarmonics(Oscillator& oscillator, double frequency, int harmonics, double rolloff);

// Uniform in [-1, 1).
double WhiteNoise(Random& random);
