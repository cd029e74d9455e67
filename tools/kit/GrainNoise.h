// Crunch and crackle: many tiny bursts of band-passed noise scattered in
// time, as grit, gravel or dry leaves give under a boot.
#pragma once

#include "Random.h"
#include "Sound.h"

struct GrainCloud {
  double start = 0.0;             // seconds into the target
  double length = 0.15;           // no grain starts later than start + length
  double attack = 0.005;          // seconds for the scatter to thicken
  double decay = 0.04;            // time constant of its thinning out
  double grainsPerSecond = 1000;  // at the thickest
  double grainDecay = 0.002;      // each grain's ring-down time constant
  double lowFrequency = 1000.0;   // grain pitches spread evenly (in octaves)
  double highFrequency = 5000.0;  //   over this band
  double q = 1.5;                 // narrower grains ring more, like twigs
  double gain = 1.0;
};

// One grain: a burst of white noise dying away with `decay` seconds, rung
// through a band-pass at `frequency`; it ends once both have died out.
Sound MakeGrain(double frequency, double decay, double q, Random& random);

// Adds the cloud's grains into `target`, lengthening it if they run past its
// end; louder grains fall where the scatter is thickest.
void ScatterGrains(Sound& target, const GrainCloud& cloud, Random& random);
