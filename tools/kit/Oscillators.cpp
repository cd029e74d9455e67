/*
 * Oscillators keep their phase in cycles and step it each sample by frequency over sample rate, so
 * a frequency changed between calls glides on without a jump in the wave.
 */
#include "Oscillators.h"

#include <cmath>
#include <numbers>

#include "Sound.h"

namespace {

void Advance(Oscillator& oscillator, double frequency) {
  oscillator.phase += frequency / kSampleRate;
  // Wrapping to [0, 1) keeps the phase small, so it loses no precision over long sounds.
  oscillator.phase -= std::floor(oscillator.phase);
}

}  // namespace

double NextSine(Oscillator& oscillator, double frequency) {
  double sample = std::sin(2.0 * std::numbers::pi * oscillator.phase);
  Advance(oscillator, frequency);
  return sample;
}

double NextHarmonics(Oscillator& oscillator, double frequency, int harmonics, double rolloff) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int partial = 1; partial <= harmonics; ++partial) {
    // Partials above the Nyquist frequency would fold back as noise.
    if (frequency * partial >= kSampleRate / 2.0) break;
    sum += weight * std::sin(2.0 * std::numbers::pi * oscillator.phase * partial);
    total += weight;
    weight *= rolloff;
  }
  Advance(oscillator, frequency);
  // Dividing by the summed weights keeps the output within ±1; a frequency with no partial below
  // Nyquist gives silence.
  return total > 0.0 ? sum / total : 0.0;
}

double WhiteNoise(Random& random) {
  return 2.0 * NextUnit(random) - 1.0;
}
