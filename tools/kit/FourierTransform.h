// The fast Fourier transform, for measuring and weighting sounds by their
// spectrum.
#pragma once

#include <complex>
#include <vector>

// In place; the size must be a power of two. The inverse also divides by
// the size, so a transform followed by its inverse gives back the input.
void FourierTransform(std::vector<std::complex<double>>& values, bool inverse);

// The smallest power of two not below `count`.
size_t PowerOfTwoAtLeast(size_t count);
