// Writes a sound at its place in the loudness plan: levelled by measurement
// to the loudness of its kind, so the set keeps its order whatever the
// synthesis gives.
#pragma once

#include <filesystem>

#include "Sound.h"

// Levels the sound to `loudness` (see Loudness.h) and saves it. Fails, with
// a message on stderr, if that would lift its peak above the ceiling of
// SoundLevels.h: the plan asks more than the sound can give without
// clipping, and either must change.
bool WriteLevelled(Sound sound, double loudness, const std::filesystem::path& file);
