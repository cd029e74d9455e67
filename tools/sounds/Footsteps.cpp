#include "Footsteps.h"

#include <algorithm>
#include <cmath>

#include "Envelopes.h"
#include "Filters.h"
#include "GrainNoise.h"
#include "Oscillators.h"
#include "SweptFilter.h"

namespace {

// The heel lands this long into the footfall, after the leg's swing.
constexpr double kStrike = 0.1;

// The dull weight of the heel landing: a low thump that drops in pitch.
void AddThud(Sound& step, double at, double pitch, double decay, double gain) {
  Oscillator body;
  for (int i = SampleCount(at); i < static_cast<int>(step.samples.size()); ++i) {
    double time = SampleTime(i) - at;
    double bend = 1.0 + 0.4 * std::exp(-time / 0.015);
    step.samples[i] += NextSine(body, pitch * bend) * AttackDecay(time, 0.003, decay) * gain;
  }
}

// The body of a footfall: the boot's weight pressing into the ground makes
// it give with a short knock of noise at 250-1000 Hz, lower and longer in
// soft ground, higher and shorter on hard.
struct Impact {
  double centre;  // Hz
  double q;
  double decay;  // seconds
  double gain;
};

void AddImpact(Sound& step, double at, const Impact& impact, Random& random) {
  Biquad band = MakeBandPassBiquad(impact.centre, impact.q);
  Biquad steeper = band;
  for (int i = SampleCount(at); i < static_cast<int>(step.samples.size()); ++i) {
    double time = SampleTime(i) - at;
    double noise = Filter(steeper, Filter(band, WhiteNoise(random)));
    step.samples[i] += noise * AttackDecay(time, 0.002, impact.decay) * impact.gain;
  }
}

struct Swish {
  double rise;           // seconds of the leg's swing up to the footfall
  double fall;           // time constant of the stems settling after it
  double lowFrequency;   // the band's centre as the leg starts moving
  double highFrequency;  // and as it moves fastest
  double q;
  double gain;
};

// A leg brushing through stems: noise through a band-pass that climbs as
// the leg speeds up, swelling to the footfall and dying after it, and
// fluttering as single stems slap against the boot.
void AddSwish(Sound& step, const Swish& swish, Random& random) {
  Biquad band;
  OnePole flutter;
  for (size_t i = 0; i < step.samples.size(); ++i) {
    double time = SampleTime(static_cast<int>(i));
    double swing = std::min(time / swish.rise, 1.0);
    double level = time < swish.rise ? swing * swing : std::exp(-(time - swish.rise) / swish.fall);
    double centre = swish.lowFrequency * std::pow(swish.highFrequency / swish.lowFrequency, swing);
    Retune(band, MakeBandPassBiquad(centre, swish.q));
    double slap = std::clamp(0.7 + 9.0 * LowPass(flutter, WhiteNoise(random), 30.0), 0.1, 1.5);
    step.samples[i] += Filter(band, WhiteNoise(random)) * level * slap * swish.gain;
  }
}

// A twig breaking: a sharp crack ringing at the wood's pitch, then the
// second half giving way a moment later, lower and softer.
void AddTwigSnap(Sound& step, double at, double pitch, double gain, Random& random) {
  MixInto(step, MakeGrain(pitch, 0.0015, 6.0, random), at, gain);
  MixInto(step, MakeGrain(pitch * 2.3, 0.0006, 2.0, random), at, gain * 0.8);
  double split = at + NextBetween(random, 0.012, 0.028);
  MixInto(step, MakeGrain(pitch * 0.75, 0.002, 5.0, random), split, gain * 0.55);
}

// Gravel, dirt and scree: a firm knock and a dense, gritty crunch as the
// heel lands, a smaller one as the weight rolls to the toe.
constexpr GrainCloud kGravelUnderHeel{.start = kStrike - 0.003,
                                      .length = 0.12,
                                      .attack = 0.004,
                                      .decay = 0.045,
                                      .grainsPerSecond = 3000.0,
                                      .grainDecay = 0.0012,
                                      .lowFrequency = 1000.0,
                                      .highFrequency = 6000.0,
                                      .q = 1.2,
                                      .gain = 3.0};
constexpr GrainCloud kGravelUnderToe{.start = kStrike + 0.08,
                                     .length = 0.16,
                                     .attack = 0.025,
                                     .decay = 0.06,
                                     .grainsPerSecond = 1500.0,
                                     .grainDecay = 0.0015,
                                     .lowFrequency = 800.0,
                                     .highFrequency = 4500.0,
                                     .q = 1.2,
                                     .gain = 2.0};
constexpr Impact kHardGround{.centre = 620.0, .q = 1.2, .decay = 0.025, .gain = 4.5};

void OpenGround(Sound& step, Random& random) {
  AddThud(step, kStrike, 95.0, 0.03, 0.3);
  AddImpact(step, kStrike, kHardGround, random);
  ScatterGrains(step, kGravelUnderHeel, random);
  ScatterGrains(step, kGravelUnderToe, random);
}

// Grass: the swish of the leg, a soft footfall and a few crushed stems.
constexpr Swish kGrassSwish{.rise = kStrike,
                            .fall = 0.08,
                            .lowFrequency = 700.0,
                            .highFrequency = 2000.0,
                            .q = 0.9,
                            .gain = 0.7};
constexpr GrainCloud kCrushedStems{.start = kStrike - 0.02,
                                   .length = 0.2,
                                   .attack = 0.01,
                                   .decay = 0.06,
                                   .grainsPerSecond = 250.0,
                                   .grainDecay = 0.002,
                                   .lowFrequency = 1500.0,
                                   .highFrequency = 4500.0,
                                   .q = 2.0,
                                   .gain = 0.5};
constexpr Impact kMatOfStems{.centre = 450.0, .q = 1.0, .decay = 0.04, .gain = 1.5};

void BirdCover(Sound& step, Random& random) {
  AddSwish(step, kGrassSwish, random);
  AddThud(step, kStrike, 85.0, 0.03, 0.2);
  AddImpact(step, kStrike, kMatOfStems, random);
  ScatterGrains(step, kCrushedStems, random);
}

// Brush: branches dragging on the legs, leaves rattling, and now and then
// a twig breaking underfoot.
constexpr Swish kBranchesDragging{.rise = kStrike + 0.02,
                                  .fall = 0.14,
                                  .lowFrequency = 450.0,
                                  .highFrequency = 1400.0,
                                  .q = 0.8,
                                  .gain = 0.6};
constexpr GrainCloud kLeavesRattling{.start = 0.03,
                                     .length = 0.36,
                                     .attack = 0.09,
                                     .decay = 0.12,
                                     .grainsPerSecond = 900.0,
                                     .grainDecay = 0.004,
                                     .lowFrequency = 1000.0,
                                     .highFrequency = 3500.0,
                                     .q = 3.0,
                                     .gain = 0.5};
constexpr Impact kBrokenStems{.centre = 350.0, .q = 1.0, .decay = 0.045, .gain = 2.0};

void Brush(Sound& step, int stepIndex, Random& random) {
  AddSwish(step, kBranchesDragging, random);
  ScatterGrains(step, kLeavesRattling, random);
  AddThud(step, kStrike, 80.0, 0.035, 0.25);
  AddImpact(step, kStrike, kBrokenStems, random);
  if (stepIndex % 3 == 1)
    AddTwigSnap(step, kStrike + NextBetween(random, 0.01, 0.05), NextBetween(random, 1600, 2400),
                4.5, random);
}

// Timber: a boot sinking into leaf litter over soft duff, the dry leaves
// crackling, a twig giving way softly under some steps.
constexpr GrainCloud kLitterUnderHeel{.start = kStrike - 0.01,
                                      .length = 0.28,
                                      .attack = 0.015,
                                      .decay = 0.08,
                                      .grainsPerSecond = 1400.0,
                                      .grainDecay = 0.0009,
                                      .lowFrequency = 1200.0,
                                      .highFrequency = 5000.0,
                                      .q = 1.5,
                                      .gain = 3.5};
constexpr GrainCloud kLitterUnderToe{.start = kStrike + 0.1,
                                     .length = 0.14,
                                     .attack = 0.02,
                                     .decay = 0.05,
                                     .grainsPerSecond = 700.0,
                                     .grainDecay = 0.0009,
                                     .lowFrequency = 1200.0,
                                     .highFrequency = 5000.0,
                                     .q = 1.5,
                                     .gain = 2.2};
constexpr Impact kSoftDuff{.centre = 280.0, .q = 0.8, .decay = 0.06, .gain = 6.0};

void Timber(Sound& step, int stepIndex, Random& random) {
  AddThud(step, kStrike, 70.0, 0.045, 0.3);
  AddImpact(step, kStrike, kSoftDuff, random);
  ScatterGrains(step, kLitterUnderHeel, random);
  ScatterGrains(step, kLitterUnderToe, random);
  if (stepIndex % 3 == 2)
    AddTwigSnap(step, kStrike + NextBetween(random, 0.03, 0.08), NextBetween(random, 1200, 1700),
                2.5, random);
  // Litter and duff swallow the sharp edges.
  OnePole soften;
  for (double& sample : step.samples) sample = LowPass(soften, sample, 2500.0);
}

}  // namespace

Sound Footfall(int habitat, int stepIndex, Random& random) {
  Sound step = MakeSilence(kFootfallLength);
  if (habitat == 1) OpenGround(step, random);
  if (habitat == 2) BirdCover(step, random);
  if (habitat == 3) Brush(step, stepIndex, random);
  if (habitat == 4) Timber(step, stepIndex, random);
  step.samples.resize(SampleCount(kFootfallLength));
  FadeEdges(step, 0.002, 0.05);
  return step;
}
