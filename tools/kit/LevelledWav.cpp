/*
 * Levels a sound and writes it as WAV unless the levelled peak would exceed the ceiling.
 */
#include "LevelledWav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Loudness.h"
#include "SoundLevels.h"
#include "WavWriter.h"

bool WriteLevelled(Sound sound, double loudness, const std::filesystem::path& file) {
  LevelTo(sound, loudness);
  double peak = 0.0;
  for (double sample : sound.samples) peak = std::max(peak, std::abs(sample));
  // On refusal, no file is written and the caller gets false.
  if (peak > kPeakCeiling) {
    std::fprintf(stderr, "%s: levelled to %.1f dB it peaks at %.3f, above %.3f\n",
                 file.string().c_str(), loudness, peak, kPeakCeiling);
    return false;
  }
  return WriteWav(sound, file);
}
