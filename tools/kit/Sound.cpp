/*
 * Implements the sound editing declared in Sound.h on plain sample vectors. Times in seconds
 * become sample positions through SampleCount, which rounds at kSampleRate, so every placement and
 * fade length is a whole number of samples. The echo and reflection effects both low-pass copies
 * of the input with OnePole and add them back through MixInto, which lengthens the result so that
 * late taps are never cut off.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "Filters.h"

// Rounds to the nearest sample: 0.5 s gives 11025 and 0.1 s gives 2205.
int SampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

double SampleTime(int index) {
  return static_cast<double>(index) / kSampleRate;
}

Sound MakeSilence(double seconds) {
  return Sound{std::vector<double>(SampleCount(seconds), 0.0)};
}

void MixInto(Sound& target, const Sound& source, double atSeconds, double gain) {
  size_t start = static_cast<size_t>(SampleCount(atSeconds));
  if (target.samples.size() < start + source.samples.size())
    target.samples.resize(start + source.samples.size(), 0.0);
  for (size_t i = 0; i < source.samples.size(); ++i)
    target.samples[start + i] += source.samples[i] * gain;
}

void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
  int count = static_cast<int>(sound.samples.size());
  if (count == 0) return;
  auto ramp = [](double t) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
  };
  // The floor of one sample avoids dividing by zero. With a zero fade, ramp(i / 1) is 1 for every
  // i of 1 or more, so only the end sample is silenced.
  int fadeIn = std::max(1, SampleCount(fadeInSeconds));
  int fadeOut = std::max(1, SampleCount(fadeOutSeconds));
  for (int i = 0; i < count; ++i) {
    double in = ramp(static_cast<double>(i) / fadeIn);
    // Counting from the far end makes the last sample's t equal 0, so the ramp makes it exactly
    // zero.
    double out = ramp(static_cast<double>(count - 1 - i) / fadeOut);
    sound.samples[i] *= in * out;
  }
}

void NormalisePeak(Sound& sound, double peak) {
  double largest = 0.0;
  for (double sample : sound.samples) largest = std::max(largest, std::abs(sample));
  // A silent or empty sound is left as it is rather than divided by zero.
  if (largest <= 0.0) return;
  for (double& sample : sound.samples) sample *= peak / largest;
}

Sound AddEchoes(const Sound& sound, double delaySeconds, double gain, int count, double cutoff) {
  Sound result = sound;
  Sound echo = sound;
  double level = 1.0;
  for (int repeat = 1; repeat <= count; ++repeat) {
    // The filter state starts fresh on each repeat, but echo is filtered in place, so repeat n has
    // been low-passed n times. The level compounds in the same way: a gain of 0.5 gives 0.5, 0.25
    // and 0.125.
    OnePole dull;
    for (double& sample : echo.samples) sample = LowPass(dull, sample, cutoff);
    level *= gain;
    MixInto(result, echo, delaySeconds * repeat, level);
  }
  return result;
}

Sound AddOpenAirReflections(const Sound& sound, double spread, double gain) {
  // Unevenly spaced taps so the reflections blur instead of ringing.
  constexpr double kDelays[] = {1.0, 1.47, 2.1, 2.86, 3.69, 4.71};
  constexpr double kGains[] = {1.0, 0.8, 0.62, 0.48, 0.36, 0.26};
  Sound dull = sound;
  OnePole filter;
  for (double& sample : dull.samples) sample = LowPass(filter, sample, 2500.0);
  Sound result = sound;
  for (size_t tap = 0; tap < std::size(kDelays); ++tap)
    MixInto(result, dull, spread * kDelays[tap], gain * kGains[tap] * (tap % 2 == 0 ? 1.0 : -1.0));
  return result;
}
