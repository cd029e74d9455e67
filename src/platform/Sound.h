// WAV playback, one sound at a time. Without a sound device the game runs
// silently.
#pragma once

#include <string>
#include <vector>

enum class SoundMode {
  Wait,    // return when the sound has finished
  Async,   // return at once
  Loop,    // return at once; repeat until another sound starts
  NoStop,  // return at once, but never cut a playing sound (then stay silent)
};

// Plays a WAV named relative to the program's directory ("audio/db1.wav").
// Starting a sound stops the one playing, except in NoStop mode.
void PlaySound(const std::string& relativePath, SoundMode mode);
bool SoundPlaying();
void StopSound();

void OpenSound();
void CloseSound();

// Makes waiting playback return at once (tests and scripted runs).
void SetSoundsFinishAtOnce(bool atOnce);

// Every sound started, in order, for tests.
struct SoundStart {
  std::string path;
  SoundMode mode;
};
const std::vector<SoundStart>& SoundHistory();
void ClearSoundHistory();
