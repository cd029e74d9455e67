// Amplitude envelopes as functions of time in seconds.
#pragma once

// Rises linearly over `attack`, then decays exponentially with time constant
// `decay`: plucks, knocks, shots.
double AttackDecay(double time, double attack, double decay);

// Rises smoothly over `attack`, holds at 1, and falls smoothly over
// `release` so as to reach 0 at `length`: sustained notes and whistles.
double AttackHoldRelease(double time, double attack, double release, double length);
