// A mono sound being synthesised: samples in -1..1 at the game's rate, and
// the editing that every sound goes through (mixing, fades, levelling).
#pragma once

#include <vector>

constexpr int kSampleRate = 22050;

struct Sound {
  std::vector<double> samples;
};

int SampleCount(double seconds);

double SampleTime(int index);

Sound MakeSilence(double seconds);

// Adds `source` times `gain` into `target` starting at `atSeconds`,
// lengthening `target` if the source runs past its end.
void MixInto(Sound& target, const Sound& source, double atSeconds, double gain);

// Raised-cosine fades at both ends; the first and last samples become
// exactly zero, so the sound never starts or stops with a click.
void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);

// Scales the sound so its largest magnitude is `peak`.
void NormalisePeak(Sound& sound, double peak);

// The sound followed by `count` echoes, each `delaySeconds` after the last,
// `gain` times as loud and duller (low-passed at `cutoff` Hz once more).
Sound AddEchoes(const Sound& sound, double delaySeconds, double gain, int count, double cutoff);

// The sound with a cluster of early reflections, as from nearby ground and
// trees outdoors; `spread` is the first reflection's delay in seconds.
Sound AddOpenAirReflections(const Sound& sound, double spread, double gain);
