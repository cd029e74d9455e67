// Filters whose tuning moves while they run: the swish of a leg through
// grass, a gust of wind opening up.
#pragma once

#include "Filters.h"

// Gives a running filter the coefficients of `tuning` but keeps its memory,
// so the sweep stays smooth.
void Retune(Biquad& filter, const Biquad& tuning);
