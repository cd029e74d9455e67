#include "GroundBed.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Filters.h"
#include "Oscillators.h"

namespace {

struct GroundColour {
  double centre;  // Hz of the band the bed lies in
  double q;
  double stir;  // how far its level swells and sinks across the loop
};

// By habitat: open ground a low breath of air with a little grit, grass a
// soft mid rustle, brush leaves higher and more restless, timber a dark
// hush.
constexpr GroundColour kColours[] = {
    {900.0, 0.6, 0.3}, {1500.0, 0.8, 0.4}, {1100.0, 0.9, 0.6}, {450.0, 0.7, 0.25}};

// Long enough for the filters to forget where they started.
constexpr double kWarmUp = 0.25;

// The band's memory is run over the end of the noise first, so that at the
// first sample it already holds what the last sample left: the bed joins
// itself without a seam.
std::vector<double> CircularBand(const std::vector<double>& noise, const GroundColour& colour) {
  Biquad band = MakeBandPassBiquad(colour.centre, colour.q);
  Biquad steeper = band;
  const size_t size = noise.size();
  const size_t warmUp = std::min(size, static_cast<size_t>(SampleCount(kWarmUp)));
  for (size_t i = size - warmUp; i < size; ++i) Filter(steeper, Filter(band, noise[i]));
  std::vector<double> banded(size);
  for (size_t i = 0; i < size; ++i) banded[i] = Filter(steeper, Filter(band, noise[i]));
  return banded;
}

double Rms(const std::vector<double>& samples) {
  double sum = 0.0;
  for (double sample : samples) sum += sample * sample;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace

Sound GroundBed(int habitat, int sampleCount, double level, Random& random) {
  const GroundColour& colour = kColours[std::clamp(habitat, 1, 4) - 1];
  std::vector<double> noise(static_cast<size_t>(sampleCount));
  for (double& sample : noise) sample = WhiteNoise(random);
  std::vector<double> banded = CircularBand(noise, colour);
  const double scale = level / std::max(Rms(banded), 1e-12);
  // Three slow swells a loop, a whole number so the stir repeats with it.
  const double offset = NextUnit(random);
  Sound bed{std::vector<double>(banded.size())};
  for (size_t i = 0; i < banded.size(); ++i) {
    double cycle = static_cast<double>(i) / static_cast<double>(banded.size());
    double swell = 1.0 + colour.stir * std::sin(2.0 * std::numbers::pi * (3.0 * cycle + offset));
    bed.samples[i] = banded[i] * scale * swell;
  }
  FadeEdges(bed, 0.004, 0.004);
  return bed;
}
