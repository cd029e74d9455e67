/*
 * Copies only the five coefficients; Biquad's other fields stay untouched.
 */
#include "SweptFilter.h"

void Retune(Biquad& filter, const Biquad& tuning) {
  filter.b0 = tuning.b0;
  filter.b1 = tuning.b1;
  filter.b2 = tuning.b2;
  filter.a1 = tuning.a1;
  filter.a2 = tuning.a2;
}
