/*
 * Builds crunch sounds from grains, each being decaying white noise through a band-pass.
 * ScatterGrains picks grain times, pitches and loudness, then mixes MakeGrain output into the
 * target. Both draw from the same Random, so any change to a grain's length shifts every later
 * draw.
 */
#include "GrainNoise.h"

#include <cmath>
#include <numbers>

#include "Envelopes.h"
#include "Filters.h"
#include "Oscillators.h"

Sound MakeGrain(double frequency, double decay, double q, Random& random) {
  // This is the band-pass ring-down time constant. At 1000 Hz and q 1.5 it is about 0.48 ms, so
  // with decay 2 ms the grain lasts about 14.9 ms, six time constants of each.
  double ring = q / (std::numbers::pi * frequency);
  Sound grain = MakeSilence(6.0 * decay + 6.0 * ring);
  Biquad band = MakeBandPassBiquad(frequency, q);
  for (size_t i = 0; i < grain.samples.size(); ++i) {
    double burst = std::exp(-SampleTime(static_cast<int>(i)) / decay);
    grain.samples[i] = Filter(band, WhiteNoise(random) * burst);
  }
  return grain;
}

void ScatterGrains(Sound& target, const GrainCloud& cloud, Random& random) {
  double octaves = std::log2(cloud.highFrequency / cloud.lowFrequency);
  double time = 0.0;
  while (true) {
    // Grain times of a thinned Poisson process: candidates at the highest
    // rate, kept in proportion to the scatter's envelope.
    time += -std::log(1.0 - NextUnit(random)) / cloud.grainsPerSecond;
    if (time > cloud.length) break;
    double density = AttackDecay(time, cloud.attack, cloud.decay);
    if (NextUnit(random) >= density) continue;
    // Pitches are uniform in octaves: over 1000–5000 Hz a draw of 0.5 gives about 2236 Hz.
    double frequency = cloud.lowFrequency * std::exp2(octaves * NextUnit(random));
    double loudness = NextUnit(random);
    // Squaring skews towards quiet grains. A loudness draw of 0.5 gives 0.4 of the envelope's
    // amplitude.
    double amplitude = cloud.gain * density * (0.2 + 0.8 * loudness * loudness);
    MixInto(target, MakeGrain(frequency, cloud.grainDecay, cloud.q, random), cloud.start + time,
            amplitude);
  }
}
