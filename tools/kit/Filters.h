// Simple recursive filters for shaping noise and tones.
#pragma once

// One-pole smoothing filter; its state is the last output.
struct OnePole {
  double state = 0.0;
};

double LowPass(OnePole& filter, double input, double cutoff);

// The input minus its low-passed self.
double HighPass(OnePole& filter, double input, double cutoff);

// A second-order section (RBJ cookbook coefficients).
struct Biquad {
  double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

Biquad MakeLowPassBiquad(double cutoff, double q);
Biquad MakeBandPassBiquad(double centre, double q);

double Filter(Biquad& filter, double input);
