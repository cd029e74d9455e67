// Saves sounds as the game's WAV files: 16-bit PCM, mono, 22050 Hz.
#pragma once

#include <filesystem>

#include "Sound.h"

// Reports a failure on stderr and returns false.
bool WriteWav(const Sound& sound, const std::filesystem::path& file);
