// Measures of the game's sound files, shared by the sound tests: reading a
// WAV the generator wrote, how loud it is to the ear, where its energy lies
// in pitch, and how its level moves in time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace measure {

constexpr int kRate = 22050;

struct Wav {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<double> samples;  // -1..1

  double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

// Walks the RIFF chunks; a file that is not a whole RIFF/WAVE comes back
// with format 0 and no samples.
Wav ReadWav(const std::filesystem::path& file);

// A sound the generator wrote into the build folder's audio/.
Wav LoadAudio(const std::string& name);

size_t SampleAt(double seconds);

// The samples from `begin` to `end` seconds, clipped to the sound.
std::vector<double> Span(const std::vector<double>& samples, double begin, double end);

// The first `seconds` of a sound, faded out over its last fifth so the cut
// adds no spurious high frequencies to its spectrum.
std::vector<double> Opening(const std::vector<double>& samples, double seconds);

double Peak(const std::vector<double>& samples);
// When the largest magnitude comes, in seconds from the start.
double PeakSeconds(const std::vector<double>& samples);
double Rms(const std::vector<double>& samples);

// 20 log10 of a level against full scale; silence is -200 dB.
double Decibels(double level);

// The standard A-weighting of the ear (IEC 61672), in dB at `frequency` Hz:
// 0 at 1 kHz, far down in the bass, a little up around 2-5 kHz.
double AWeighting(double frequency);

// The sound through the A-weighting, applied to its spectrum.
std::vector<double> AWeighted(const std::vector<double>& samples);

// The loudness of the loudest 100 ms: the A-weighted mean square over that
// window, in dB against a full-scale square wave (a full-scale sine is -3).
// A sound shorter than the window counts as followed by silence.
double LoudestMoment(const std::vector<double>& samples);

// The share of the energy between `low` and `high` Hz, from the spectrum of
// the samples as they stand (a whole sound starts and ends at zero).
double BandShare(const std::vector<double>& samples, double low, double high);

// The energy-weighted mean frequency: the sound's brightness.
double Centroid(const std::vector<double>& samples);

// RMS in consecutive frames of `frameSeconds`.
std::vector<double> FrameLevels(const std::vector<double>& samples, double frameSeconds);

// The value below which `fraction` of the values lie.
double Percentile(std::vector<double> values, double fraction);

}  // namespace measure
