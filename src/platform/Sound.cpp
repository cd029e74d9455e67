#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/FileStreams.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

constexpr int kChannel = 0;

struct SoundState {
  bool open = false;
  bool finishAtOnce = false;
  std::map<std::string, Mix_Chunk*> chunks;
  // On the virtual clock the device's real-time progress means nothing, so
  // the end of the playing sound is kept on the game's clock instead.
  double playingUntil = 0;
  std::vector<SoundStart> history;
  int volume = 100;  // percent
  bool meterAttached = false;
};

// The output meter's reading, written on the sound device's thread.
std::atomic<int> outputPeak{0};

SoundState& State() {
  static SoundState state;
  return state;
}

Mix_Chunk* LoadChunk(const std::string& relativePath) {
  SoundState& state = State();
  auto found = state.chunks.find(relativePath);
  if (found != state.chunks.end()) return found->second;
  // A FIFO or device in a sound's place is never opened to wait on.
  SDL_RWops* file = OpenFileStream(DataPath(relativePath));
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
  if (chunk) state.chunks[relativePath] = chunk;
  return chunk;
}

double ChunkSeconds(const Mix_Chunk* chunk) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) return 0;
  const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return double(chunk->alen) / (double(frequency) * bytesPerFrame);
}

void WaitUntilFinished() {
  SoundState& state = State();
  if (state.finishAtOnce || ClockInUse().Virtual()) {
    StopSound();
    return;
  }
  while (Mix_Playing(kChannel)) SDL_Delay(5);
  state.playingUntil = 0;
}

// Loudness is heard on a logarithmic scale, so the percentage is squared
// into the mixer's gain: each step down sounds about as much quieter as the
// one before (50 % is a quarter of the amplitude, 12 dB down; 10 % is 40 dB
// down), where a straight scale would change little over the top half.
int MixerVolume(int percent) {
  const double fraction = percent / 100.0;
  return int(std::lround(fraction * fraction * MIX_MAX_VOLUME));
}

void ApplyVolume() {
  if (State().open) Mix_MasterVolume(MixerVolume(State().volume));
}

// Runs on the sound device's thread after each block is mixed; the device
// was opened for signed 16-bit samples.
void MeasureOutput(void*, Uint8* stream, int length) {
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  int peak = outputPeak.load(std::memory_order_relaxed);
  for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
  outputPeak.store(std::min(peak, 32767), std::memory_order_relaxed);
}

}  // namespace

void OpenSound() {
  SoundState& state = State();
  if (state.open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);
  state.open = true;
  ApplyVolume();
}

void CloseSound() {
  SoundState& state = State();
  if (!state.open) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : state.chunks) Mix_FreeChunk(chunk);
  state.chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.open = false;
  state.meterAttached = false;
  state.playingUntil = 0;
}

bool SoundPlaying() {
  SoundState& state = State();
  if (!state.open) return false;
  if (ClockInUse().Virtual()) return ClockInUse().RawSeconds() < state.playingUntil;
  return Mix_Playing(kChannel) != 0;
}

void StopSound() {
  SoundState& state = State();
  if (state.open) Mix_HaltChannel(kChannel);
  state.playingUntil = 0;
}

void PlaySound(const std::string& relativePath, SoundMode mode) {
  SoundState& state = State();
  if (mode == SoundMode::Wait) BeforeWaiting();
  if (!state.open) return;
  if (mode == SoundMode::NoStop) {
    if (SoundPlaying()) return;
  } else {
    StopSound();
  }
  Mix_Chunk* chunk = LoadChunk(relativePath);
  if (!chunk) return;
  const bool loop = mode == SoundMode::Loop;
  if (Mix_PlayChannel(kChannel, chunk, loop ? -1 : 0) < 0) return;
  state.playingUntil = loop ? std::numeric_limits<double>::infinity()
                            : ClockInUse().RawSeconds() + ChunkSeconds(chunk);
  state.history.push_back({relativePath, mode});
  if (mode == SoundMode::Wait) WaitUntilFinished();
}

void SetSoundsFinishAtOnce(bool atOnce) {
  State().finishAtOnce = atOnce;
}

const std::vector<SoundStart>& SoundHistory() {
  return State().history;
}

void ClearSoundHistory() {
  State().history.clear();
}

void SetSoundVolume(int percent) {
  State().volume = std::clamp(percent, 0, 100);
  ApplyVolume();
}

int SoundVolume() {
  return State().volume;
}

void ResetOutputMeter() {
  SoundState& state = State();
  outputPeak.store(0);
  if (!state.open || state.meterAttached) return;
  Mix_SetPostMix(MeasureOutput, nullptr);
  state.meterAttached = true;
}

int OutputMeterPeak() {
  return outputPeak.load();
}

void PauseSounds(bool paused) {
  if (!State().open) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}
