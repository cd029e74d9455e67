/*
 * Computes an in-place radix-2 Cooley–Tukey transform. It first permutes the values into
 * bit-reversed order, then merges butterflies in stages of doubling length, and it scales the
 * inverse by 1/size.
 */
#include "FourierTransform.h"

#include <numbers>
#include <utility>

namespace {

// Puts the values in bit-reversed order of their indices, the order the
// butterflies below leave the result in natural order from.
void BitReverse(std::vector<std::complex<double>>& values) {
  const size_t size = values.size();
  // j counts in bit-reversed order: the inner loop clears the top set bits, and the next bit is
  // then set. For size 8, i = 1 pairs with j = 4 and i = 3 with j = 6. Swapping only when i < j
  // keeps each pair from being swapped back.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
}

}  // namespace

void FourierTransform(std::vector<std::complex<double>>& values, bool inverse) {
  BitReverse(values);
  const size_t size = values.size();
  for (size_t length = 2; length <= size; length *= 2) {
    // The twiddle sign is negative for the forward transform. The k loop sits outside the block
    // loop so each twiddle is computed once per stage.
    const double angle = (inverse ? 2.0 : -2.0) * std::numbers::pi / static_cast<double>(length);
    for (size_t k = 0; k < length / 2; ++k) {
      const std::complex<double> turn = std::polar(1.0, angle * static_cast<double>(k));
      for (size_t start = 0; start < size; start += length) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * turn;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
      }
    }
  }
  if (inverse)
    for (std::complex<double>& value : values) value /= static_cast<double>(size);
}

// A count of 0 or 1 gives 1, 5 gives 8, and 8 stays 8.
size_t PowerOfTwoAtLeast(size_t count) {
  size_t size = 1;
  while (size < count) size *= 2;
  return size;
}
