// One footfall of the hunter on each kind of ground, by the map's habitat
// number: 1 open ground, 2 bird cover (grass), 3 brush, 4 timber. Each has
// the weight of a boot at 250-1000 Hz and a colour of its own: gravel
// crunches brightest, grass swishes lower, brush rustles lower still, and
// the litter and duff under trees are darkest.
#pragma once

#include "Random.h"
#include "Sound.h"

// Every footfall lasts exactly this long and starts and ends in silence.
constexpr double kFootfallLength = 0.46;

// `stepIndex` counts the steps of a loop, so that twigs snap under some
// steps only.
Sound Footfall(int habitat, int stepIndex, Random& random);
