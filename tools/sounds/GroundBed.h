// The faint sound of the ground between footfalls: air over open ground,
// grass and leaves stirring, the hush under trees. A walking loop that falls
// to digital silence between steps sounds switched off, not outdoors.
#pragma once

#include "Random.h"
#include "Sound.h"

// A bed exactly `sampleCount` long that repeats seamlessly end to start,
// coloured for the habitat (1 open ground, 2 grass, 3 brush, 4 timber) and
// at `level` RMS. Its first and last few milliseconds fade to exact zero,
// so the loop starts and ends silent; at this level the dip is inaudible.
Sound GroundBed(int habitat, int sampleCount, double level, Random& random);
