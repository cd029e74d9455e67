/*
 * Provides one-pole and biquad recursive filters at the kit's sample rate. Each filter's memory
 * lives in the struct the caller passes by reference, so a struct must carry one signal stream and
 * be called once per sample, in order.
 */
#include "Filters.h"

#include <cmath>
#include <numbers>

#include "Sound.h"

namespace {

// This is the share of the gap to the input that is closed each sample. A cutoff of 0 gives 0, so
// the output never moves, and it nears 1 as the cutoff rises.
double SmoothingFactor(double cutoff) {
  return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate);
}

// Dividing through by a0 lets Filter use the difference equation with an implied leading
// coefficient of 1.
Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad filter;
  filter.b0 = b0 / a0;
  filter.b1 = b1 / a0;
  filter.b2 = b2 / a0;
  filter.a1 = a1 / a0;
  filter.a2 = a2 / a0;
  return filter;
}

}  // namespace

double LowPass(OnePole& filter, double input, double cutoff) {
  filter.state += (input - filter.state) * SmoothingFactor(cutoff);
  return filter.state;
}

// This shares the state with LowPass, so a OnePole used here must not also feed a separate
// low-pass stream.
double HighPass(OnePole& filter, double input, double cutoff) {
  return input - LowPass(filter, input, cutoff);
}

Biquad MakeLowPassBiquad(double cutoff, double q) {
  double omega = 2.0 * std::numbers::pi * cutoff / kSampleRate;
  double alpha = std::sin(omega) / (2.0 * q);
  double cosine = std::cos(omega);
  return Normalised((1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, 1 + alpha, -2 * cosine,
                    1 - alpha);
}

Biquad MakeBandPassBiquad(double centre, double q) {
  double omega = 2.0 * std::numbers::pi * centre / kSampleRate;
  double alpha = std::sin(omega) / (2.0 * q);
  double cosine = std::cos(omega);
  return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * cosine, 1 - alpha);
}

double Filter(Biquad& filter, double input) {
  double output = filter.b0 * input + filter.b1 * filter.x1 + filter.b2 * filter.x2 -
                  filter.a1 * filter.y1 - filter.a2 * filter.y2;
  // Each pair shifts older first, so x2 takes the old x1 before x1 is overwritten, and the same
  // holds for the outputs.
  filter.x2 = filter.x1;
  filter.x1 = input;
  filter.y2 = filter.y1;
  filter.y1 = output;
  return output;
}
