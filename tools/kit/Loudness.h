// How loud a sound is to the ear, measured the way the whole set is
// balanced: the mean square of its loudest 100 ms after the standard
// A-weighting (IEC 61672), in dB against a full-scale square wave.
#pragma once

#include "Sound.h"

// The loudest 100 ms in dB; a sound shorter than that counts as followed by
// silence. A full-scale sine at 1 kHz measures -3 dB.
double LoudestMoment(const Sound& sound);

// Scales the sound so that its loudest moment measures `loudness` dB.
void LevelTo(Sound& sound, double loudness);
