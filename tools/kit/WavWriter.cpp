/*
 * Builds the whole file in memory as a 44-byte PCM header followed by 16-bit little-endian
 * samples, then writes it in a single call.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::string WavBytes(const Sound& sound) {
  constexpr uint32_t kBytesPerSample = 2;
  auto dataSize = static_cast<uint32_t>(sound.samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus the
  // data.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // format chunk size
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, 1, 2);   // mono
  PutLittleEndian(bytes, kSampleRate, 4);
  PutLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);
  PutLittleEndian(bytes, kBytesPerSample, 2);
  PutLittleEndian(bytes, 16, 2);  // bits per sample
  bytes += "data";
  PutLittleEndian(bytes, dataSize, 4);
  for (double sample : sound.samples) {
    // Samples are clamped and scaled by 32767, so -1.0 becomes -32767 and 1.0 becomes 32767.
    auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
    // The cast to uint16_t keeps the two's-complement bit pattern of negative samples.
    PutLittleEndian(bytes, static_cast<uint16_t>(value), 2);
  }
  return bytes;
}

}  // namespace

bool WriteWav(const Sound& sound, const std::filesystem::path& file) {
  std::string bytes = WavBytes(sound);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  // The stream state is checked after close(), so a failure while flushing is reported too.
  if (!stream) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
  return static_cast<bool>(stream);
}
