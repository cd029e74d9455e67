// A shotgun fired at the shooter's own shoulder: the crack of the muzzle
// blast, the roar of the gas and the boom that carries, then the near
// reflections and the echoes of open country.
#pragma once

#include <cstdint>

#include "Sound.h"

struct GunshotVoice {
  double crackLength;    // seconds of the blast's pressure wave
  double crackPitch;     // Hz, the middle of the crack's bright burst
  double crackDecay;     // seconds, time constant of that burst
  double roarCutoff;     // Hz, the low-pass on the roar just after the blast
  double blastDecay;     // seconds, time constant of the first loud burst
  double charge;         // how hard the roar is driven: more powder, denser
  double roarDecay;      // seconds, time constant of the roar's tail
  double boomFrequency;  // Hz the low thump settles to
  double boomWeight;     // the thump against the roar
  double ringFrequency;  // Hz of a faint ring of the barrels; 0 for none
  double echoDelay;      // seconds from the shot to its first echo
  double length;         // seconds, echoes included
  uint64_t seed;
};

// The shot, its loudest moment within the first few milliseconds; not yet
// levelled.
Sound SynthesiseGunshot(const GunshotVoice& voice);
