/*
 * Reads RIFF/WAVE files into samples scaled to -1..1 and derives measures from them: peak, RMS,
 * the A-weighted loudest 100 ms, band shares, the spectral centroid, frame levels and percentiles.
 * The spectral measures all go through SpectrumOf, which pads the samples with zeros to a power of
 * two and runs the in-place radix-2 Transform. AWeighted scales that spectrum bin by bin with the
 * A-weighting gain and transforms it back, and LoudestMoment slides a 0.1 s window over the
 * result. Every conversion between samples, seconds and hertz uses the fixed kRate of 22050, not
 * the rate read from a file.
 */
#include "tools/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <utility>

#include "support/HeadlessTest.h"

namespace measure {

namespace {

using Spectrum = std::vector<std::complex<double>>;

// Builds the value from its highest byte down, shifting left each time, so the first byte ends up
// least significant: bytes 0x10 0x00 with size 2 give 16. The cast to unsigned char keeps bytes of
// 0x80 and above from sign-extending into the upper bits.
uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

// The offsets follow the fmt chunk layout: format tag at 0, channel count at 2, sample rate at 4,
// and bits per sample at 14, after the byte rate and the block alignment.
void ReadFormat(const std::string& bytes, size_t at, Wav& wav) {
  wav.format = static_cast<int>(LittleEndian(bytes, at, 2));
  wav.channels = static_cast<int>(LittleEndian(bytes, at + 2, 2));
  wav.rate = static_cast<int>(LittleEndian(bytes, at + 4, 4));
  wav.bits = static_cast<int>(LittleEndian(bytes, at + 14, 2));
}

// Each pair of bytes becomes one signed 16-bit sample, whatever the fmt chunk declared, so
// interleaved channels follow one another in the vector. Dividing by 32768 maps -32768 to -1 and
// 32767 to just under 1. An odd trailing byte fails the offset + 1 < size test and is dropped.
void ReadSamples(const std::string& bytes, size_t at, size_t size, Wav& wav) {
  for (size_t offset = 0; offset + 1 < size; offset += 2) {
    auto value = static_cast<int16_t>(LittleEndian(bytes, at + offset, 2));
    wav.samples.push_back(value / 32768.0);
  }
}

// The smallest power of two not below count: 0 and 1 give 1, and 3000 gives 4096.
size_t PowerOfTwoAtLeast(size_t count) {
  size_t size = 1;
  while (size < count) size *= 2;
  return size;
}

// In-place radix-2 fast Fourier transform; `inverse` also divides by the
// size, so a transform and its inverse give back the input.
void Transform(Spectrum& values, bool inverse) {
  const size_t size = values.size();
  // Bit-reversal reordering: j always holds i with its bits reversed over log2(size) bits, and
  // swapping only when i < j exchanges each pair once. This needs size to be a power of two, which
  // SpectrumOf guarantees.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Each pass merges pairs of transforms of half the length into transforms of `length`, with
  // twiddle angle -2π/length going forward and +2π/length going back.
  for (size_t length = 2; length <= size; length *= 2) {
    const double angle = (inverse ? 2.0 : -2.0) * std::numbers::pi / static_cast<double>(length);
    for (size_t k = 0; k < length / 2; ++k) {
      const std::complex<double> turn = std::polar(1.0, angle * static_cast<double>(k));
      for (size_t start = 0; start < size; start += length) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * turn;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
      }
    }
  }
  if (inverse)
    for (std::complex<double>& value : values) value /= static_cast<double>(size);
}

// The spectrum of the samples padded with silence to at least `minimumSize`.
Spectrum SpectrumOf(const std::vector<double>& samples, size_t minimumSize) {
  // The complex vector starts as zeros, so the samples copied to its front leave silence after
  // them up to the power-of-two size.
  Spectrum spectrum(PowerOfTwoAtLeast(std::max(minimumSize, samples.size())));
  std::copy(samples.begin(), samples.end(), spectrum.begin());
  Transform(spectrum, false);
  return spectrum;
}

// At 22050 Hz with a size of 4096, bin 1 lies at about 5.38 Hz and bin 2048 at 11025 Hz.
double BinFrequency(size_t bin, size_t size) {
  return static_cast<double>(bin) * kRate / static_cast<double>(size);
}

// Power per bin from 0 Hz to half the sample rate.
std::vector<double> PowerSpectrum(const std::vector<double>& samples) {
  // Padding to at least 4096 gives short spans a fine enough grid.
  const Spectrum spectrum = SpectrumOf(samples, 4096);
  // A real input has a mirrored spectrum, so only bins 0 to size/2 are kept: 2049 bins for 4096
  // points.
  std::vector<double> power(spectrum.size() / 2 + 1);
  for (size_t bin = 0; bin < power.size(); ++bin) power[bin] = std::norm(spectrum[bin]);
  return power;
}

// The relative response of the A-weighting, from the poles the standard
// gives, before it is set to 1 at 1 kHz.
double RawAWeighting(double frequency) {
  // The four squared constants are the pole frequencies in hertz. The result is the magnitude
  // response, which is 0 at 0 Hz.
  const double f2 = frequency * frequency;
  const double low = 20.598997 * 20.598997;
  const double middle1 = 107.65265 * 107.65265;
  const double middle2 = 737.86223 * 737.86223;
  const double high = 12194.217 * 12194.217;
  return high * f2 * f2 / ((f2 + low) * std::sqrt((f2 + middle1) * (f2 + middle2)) * (f2 + high));
}

}  // namespace

// The whole file is read into memory first. A header shorter than 12 bytes or without the RIFF and
// WAVE tags returns the empty Wav.
Wav ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return wav;
  // The loop needs a full 8-byte chunk header; skipping adds the padding byte that follows a chunk
  // of odd size.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = LittleEndian(bytes, at + 4, 4);
    // A chunk whose declared size runs past the end throws away everything read so far, samples
    // included.
    if (at + 8 + size > bytes.size()) return Wav{};
    if (id == "fmt " && size >= 16) ReadFormat(bytes, at + 8, wav);
    // A second data chunk appends to the samples, and a later fmt chunk overwrites the format
    // fields.
    if (id == "data") ReadSamples(bytes, at + 8, size, wav);
    at += 8 + size + size % 2;
  }
  return wav;
}

Wav LoadAudio(const std::string& name) {
  return ReadWav(BuildDirectory() / "audio" / name);
}

// Rounds to the nearest sample, so 0.1 s gives 2205.
size_t SampleAt(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}

std::vector<double> Span(const std::vector<double>& samples, double begin, double end) {
  const size_t first = std::min(SampleAt(begin), samples.size());
  // Both ends are clamped to the sound, and the end is never before the start, so a reversed range
  // gives an empty span.
  const size_t last = std::clamp(SampleAt(end), first, samples.size());
  return {samples.begin() + static_cast<std::ptrdiff_t>(first),
          samples.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::vector<double> Opening(const std::vector<double>& samples, double seconds) {
  std::vector<double> opening = Span(samples, 0.0, seconds);
  // The fade covers a fifth of the opening and at least one sample. It scales the last samples by
  // a raised cosine counted from the end: with a fade of 4, the final sample gets 0.5 -
  // 0.5cos(0.2π), about 0.095, and the fourth from last gets about 0.905. The gain never reaches
  // zero. For an empty opening the loop's second bound stops it before any access.
  const size_t fade = std::max<size_t>(1, opening.size() / 5);
  for (size_t i = 0; i < fade && i < opening.size(); ++i) {
    const double position = static_cast<double>(i + 1) / static_cast<double>(fade + 1);
    opening[opening.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * position);
  }
  return opening;
}

double Peak(const std::vector<double>& samples) {
  double peak = 0.0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Compares magnitudes and takes the first of equal maxima; an empty vector gives 0 seconds.
double PeakSeconds(const std::vector<double>& samples) {
  auto loudest = std::max_element(samples.begin(), samples.end(),
                                  [](double a, double b) { return std::abs(a) < std::abs(b); });
  return static_cast<double>(loudest - samples.begin()) / kRate;
}

double Rms(const std::vector<double>& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (double sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

double Decibels(double level) {
  // Levels at or below 1e-10 give the -200 dB floor instead of the logarithm of zero.
  return level > 1e-10 ? 20.0 * std::log10(level) : -200.0;
}

double AWeighting(double frequency) {
  return Decibels(RawAWeighting(frequency) / RawAWeighting(1000.0));
}

std::vector<double> AWeighted(const std::vector<double>& samples) {
  // Twice the length, so the weighting's ringing has room and does not wrap
  // round onto the sound.
  Spectrum spectrum = SpectrumOf(samples, 2 * samples.size());
  const size_t size = spectrum.size();
  const double reference = RawAWeighting(1000.0);
  // Each gain is real and goes on both a bin and its mirror, except bins 0 and size/2, which have
  // none; this keeps the spectrum symmetric, so the inverse is real apart from rounding.
  for (size_t bin = 0; bin <= size / 2; ++bin) {
    const double gain = RawAWeighting(BinFrequency(bin, size)) / reference;
    spectrum[bin] *= gain;
    if (bin > 0 && bin < size / 2) spectrum[size - bin] *= gain;
  }
  Transform(spectrum, true);
  std::vector<double> weighted(samples.size());
  for (size_t i = 0; i < weighted.size(); ++i) weighted[i] = spectrum[i].real();
  return weighted;
}

double LoudestMoment(const std::vector<double>& samples) {
  const std::vector<double> weighted = AWeighted(samples);
  // Keeps a running sum of squares over the last 2205 samples. It always divides by the full
  // window, so a sound shorter than 0.1 s is averaged as if silence followed it, and 50 ms of a
  // full-scale sine reads about -6 dB. A full-scale sine has mean square 0.5, which gives
  // 10log10(0.5), about -3 dB. Silence is floored at 1e-20, which gives -200 dB.
  const size_t window = SampleAt(0.1);
  double sum = 0.0;
  double loudest = 0.0;
  for (size_t i = 0; i < weighted.size(); ++i) {
    sum += weighted[i] * weighted[i];
    if (i >= window) sum -= weighted[i - window] * weighted[i - window];
    loudest = std::max(loudest, sum);
  }
  return 10.0 * std::log10(std::max(loudest / static_cast<double>(window), 1e-20));
}

double BandShare(const std::vector<double>& samples, double low, double high) {
  const std::vector<double> power = PowerSpectrum(samples);
  // Recovers the padded transform size from the bin count. Bin 0, the constant offset, is left out
  // of both sums, and the band includes low but not high.
  const size_t size = 2 * (power.size() - 1);
  double inBand = 0.0;
  double total = 0.0;
  for (size_t bin = 1; bin < power.size(); ++bin) {
    const double frequency = BinFrequency(bin, size);
    total += power[bin];
    if (frequency >= low && frequency < high) inBand += power[bin];
  }
  return total > 0.0 ? inBand / total : 0.0;
}

double Centroid(const std::vector<double>& samples) {
  const std::vector<double> power = PowerSpectrum(samples);
  // Weights each bin's frequency by its power, leaving out bin 0; with no energy the result is 0.
  const size_t size = 2 * (power.size() - 1);
  double weighted = 0.0;
  double total = 0.0;
  for (size_t bin = 1; bin < power.size(); ++bin) {
    weighted += power[bin] * BinFrequency(bin, size);
    total += power[bin];
  }
  return total > 0.0 ? weighted / total : 0.0;
}

std::vector<double> FrameLevels(const std::vector<double>& samples, double frameSeconds) {
  // Each frame is at least one sample long. Only whole frames are measured, so a shorter tail is
  // dropped.
  const auto frame = static_cast<std::ptrdiff_t>(std::max<size_t>(1, SampleAt(frameSeconds)));
  std::vector<double> levels;
  for (auto start = samples.begin(); samples.end() - start >= frame; start += frame)
    levels.push_back(Rms({start, start + frame}));
  return levels;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // The values are sorted on the copy, and the index is rounded down with no interpolation:
  // fraction 0.5 of four values gives index 1, the lower of the two middle values. An empty list
  // gives 0.
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace measure
