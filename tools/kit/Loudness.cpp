#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "FourierTransform.h"

namespace {

// The A-weighting's response at `frequency` Hz from the corner frequencies
// the standard gives (two poles at 20.6 Hz, one each at 107.7 and 737.9 Hz,
// two at 12194 Hz, four zeros at 0 Hz), before it is set to 1 at 1 kHz.
double RawAWeighting(double frequency) {
  const double f2 = frequency * frequency;
  const double low = 20.598997 * 20.598997;
  const double middle1 = 107.65265 * 107.65265;
  const double middle2 = 737.86223 * 737.86223;
  const double high = 12194.217 * 12194.217;
  return high * f2 * f2 / ((f2 + low) * std::sqrt((f2 + middle1) * (f2 + middle2)) * (f2 + high));
}

// The sound through the A-weighting, applied to its spectrum: exact up to
// the top of the band, where a recursive filter at this sample rate would
// fall away early.
std::vector<double> AWeighted(const Sound& sound) {
  // Twice the length, so the weighting's ringing has room and does not wrap
  // round onto the sound.
  std::vector<std::complex<double>> spectrum(PowerOfTwoAtLeast(2 * sound.samples.size()));
  std::copy(sound.samples.begin(), sound.samples.end(), spectrum.begin());
  FourierTransform(spectrum, false);
  const size_t size = spectrum.size();
  const double reference = RawAWeighting(1000.0);
  for (size_t bin = 0; bin <= size / 2; ++bin) {
    const double frequency = static_cast<double>(bin) * kSampleRate / static_cast<double>(size);
    const double gain = RawAWeighting(frequency) / reference;
    spectrum[bin] *= gain;
    if (bin > 0 && bin < size / 2) spectrum[size - bin] *= gain;
  }
  FourierTransform(spectrum, true);
  std::vector<double> weighted(sound.samples.size());
  for (size_t i = 0; i < weighted.size(); ++i) weighted[i] = spectrum[i].real();
  return weighted;
}

}  // namespace

double LoudestMoment(const Sound& sound) {
  const std::vector<double> weighted = AWeighted(sound);
  const auto window = static_cast<size_t>(SampleCount(0.1));
  double sum = 0.0;
  double loudest = 0.0;
  for (size_t i = 0; i < weighted.size(); ++i) {
    sum += weighted[i] * weighted[i];
    if (i >= window) sum -= weighted[i - window] * weighted[i - window];
    loudest = std::max(loudest, sum);
  }
  return 10.0 * std::log10(std::max(loudest / static_cast<double>(window), 1e-20));
}

void LevelTo(Sound& sound, double loudness) {
  const double gain = std::pow(10.0, (loudness - LoudestMoment(sound)) / 20.0);
  for (double& sample : sound.samples) sample *= gain;
}
