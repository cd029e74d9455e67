// A dog whistle's blast: a nearly pure edge tone that scoops up to pitch as
// the breath comes in and sags as it leaves, wanders a little, and carries
// breath noise around the note.
#pragma once

#include "Random.h"
#include "Sound.h"

struct WhistleBlast {
  double length = 0.3;             // seconds, from the first breath to silence
  double startFrequency = 2600.0;  // Hz where the glide starts
  double endFrequency = 2600.0;    // Hz the glide settles on
  double glideTime = 0.03;         // seconds for the glide to cover two thirds of the way
  double trillRate = 0.0;          // Hz of a rolled-tongue warble; 0 for a steady blast
  double trillDepth = 0.0;         // the warble's pitch swing as a fraction of the pitch
  double breath = 0.25;            // breath noise against the tone
};

Sound BlowWhistle(const WhistleBlast& blast, Random& random);
